/*
 * Writes the input echo of a run as fixed-column text built from Fortran-style format strings, and
 * sends each piece to the report, the run notes or both through RunStreams. The project-level
 * functions only read the input. layerBlock builds one layer's text from two RowEcho objects, one
 * for the top row and one for the bottom row. Each RowEcho picks a group of lines by the layer's
 * material, with English or SI labels. Writing the coefficient lines of clay, clay shale and
 * gravel-type layers also changes the input (friction angles, coefficient choice), so the layer
 * echo is not read-only.
 */
#include "input/input_echo.h"

#include "format/field_text.h"
#include "format/fortran_format.h"
#include "format/run_streams.h"
#include "input/analysis_input.h"
#include "input/free_reader.h"

namespace veska {

// P is printed as a depth when ICONTROL is 2 and as a load otherwise, with the unit label taken
// from the project's unit system. The uplift factor goes to the report only; every other line goes
// to both streams.
void echoProjectHeader(const AnalysisInput& in, RunStreams& streams) {
    const bool si = in.isSI();
    streams.both(fmt::format("(5X,A)", {in.TITLE}));
    if (in.ICONTROL == 2) {
        streams.both(fmt::format("(/,/,5X,'PROPOSED DEPTH =',F10.1,A,/,5X,16('-'),/,/)",
                                 {in.P, si ? " M" : " FT"}));
    } else {
        streams.both(fmt::format("(/,/,5X,'TOTAL LOAD =',F10.1,A,/,5X,12('-'),/,/)",
                                 {in.P, si ? " KN" : " TONS"}));
    }
    if (in.ILOAD == 2) {
        streams.toReport(fmt::format("(5X,'REDUCTION FACTOR APPLIED FOR UPLIFT FRICTION =',F6.3,/,"
                                     "5X,46('-'),/,/)",
                                     {in.RCYCL}));
    }
    // Entry 1 of the layer arrays is the ground surface, so NLAYER is one more than the number of
    // layers read: for 3 layers NLAYER is 4 and 3 is printed.
    streams.both(fmt::format("(5X,'NUMBER OF LAYERS =',I5,/,5X,18('-'),/,/)", {in.NLAYER - 1}));
    streams.both(fmt::format("(5X,'WATER TABLE DEPTH =',F10.1,A,/,5X,19('-'),/,/)",
                             {in.WTD, si ? " M" : " FT."}));
}

// DGH is compared with the bottom depth of the last layer. When DGH is deeper, the warning goes to
// both the notes and the report.
void echoSoilDepthWarning(const AnalysisInput& in, RunStreams& streams) {
    if (in.DGH > in.DEPTH[in.NLAYER]) {
        streams.notesAndReport(
            fmt::format("(/,/,5X,'*********************WARNING**********************',/,"
                        "5X,'PLEASE PROVIDE THE SOIL DEPTH THAT IS TWO-DIAMETER DEEPER',/,"
                        "5X,'THAN THE TIP OF DRILLED SHAFTS',/,/)"));
    }
}

void writeSurplusValuesWarning(RunStreams& streams, const SurplusValues& surplus) {
    // Built once on first use and then reused. All three fields are text, so the line number and
    // the count are turned into strings first.
    static const fmt::Layout layout(
        "(/,29X,'**** WARNING ****',/,5X,'PROJECT FILE LINE ',A,' HOLDS ',A,' VALUE(S) MORE ',"
        "'THAN ITS READ TAKES, IGNORED: ',A,/,5X,'CHECK IT FOR A DECIMAL COMMA (12,5 READS AS 12 ',"
        "'AND 5) OR A WRONG SOIL TYPE.')");
    streams.toNotes(
        layout.write({std::to_string(surplus.line), std::to_string(surplus.count), surplus.text}));
}

void writeLayerThicknessWarnings(const AnalysisInput& in, RunStreams& streams) {
    static const fmt::Layout layout(
        "(/,29X,'**** WARNING ****',/,5X,'LAYER',I3,' HAS NO THICKNESS: THE DEPTH AT ITS ',"
        "'BOTTOM, ',A,', IS THE DEPTH AT ITS TOP.',/,5X,'CHECK THE DEPTHS OF THE LAYERS.')");
    // The reader already rejects a bottom above its top, so equal depths are the only
    // zero-thickness case left. Layers are numbered from 1 (entry 2 is layer 1), and the depth is
    // printed in its shortest form.
    for (int entry = 2; entry <= in.NLAYER; ++entry) {
        if (in.DEPTH[entry] == in.TOPDEP[entry]) {
            streams.toNotes(layout.write({entry - 1, fmt::shortestText(in.DEPTH[entry])}));
        }
    }
}

void echoSafetyFactors(const AnalysisInput& in, RunStreams& streams) {
    // Only design method 2 has factors of safety; any other method writes nothing.
    if (in.IDESIGN != 2) {
        return;
    }
    streams.both(fmt::format("(/,5X,'FACTOR OF SAFETY APPLIED TO THE ULTIMATE SIDE ',"
                             "'FRICTION CAPACITY =',F5.2,/,5X,55('-'),/,"
                             "5X,'FACTOR OF SAFETY APPLIED TO THE ULTIMATE BASE CAPACITY =',F5.2,/,"
                             "5X,54('-'))",
                             {in.FST, in.FSB}));
}

void echoSoilInformationHeading(RunStreams& streams) {
    streams.both(fmt::format("(/,/,5X,'SOIL INFORMATION',/,5X,15('-'),/)"));
}

namespace {

// The first three types use 5X with an I2 number and the rest use 4X with I3. Both forms take 15
// columns before the type name, so type names start in the same column. Both strong-rock codes
// share one heading, and any material not named here, gravel included, gets the gravel heading.
std::string heading(Material type, int layer) {
    switch (type) {
    case Material::Sand: {
        static const fmt::Layout layout("(5X,'LAYER NO',I2,'----SAND')");
        return layout.write({layer});
    }
    case Material::Clay: {
        static const fmt::Layout layout("(5X,'LAYER NO',I2,'----CLAY')");
        return layout.write({layer});
    }
    case Material::ClayShale: {
        static const fmt::Layout layout("(5X,'LAYER NO',I2,'----CLAY SHALE')");
        return layout.write({layer});
    }
    case Material::StrongRockSideOrBase:
    case Material::StrongRockSideAndBase: {
        static const fmt::Layout layout("(4X,'LAYER NO',I3,'----STRONG ROCK')");
        return layout.write({layer});
    }
    case Material::DecomposedRock: {
        static const fmt::Layout layout("(4X,'LAYER NO',I3,'----DECOMPOSED ROCK')");
        return layout.write({layer});
    }
    case Material::WeakRock: {
        static const fmt::Layout layout("(4X,'LAYER NO',I3,'----WEAK ROCK')");
        return layout.write({layer});
    }
    case Material::GravellySand: {
        static const fmt::Layout layout("(4X,'LAYER NO',I3,'----GRAVELLEY SAND')");
        return layout.write({layer});
    }
    default: {
        static const fmt::Layout layout("(4X,'LAYER NO',I3,'----GRAVEL')");
        return layout.write({layer});
    }
    }
}

// The values of one row of a layer: its top (with the top depth) or its
// bottom (with the bottom depth).
class RowEcho {
  public:
    // Caches the unit system once. The input is held by reference because the coefficient writers
    // change it.
    RowEcho(AnalysisInput& in, int entry, bool top)
        : in_(in), entry_(entry), top_(top), si_(in.isSI()) {}

