#include "capacity/report_tables.h"

#include "capacity/capacity_report_layouts.h"
#include "capacity/capacity_stage.h"
#include "format/fortran_format.h"

#include <algorithm>
#include <cmath>

namespace veska {

namespace {

// The column headers of the eight variants, each parsed when first used.
const fmt::Layout& columnHeader(bool si, bool uplift, bool lrfd) {
    using namespace layouts;
    switch ((si ? 4 : 0) + (uplift ? 2 : 0) + (lrfd ? 1 : 0)) {
    case 7: {
        static const fmt::Layout header(kHeaderSIUpliftLRFD);
        return header;
    }
    case 6: {
        static const fmt::Layout header(kHeaderSIUpliftASD);
        return header;
    }
    case 5: {
        static const fmt::Layout header(kHeaderSICompressionLRFD);
        return header;
    }
    case 4: {
        static const fmt::Layout header(kHeaderSICompressionASD);
        return header;
    }
    case 3: {
        static const fmt::Layout header(kHeaderENUpliftLRFD);
        return header;
    }
    case 2: {
        static const fmt::Layout header(kHeaderENUpliftASD);
        return header;
    }
    case 1: {
        static const fmt::Layout header(kHeaderENCompressionLRFD);
        return header;
    }
    default: {
        static const fmt::Layout header(kHeaderENCompressionASD);
        return header;
    }
    }
}

// Lengths that meet a bound of the printing-increment rows within this much
// of the project's length unit lie on it: in 32-bit reals a row exactly at
// the designated length (11.5824 m = 19 x 0.6096 m) falls on either side of
// the bound by rounding alone.
constexpr float kRowTie = 1e-4f;

// Rounds a length in feet half up to whole feet, as the increment rows index
// the depth arrays.
long roundHalfUp(float v) {
    return static_cast<long>(std::floor(v + 0.5f));
}

} // namespace

void writeShaftBlock(CapacityStage& stage) {
    const AnalysisInput& in = stage.in;
    const ShaftGeometry& g = stage.capacity.geo;
    const bool si = in.isSI();
    static const fmt::Layout kHeading(layouts::kShaftHeading);
    static const fmt::Layout kEnglish(layouts::kShaftEnglish);
    static const fmt::Layout kSI(layouts::kShaftSI);
    static const fmt::Layout kLegendASD(layouts::kLegendASD);
    static const fmt::Layout kLegendLRFD(layouts::kLegendLRFD);

    stage.streams.both(kHeading.write());
    if (si) {
        const float m = in.conv.length;
        stage.streams.both(
            kSI.write({g.D / m, g.Db / m, g.Hb / m, in.BELANGL, in.TOPLENG / m, in.BS / m,
                       g.Asteel * in.conv.squareInch, in.EcAsRead, g.Vb / in.conv.volume}));
    } else {
        stage.streams.both(kEnglish.write(
            {g.D, g.Db, g.Hb, in.BELANGL, in.TOPLENG, in.BS, g.Asteel, in.EcAsRead, g.Vb}));
    }
    const bool lrfd = in.IDESIGN == 1;
    stage.streams.both(lrfd ? kLegendLRFD.write() : kLegendASD.write());
    stage.streams.both(columnHeader(si, in.ILOAD == 2, lrfd).write());
}

void appendResultRow(std::string& out, bool si, const ResultRow& r) {
    static const fmt::Layout kEnglish("(1X,F8.1,1X,F8.2,F9.2,F9.2,F9.2,2F9.2,1X,F9.2)");
    static const fmt::Layout kSI("(1X,F8.1,1X,F8.1,F9.1,F9.1,F9.1,2F9.1,1X,F9.2)");
    (si ? kSI : kEnglish)
        .appendTo(out, {r.length, r.volume, r.qs, r.qb, r.qu, r.col6, r.col7, r.col8});
}

void writeIncrementRows(CapacityStage& stage) {
    const AnalysisInput& in = stage.in;
    const CapacityState& cap = stage.capacity;
    const std::vector<ResultRow>& rows = cap.rows;
    const long nrow = static_cast<long>(rows.size());
    // An increment that is not a positive number gives no rows.
    if (nrow == 0 || !(in.OUTINC > 0.0f) || !std::isfinite(in.OUTINC)) {
        return;
    }
    const bool si = in.isSI();
    const bool lrfd = in.IDESIGN == 1;
    const float forceDivisor = si ? in.conv.load : 1.0f;
    const float lb = rows[static_cast<size_t>(nrow - 1)].length;
    const float n = std::trunc(rows[static_cast<size_t>(nrow - 1)].length / in.OUTINC + 1.0f);
    const float ignored = cap.BSwork + in.TOPLENG + cap.geo.Hb;
    const long roundedTops = roundHalfUp(in.BS) + roundHalfUp(in.TOPLENG);
    const DepthArrays& z = cap.z;

    std::string text; // all rows, written at once
    text.reserve(n > 0.0f ? static_cast<std::size_t>(std::min(n, 4096.0f)) * 80 : 0);
    long a = 1; // the row at or above the increment, searched on from the last
    for (long k = 1; static_cast<float>(k) <= n; ++k) {
        const float zp = static_cast<float>(k) * in.OUTINC;
        if (zp > lb + kRowTie) {
            break; // the increments only grow
        }
        // A row at an upper bound is written, a row at the excluded top is not.
        bool write = false;
        if (si) {
            // Design-load mode gives the shaft length no value: the last row bounds the rows.
            write = ignored / in.conv.length + kRowTie < zp &&
                    (in.ICONTROL == 1 || zp <= in.DGH / in.conv.length + kRowTie);
        } else {
            write = zp > ignored + kRowTie;
        }
        if (!write) {
            continue;
        }
        ResultRow out;
        if (nrow == 1) {
            out = rows[0];
        } else {
            while (a < nrow - 1 && rows[static_cast<size_t>(a)].length < zp) {
                ++a;
            }
            const ResultRow& lo = rows[static_cast<size_t>(a - 1)];
            const ResultRow& hi = rows[static_cast<size_t>(a)];
            const float t = (zp - lo.length) / (hi.length - lo.length);
            auto lerp = [t](float a0, float a1) { return a0 + (a1 - a0) * t; };
            out.volume = lerp(lo.volume, hi.volume);
            out.qs = lerp(lo.qs, hi.qs);
            out.qb = lerp(lo.qb, hi.qb);
            out.qu = lerp(lo.qu, hi.qu);
            out.col6 = lerp(lo.col6, hi.col6);
            out.col7 = lerp(lo.col7, hi.col7);
            out.col8 = lerp(lo.col8, hi.col8);
            if (lrfd) {
                const long m = roundedTops + a + 1;
                out.col6 = lerp(z.QSLZ.get(m - 1), z.QSLZ.get(m)) / forceDivisor;
                out.col7 = lerp(z.QBLZ.get(m - 1), z.QBLZ.get(m)) / forceDivisor;
                out.col8 = out.col6 + out.col7;
            }
            if (a == 1 && out.qs < 0.00001f && nrow >= 3) {
                const ResultRow& r2 = rows[2];
                out.qs = 0.5f * r2.qs;
                out.qb = r2.qb;
                out.qu = out.qb + out.qs;
                out.col6 = 0.5f * r2.col6;
                out.col7 = 0.5f * r2.col7;
                if (lrfd) {
                    const long m2 = roundedTops + 3;
                    out.col6 = 0.5f * z.QSLZ.get(m2) / forceDivisor;
                    out.col7 = z.QBLZ.get(m2) / forceDivisor;
                    out.col8 = out.col6 + out.col7;
                }
                out.volume = zp * rows[1].volume / rows[1].length;
            }
        }
        out.length = zp;
        appendResultRow(text, si, out);
    }
    stage.streams.toReport(text);
}

void writeIncreaseSoilDepth(CapacityStage& stage) {
    static const fmt::Layout kMessage("(/,7X,'INCREASE THE SOIL DEPTH TO GIVE ENOUGH LENGTH FOR',/,"
                                      "7X,'COMPUTING THE BASE RESISTANCE- AT LEAST TWO DIAMETER')");
    stage.streams.toNotes(kMessage.write());
}

void writeNeedAnotherSoilLayer(CapacityStage& stage) {
    static const fmt::Layout kMessage("(/,'   *********** NEED ANOTHER SOIL LAYER ************')");
    const std::string text = kMessage.write();
    stage.streams.toConsole(text);
    stage.streams.toNotes(text);
    stage.streams.toReport(text);
}

} // namespace veska
