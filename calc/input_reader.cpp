/*
 * Reads the project file through a FreeReader in a fixed order: the title line, a read of the unit
 * system, a read of control values, a read of shaft geometry, and a read of the layer count, water
 * table, load or length and safety factors, then each layer in turn. A layer starts with its soil
 * type and bottom depth. It then takes a top row and a bottom row whose fields depend on the
 * integer soil type, and for sand, clay and clay shale a coefficient line; zero limits become
 * no-limit markers at the end. Entry 1 is the ground surface at depth 0, so layer n of the file is
 * entry n+1.
 */
#include "input_reader.h"

#include "analysis_input.h"
#include "free_reader.h"
#include "input_error.h"

#include <cmath>
#include <string>

namespace veska {

namespace {

// The width passed to readText for the title line.
constexpr std::size_t kTitleWidth = 72;

// A maximum side friction or end bearing of 0 means no limit.
void markNoLimit(TopBottom& limit) {
    // Any magnitude under 1e-10 counts as zero, so 1e-12 also becomes 1e10; top and bottom are
    // marked on their own, so a pair of 0 and 50 becomes 1e10 and 50.
    constexpr float kZero = 1.0E-10f;
    constexpr float kNoLimit = 1.0E10f;
    if (std::fabs(limit.top) < kZero) {
        limit.top = kNoLimit;
    }
    if (std::fabs(limit.bottom) < kZero) {
        limit.bottom = kNoLimit;
    }
}

// Each startRead opens the next read, and the values are taken from it in the order written here,
// so that order must match the file.
void readHeader(FreeReader& reader, AnalysisInput& in) {
    in.TITLE = reader.readText(kTitleWidth, "the title line");

    reader.startRead();
    in.IUNIT = reader.integer("unit system");
    // Any unit code other than 2, such as 0 or 3, gives EN.
    in.UNITSYS = in.IUNIT == 2 ? "SI" : "EN";

    reader.startRead();
    in.ICONTROL = reader.integer("design control");
    in.ILOAD = reader.integer("type of loading");
    in.RCYCL = reader.real("uplift reduction factor");
    in.OUTINC = reader.real("output increment");
    in.ISANDTIP = reader.integer("end bearing in sand");
    in.IDESIGN = reader.integer("design method");

    reader.startRead();
    in.DSTART = reader.real("minimum shaft diameter");
    in.DIALIM = reader.real("maximum shaft diameter");
    in.RATIO = reader.real("base-to-shaft diameter ratio");
    in.BELANGL = reader.real("bell angle");
    in.TOPLENG = reader.real("upper exclusion length");
    in.BS = reader.real("lower exclusion length");
    in.Ec = reader.real("shaft modulus");

    reader.startRead();
    // The count is checked before it sizes the layer loop: 0, a negative count or more than
    // kMaxLayers goes to rejectLast, which reports against the value just read.
    const int layers = reader.integer("number of layers");
    if (layers < 1 || layers > kMaxLayers) {
        reader.rejectLast("the number of layers must be 1 to " + std::to_string(kMaxLayers));
    }
    // NLAYER counts the surface entry too: 3 layers give NLAYER 4 and layer entries 2 to 4.
    in.NLAYER = layers + 1;
    in.WTD = reader.real("water table depth");
    // With design control 2 this field is the shaft length, otherwise the design load; the label
    // used in an error follows the same choice.
    in.P = reader.real(in.ICONTROL == 2 ? "shaft length" : "design load");
    in.FST = reader.real("factor of safety, side");
    in.FSB = reader.real("factor of safety, base");

    // For control 2 the shaft length read into P is also stored in DGH.
    if (in.ICONTROL == 2) {
        in.DGH = in.P;
    }
    // PI is fixed at 3.142, so every result computed with it follows that value rather than full
    // precision.
    in.PI = 3.142f;
}

// Reads one row of a layer into the top or the bottom of its properties.
class RowReader {
  public:
    // Opens a new read for the row and builds the suffix added to every field label, for example "
    // at the top of layer 3".
    RowReader(FreeReader& reader, int layer, bool top)
        : reader_(reader), where_((top ? " at the top of layer " : " at the bottom of layer ") +
                                  std::to_string(layer)) {
        reader_.startRead();
    }

    // The TopBottom overload fills only the half chosen by top; the float overload is for values
    // held once per layer, so the bottom row's value overwrites the top row's.
    void operator()(TopBottom& value, const char* what, bool top) {
        (top ? value.top : value.bottom) = reader_.real(what + where_);
    }
    void operator()(float& value, const char* what) { value = reader_.real(what + where_); }