    // Soils get their coefficient lines followed by the shared soil group, the rock types get only
    // their own group, and every other code gets the gravel lines.
    std::string write() {
        switch (in_.ISOIL[entry_]) {
        case Material::Sand:
            return sandCoefficients() + soilGroup();
        case Material::Clay:
        case Material::ClayShale:
            return clayCoefficients() + soilGroup();
        case Material::StrongRockSideOrBase:
        case Material::StrongRockSideAndBase:
            return rockGroup();
        case Material::DecomposedRock:
            return decomposedRockGroup();
        case Material::WeakRock:
            return weakRockGroup();
        default:
            return gravelCoefficient() + gravelGroup();
        }
    }

  private:
    // Picks the half of a top/bottom pair that this row shows; depth() likewise gives TOPDEP for
    // the top row and DEPTH for the bottom row.
    float at(const TopBottom& value) const { return top_ ? value.top : value.bottom; }
    float depth() const { return top_ ? in_.TOPDEP[entry_] : in_.DEPTH[entry_]; }

    // The choice is a real. Below 2 the value prints as K, and above 1 it prints as beta. So 1
    // gives K only, 2 gives beta only, and 1.5 gives both lines with the same COEF value.
    std::string sandCoefficients() const {
        static const fmt::Layout earthPressure(
            "(7X,'LATERAL EARTH-PRESSURE COEFFICIENT-K              =',E10.3)");
        std::string text;
        const float choice = in_.ICOEF[entry_];
        if (choice < 2.0f) {
            earthPressure.appendTo(text, {at(in_.COEF[entry_])});
        }
        if (choice > 1.0f) {
            betaLayout().appendTo(text, {at(in_.COEF[entry_])});
        }
        return text;
    }

    // Clears both the top and the bottom friction angle of the layer, not just this row's, so the
    // bottom row and every later reader of PHI see 0 for clay and clay shale.
    std::string clayCoefficients() {
        static const fmt::Layout alpha(
            "(7X,'STRENGTH REDUCTION FACTOR-ALPHA                   =',E10.3,/,"
            "7X,'END BEARING COEFFICIENT-Nc                        =',E10.3)");
        in_.PHI[entry_] = TopBottom{0.0f, 0.0f};
        return alpha.write({at(in_.COEF[entry_]), at(in_.NC[entry_])});
    }

    // Forces the coefficient choice of gravel-type layers to 2, the value sandCoefficients reads
    // as beta only, then prints COEF as beta.
    std::string gravelCoefficient() {
        in_.ICOEF[entry_] = 2.0f;
        return betaLayout().write({at(in_.COEF[entry_])});
    }

    // Shared by the sand and gravel writers, so both print beta with the same label and width.
    static const fmt::Layout& betaLayout() {
        static const fmt::Layout beta(
            "(7X,'SKIN FRICTION COEFFICIENT- BETA                   =',E10.3)");
        return beta;
    }

    std::string soilGroup() const {
        static const fmt::Layout english(
            "(7X,'UNDRAINED SHEAR STRENGTH, LB/SQ FT                =',E10.3,/,"
            "7X,'INTERNAL FRICTION ANGLE, DEG.                     =',E10.3,/,"
            "7X,'BLOWS PER FOOT FROM STANDARD PENETRATION TEST     =',E10.3,/,"
            "7X,'SOIL UNIT WEIGHT, LB/CU FT                        =',E10.3,/,"
            "7X,'MAXIMUM LOAD TRANSFER FOR SOIL, LB/SQ FT          =',E10.3,/,"
            "7X,'DEPTH, FT                                         =',E10.3,/,/)");
        static const fmt::Layout si(
            "(7X,'UNDRAINED SHEAR STRENGTH, KN/SQ M                 =',E10.3,/,"
            "7X,'INTERNAL FRICTION ANGLE, DEG.                     =',E10.3,/,"
            "7X,'BLOWS PER FOOT FROM STANDARD PENETRATION TEST     =',E10.3,/,"
            "7X,'SOIL UNIT WEIGHT, KN/CU M                         =',E10.3,/,"
            "7X,'MAXIMUM LOAD TRANSFER FOR SOIL, KN/SQ M           =',E10.3,/,"
            "7X,'DEPTH, M                                          =',E10.3,/,/)");
        // The SI and English layouts differ only in unit labels, so the same six values in the
        // same order fill either one.
        return (si_ ? si : english)
            .write({at(in_.CU[entry_]), at(in_.PHI[entry_]), at(in_.BLOWS[entry_]),
                    at(in_.GAMMA[entry_]), at(in_.TRANLM[entry_]), depth()});
    }