  private:
    FreeReader& reader_;
    std::string where_;
};

// The fields and their order follow the integer soil type: 1 to 3 share one layout, 4 and 7
// another, 5 and 6 each have their own, and the rest take the last. Every row ends with the two
// LRFD factors.
void readRow(FreeReader& reader, AnalysisInput& in, int entry, bool top) {
    // The label uses the file's layer number, one less than the entry.
    RowReader row(reader, entry - 1, top);
    switch (in.ISOIL[entry]) {
    case 1:
    case 2:
    case 3:
        row(in.NC[entry], "Nc", top);
        row(in.GAMMA[entry], "total unit weight", top);
        row(in.PHI[entry], "friction angle", top);
        row(in.CU[entry], "cohesion", top);
        row(in.BLOWS[entry], "blow count", top);
        row(in.TRANLM[entry], "maximum side friction", top);
        row(in.ENDLM[entry], "maximum end bearing", top);
        break;
    case 4:
    case 7:
        row(in.QUR[entry], "rock compressive strength", top);
        row(in.QUCON[entry], "concrete compressive strength", top);
        row(in.CS[entry], "discontinuity spacing", top);
        row(in.DISCT[entry], "discontinuity thickness", top);
        row(in.BDS[entry], "socket diameter", top);
        row(in.TRANLM[entry], "maximum side friction", top);
        row(in.EL[entry], "rock modulus", top);
        row(in.RQD[entry], "RQD", top);
        row(in.ENDLM[entry], "maximum end bearing", top);
        break;
    case 5:
        row(in.GAMMA[entry], "total unit weight", top);
        row(in.BLOWS[entry], "blow count", top);
        row(in.POIS[entry], "Poisson's ratio", top);
        row(in.EL[entry], "Young's modulus", top);
        row(in.BDS[entry], "socket diameter", top);
        row(in.TRANLM[entry], "maximum side friction", top);
        row(in.ENDLM[entry], "maximum end bearing", top);
        break;
    case 6:
        row(in.QUR[entry], "rock compressive strength", top);
        row(in.ICOND[entry], "interface condition", top);
        row(in.SLUMP[entry], "concrete slump", top);
        row(in.ANGINT[entry], "interface friction angle", top);
        row(in.BDS[entry], "socket diameter", top);
        row(in.TRANLM[entry], "maximum side friction", top);
        row(in.EL[entry], "rock modulus", top);
        row(in.RQD[entry], "RQD", top);
        row(in.ENDLM[entry], "maximum end bearing", top);
        break;
    default: // 8, 9
        row(in.GAMMA[entry], "total unit weight", top);
        row(in.BLOWS[entry], "blow count", top);
        row(in.COEF[entry], "beta", top);
        row(in.TRANLM[entry], "maximum side friction", top);
        row(in.ENDLM[entry], "maximum end bearing", top);
        break;
    }
    // The bottom row's pair of resistance factors is the one kept.
    row(in.LRFDS[entry], "LRFD factor for side friction");
    row(in.LRFDB[entry], "LRFD factor for end bearing");
}

// Reads one line of two values into the top and bottom of COEF, with labels such as "alpha at the
// top of layer 2".
void readCoefficientLine(FreeReader& reader, AnalysisInput& in, int entry, const char* what) {
    const std::string where = " of layer " + std::to_string(entry - 1);
    reader.startRead();
    in.COEF[entry].top = reader.real(std::string(what) + " at the top" + where);
    in.COEF[entry].bottom = reader.real(std::string(what) + " at the bottom" + where);
}

// Reads one whole layer; it must run in entry order because the top depth comes from the entry
// above.
void readLayer(FreeReader& reader, AnalysisInput& in, int entry) {
    const std::string layer = " of layer " + std::to_string(entry - 1);
    reader.startRead();
    in.SOIL[entry] = reader.real("soil type" + layer);
    // The negated test also rejects NaN; a fractional code such as 2.5 passes, while 0.5 and 10.0
    // fail.
    if (!(in.SOIL[entry] >= 1.0f && in.SOIL[entry] < 10.0f)) {
        reader.rejectLast("the soil type" + layer + " must be 1 to 9");
    }
    // Truncation gives the integer type: 2.5 becomes 2, so its rows are read with the clay layout.
    in.ISOIL[entry] = static_cast<int>(in.SOIL[entry]);
    in.DEPTH[entry] = reader.real("depth at the bottom" + layer);
    // Entry 2 takes the surface depth 0 set before the layer loop.
    in.TOPDEP[entry] = in.DEPTH[entry - 1];
    // The real code is compared: 4.0 and every code from 6.0 count, so 6.5 counts while 4.5 and
    // 5.0 do not.
    if (in.SOIL[entry] == 4.0f || in.SOIL[entry] >= 6.0f) {
        ++in.NROCKLIKE;
    }

    readRow(reader, in, entry, true);
    readRow(reader, in, entry, false);
    // Only sand, including a code such as 1.5, has a coefficient-choice line before its
    // coefficient line; clay and clay shale have only the alpha line, and other types have none.
    if (in.ISOIL[entry] == 1) {
        reader.startRead();
        in.ICOEF[entry] = reader.real("coefficient choice" + layer);
        readCoefficientLine(reader, in, entry, "coefficient");
    } else if (in.ISOIL[entry] == 2 || in.ISOIL[entry] == 3) {
        readCoefficientLine(reader, in, entry, "alpha");
    }
    // Runs after both rows so that both halves of each limit have been read before they are
    // marked.
    markNoLimit(in.TRANLM[entry]);
    markNoLimit(in.ENDLM[entry]);
}

} // namespace

void readProjectInput(std::string_view text, AnalysisInput& in) {
    FreeReader reader(text);
    readHeader(reader, in);
    // Set before the loop because readLayer takes each top depth from the entry above.
    in.DEPTH[1] = 0.0f;
    for (int entry = 2; entry <= in.NLAYER; ++entry) {
        readLayer(reader, in, entry);
    }
}

} // namespace veska