    std::string rockGroup() const {
        static const fmt::Layout english(
            "(7X,'DIAMETER OF SOCKET, FT                             =',E10.3,/,"
            "7X,'SPACING OF DISCONTINUITIES,FT                      =',E10.3,/,"
            "7X,'THICKNESS OF INDIVIDUAL DISCONTINUITIES,FT         =',E10.3,/,"
            "7X,'UNIAXIAL COMPRESSION STRENGTH OF ROCK,LB/SQ FT     =',E10.3,/,"
            "7X,'UNIAXIAL COMPRESSION STRENGTH OF CONCRETE,LB/SQ FT =',E10.3,/,"
            "7X,'ELASTIC MODULUS FOR THE INTACT ROCK, LB/SQ IN.     =',E10.3,/,"
            "7X,'ROCK QUALITY DESIGNATION (RQD) %                   =',E10.3,/,"
            "7X,'DEPTH, FT                                          =',E10.3,/,/)");
        static const fmt::Layout si(
            "(7X,'DIAMETER OF SOCKET,M                               =',E10.3,/,"
            "7X,'SPACING OF DISCONTINUITIES,M                       =',E10.3,/,"
            "7X,'THICKNESS OF INDIVIDUAL DISCONTINUITIES,M          =',E10.3,/,"
            "7X,'UNIAXIAL COMPRESSION STRENGTH OF ROCK,KN/SQ M      =',E10.3,/,"
            "7X,'UNIAXIAL COMPRESSION STRENGTH OF CONCRETE,KN/SQ M  =',E10.3,/,"
            "7X,'ELASTIC MODULUS FOR THE INTACT ROCK, KN/SQ M       =',E10.3,/,"
            "7X,'ROCK QUALITY DESIGNATION (RQD) %                   =',E10.3,/,"
            "7X,'DEPTH, M                                           =',E10.3,/,/)");
        // Both strong-rock codes print these eight values; the socket diameter, spacing and
        // thickness come from BDS, CS and DISCT.
        return (si_ ? si : english)
            .write({at(in_.BDS[entry_]), at(in_.CS[entry_]), at(in_.DISCT[entry_]),
                    at(in_.QUR[entry_]), at(in_.QUCON[entry_]), at(in_.EL[entry_]),
                    at(in_.RQD[entry_]), depth()});
    }

    std::string decomposedRockGroup() const {
        static const fmt::Layout english(
            "(7X,'ELASTIC MODULUS OF GRAVEL, LB/SQ IN               =',E10.3,/,"
            "7X,'POISSION RATIO OF GRAVEL                          =',E10.3,/,"
            "7X,'BLOWS PER FOOT FROM STANDARD PENETRATION TEST     =',E10.3,/,"
            "7X,'SOIL UNIT WEIGHT, LB/CU FT                        =',E10.3,/,"
            "7X,'MAXIMUM LOAD TRANSFER FOR SOIL, LB/SQ FT          =',E10.3,/,"
            "7X,'DEPTH, FT                                         =',E10.3,/,/)");
        static const fmt::Layout si(
            "(7X,'ELASTIC MODULUS OF GRAVEL, KN/SQ M                =',E10.3,/,"
            "7X,'POISSION RATIO OF GRAVEL                          =',E10.3,/,"
            "7X,'BLOWS PER FOOT FROM STANDARD PENETRATION TEST     =',E10.3,/,"
            "7X,'SOIL UNIT WEIGHT, KN/CU M                         =',E10.3,/,"
            "7X,'MAXIMUM LOAD TRANSFER FOR SOIL, KN/SQ M           =',E10.3,/,"
            "7X,'DEPTH, M                                          =',E10.3,/,/)");
        return (si_ ? si : english)
            .write({at(in_.EL[entry_]), at(in_.POIS[entry_]), at(in_.BLOWS[entry_]),
                    at(in_.GAMMA[entry_]), at(in_.TRANLM[entry_]), depth()});
    }

    std::string weakRockGroup() const {
        static const fmt::Layout english(
            "(7X,'DIAMETER OF SOCKET, FT                             =',E10.3,/,"
            "7X,'SLUMP OF CONCRETE, IN                              =',E10.3,/,"
            "7X,'ANGLE OF INTERFACE FRICTION, DEG.                  =',E10.3,/,"
            "7X,'UNIAXIAL COMPRESSION STRENGTH OF ROCK,LB/SQ FT     =',E10.3,/,"
            "7X,'ELASTIC MODULUS FOR THE INTACT ROCK, LB/SQ IN.     =',E10.3,/,"
            "7X,'ROCK QUALITY DESIGNATION (RQD) %                   =',E10.3,/,"
            "7X,'DEPTH, FT                                          =',E10.3,/,/)");
        static const fmt::Layout si(
            "(7X,'DIAMETER OF SOCKET, M                              =',E10.3,/,"
            "7X,'SLUMP OF CONCRETE, M                               =',E10.3,/,"
            "7X,'ANGLE OF INTERFACE FRICTION, DEG.                  =',E10.3,/,"
            "7X,'UNIAXIAL COMPRESSION STRENGTH OF ROCK,KN/SQ M      =',E10.3,/,"
            "7X,'ELASTIC MODULUS FOR THE INTACT ROCK, KN/SQ M       =',E10.3,/,"
            "7X,'ROCK QUALITY DESIGNATION (RQD) %                   =',E10.3,/,"
            "7X,'DEPTH, M                                           =',E10.3,/,/)");
        // The interface condition ICOND, which the reader takes from this same row, is not echoed.
        return (si_ ? si : english)
            .write({at(in_.BDS[entry_]), at(in_.SLUMP[entry_]), at(in_.ANGINT[entry_]),
                    at(in_.QUR[entry_]), at(in_.EL[entry_]), at(in_.RQD[entry_]), depth()});
    }

    std::string gravelGroup() const {
        static const fmt::Layout english(
            "(7X,'BLOWS PER FOOT FROM STANDARD PENETRATION TEST     =',E10.3,/,"
            "7X,'SOIL UNIT WEIGHT, LB/CU FT                        =',E10.3,/,"
            "7X,'MAXIMUM LOAD TRANSFER FOR SOIL, LB/SQ FT          =',E10.3,/,"
            "7X,'DEPTH, FT                                         =',E10.3,/,/)");
        static const fmt::Layout si(
            "(7X,'BLOWS PER FOOT FROM STANDARD PENETRATION TEST     =',E10.3,/,"
            "7X,'SOIL UNIT WEIGHT, KN/CU M                         =',E10.3,/,"
            "7X,'MAXIMUM LOAD TRANSFER FOR SOIL, KN/SQ M           =',E10.3,/,"
            "7X,'DEPTH, M                                          =',E10.3,/,/)");
        // Gravel rows have no shear strength or friction angle, so only four values are printed.
        return (si_ ? si : english)
            .write({at(in_.BLOWS[entry_]), at(in_.GAMMA[entry_]), at(in_.TRANLM[entry_]), depth()});
    }

    // Non-const because clayCoefficients and gravelCoefficient write PHI and ICOEF back into the
    // input.
    AnalysisInput& in_;
    int entry_;
    bool top_;
    // Fixed from isSI() for the object's life; it picks between the SI and English layouts.
    bool si_;
};

} // namespace

// Appends the heading, the top row and the bottom row in that order, so a clay layer's friction
// angles are already cleared when the bottom row prints. The LRFD pair has one value per entry,
// not per row, and is appended only for design method 1.
std::string layerBlock(AnalysisInput& in, int entry) {
    static const fmt::Layout atTop("(/,7X,'AT THE TOP',/)");
    static const fmt::Layout atBottom("(7X,'AT THE BOTTOM',/)");
    static const fmt::Layout lrfd(
        "(7X,'LRFD RESISTANCE FACTOR (SIDE FRICTION)            =',E10.3,/,"
        "7X,'LRFD RESISTANCE FACTOR (TIP RESISTANCE)           =',E10.3,/,/)");
    std::string text = heading(in.ISOIL[entry], entry - 1);
    atTop.appendTo(text);
    text += RowEcho(in, entry, true).write();
    atBottom.appendTo(text);
    text += RowEcho(in, entry, false).write();
    if (in.IDESIGN == 1) {
        lrfd.appendTo(text, {in.LRFDS[entry], in.LRFDB[entry]});
    }
    return text;
}

} // namespace veska
