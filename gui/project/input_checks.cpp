/*
 * Finds, before a run, the project values the computation library would refuse or warn of. Checks
 * collects InputFault records in project-file order: the header scalars, then each row of the
 * layer table D with its property table, then the analysis bounds built from the diameter series
 * and the depths. Every value passes through asRead first, so each limit is tested on the number
 * the project file would hold, read back as a 32-bit real. analysisBounds quits without a fault
 * when an input it needs was already refused, and stops at the first bound it finds exceeded.
 */
#include "project/input_checks.h"

#include "project/program_data.h"
#include "project/project_file_writer.h"
#include "project/row_layouts.h"
#include "tables/float_column.h"
#include "tables/program_tables.h"
#include "units/number_text.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

namespace veska::project {

namespace {

namespace lc = tables::layer_column;
using tables::TGridTable;

// Largest magnitudes the library takes: stresses, moduli and the design
// load or shaft length; every other value.
constexpr float maxStress = 1.0E12f;
// maxStress covers float columns whose unit code is F/L2^2 or F/L^2, plus the shaft modulus, the
// design load and the shaft length; maxValue covers everything else.
constexpr float maxValue = 1.0E4f;
// A factor of safety other than 0 must be at least this in size.
constexpr float leastSafetyFactor = 0.01f;
// Smallest minimum shaft diameter accepted; analysisBounds also does nothing when the diameter is
// below it, since the header check has already reported that.
constexpr float leastMinimumDiameter = 0.01f;
// Bounds of the analysis: the deepest depth it holds, the most diameters of
// a series, the most printing-increment rows of a diameter and the most
// result rows of a series.
constexpr double maxDepthFeet = 10000.0;
constexpr double maxDiameters = 1000.0;
constexpr double maxIncrementRows = 100000.0;
constexpr double maxSeriesRows = 1000000.0;
constexpr int maxSeriesCount = 100000;
// Metres to feet, as the library converts SI projects.
constexpr float feetPerMetre = 3.2808f;

// The value as the library reads it: the number the project file holds, as
// a 32-bit real (0 below its range, infinite beyond it).
float asRead(long double value) {
    // value_or(0) turns text that does not parse back into 0. A long double beyond the float range
    // becomes a signed infinity here, because a static_cast of such a value to float is undefined;
    // the infinity then fails every limit in within(). A NaN goes through unchanged and fails
    // those tests too.
    const long double written = units::parseDecimal(projectNumber(value)).value_or(0);
    if (std::fabs(written) > std::numeric_limits<float>::max())
        return written > 0 ? std::numeric_limits<float>::infinity()
                           : -std::numeric_limits<float>::infinity();
    return static_cast<float>(written);
}

// There are only two texts: any limit other than maxStress is shown as 10000.
QString limitText(float limit) {
    return limit == maxStress ? QStringLiteral("1E12") : QStringLiteral("10000");
}

// Joins the column's caption lines with spaces and collapses runs of whitespace, so a caption
// split over two header lines reads as one field name.
QString captionOf(const TGridTable& table, int column) {
    return table.Column(column).Captions().join(u' ').simplified();
}

// Integer and other non-float columns always get maxValue; a float column gets maxStress only for
// the two stress unit codes.
float limitOf(const TGridTable& table, int column) {
    const auto* real = dynamic_cast<const tables::TFloatColumn*>(&table.Column(column));
    if (real == nullptr)
        return maxValue;
    const QString& code = real->UnitCode();
    return code == QLatin1String("F/L2^2") || code == QLatin1String("F/L^2") ? maxStress : maxValue;
}

class Checks {
  public:
    explicit Checks(const TProgramData& data) : data_(data), D_(data.Tables().D()) {}

    // The order of the three steps fixes the order of the faults. faults_ is moved out, so each
    // Checks object serves one run, as inputFaults uses it.
    std::vector<InputFault> run() {
        header();
        for (int layer = 0; layer < D_.RowCount(); ++layer)
            layerValues(layer);
        analysisBounds();
        return std::move(faults_);
    }

  private:
    // Faults added here are errors unless told otherwise. The only warning, a layer of no
    // thickness, comes from layerDepthFault and is pushed straight onto faults_.
    void add(const QString& window, const QString& field, const QString& problem, int layer = -1,
             bool error = true) {
        faults_.push_back({error, window, field, problem, layer});
    }

    // A magnitude beyond what the library takes; true when the value passes.
    bool within(long double value, float limit, const QString& window, const QString& field,
                int layer = -1) {
        // The verdict is on the value as written and read back, not on the stored long double, so
        // it matches what the library would see.
        if (std::fabs(asRead(value)) <= limit)
            return true;
        add(window, field, QStringLiteral("must be at most %1 in size").arg(limitText(limit)),
            layer);
        return false;
    }

    void header() {
        const QString loading = QStringLiteral("Specification of Design Load");
        const QString shaft = QStringLiteral("Drilled-Shaft Properties");
        within(data_.UpliftFactor, maxValue, loading,
               QStringLiteral("Reduction factor for uplift loading"));
        within(data_.OutputIncrement, maxValue, QStringLiteral("Control Options"),
               QStringLiteral("Output Increment"));
        const QString minimum = QStringLiteral("Minimum Shaft Diameter");
        // The sign test runs only after the size test passed. !(read > 0) catches 0 and negatives:
        // 0 or -1 gives "must be greater than 0", while 0.005 gives "must be at least 0.01".
        if (within(data_.MinDiameter, maxValue, shaft, minimum)) {
            // Every shaft dimension and socket scale divides by it.
            const float read = asRead(data_.MinDiameter);
            if (!(read > 0))
                add(shaft, minimum, QStringLiteral("must be greater than 0"));
            else if (read < leastMinimumDiameter)
                add(shaft, minimum, QStringLiteral("must be at least 0.01"));
        }
        within(data_.MaxDiameter, maxValue, shaft, QStringLiteral("Maximum Shaft Diameter"));
        within(data_.BaseRatio, maxValue, shaft,
               QStringLiteral("Ratio of Base Diameter to Shaft Diameter"));
        within(data_.BellAngle, maxValue, shaft,
               QStringLiteral("Angle of Bell with Respect to Vertical"));
        within(data_.TopExclusion, maxValue, shaft,
               QStringLiteral("Length of Upper Exclusion Zone without Skin Friction"));
        within(data_.BottomExclusion, maxValue, shaft,
               QStringLiteral("Length of Bottom Portion of Shaft without Skin Friction"));
        within(data_.ShaftModulus, maxStress, shaft,
               QStringLiteral("Modulus of Elasticity of Drilled Shaft"));
        within(data_.WaterDepth, maxValue, QStringLiteral("Water Table"),
               QStringLiteral("Depth of water table"));
        // Saving gives the project the shaft length when it has one, else
        // the design load.
        if (data_.ShaftLength > 0)
            within(data_.ShaftLength, maxStress, QStringLiteral("Drilled Shaft Length"),
                   QStringLiteral("Proposed length"));
        else
            within(data_.DesignLoad, maxStress, loading, QStringLiteral("Design load"));
        const QString safety = QStringLiteral("Factor of Safety (F.S.)");
        // Each factor is first checked for size. A factor that passes is refused only when it is
        // nonzero and below 0.01 in magnitude: 0 and -0.5 pass, while 0.005 and -0.005 are
        // refused.
        for (const auto& [factor, name] :
             {std::pair{data_.SafetySide, QStringLiteral("F.S. applied to the ultimate side "
                                                         "friction")},
              std::pair{data_.SafetyBase, QStringLiteral("F.S. applied to the ultimate base "
                                                         "capacity")}}) {
            // The allowable loads divide by it; 0 gives no allowable part.
            if (within(factor, maxValue, safety, name) && asRead(factor) != 0 &&
                std::fabs(asRead(factor)) < leastSafetyFactor)
                add(safety, name, QStringLiteral("must be 0 or at least 0.01 in size"));
        }
    }

    // Checks the size of the layer's depth and its order against the layer above, then walks the
    // fields rowLayout gives for the soil type. Layer fields are read from D itself, Property
    // fields from the layer's own property table, and any other source is skipped. A missing
    // property table, or a column beyond it, skips that field without a fault.
    void layerValues(int layer) {
        const QString layerTable = QStringLiteral("Soil Layer Data");
        const QString ofLayer = QStringLiteral(", layer %1").arg(layer + 1);
        within(D_.Cell(lc::depth, layer).GetFloat(), maxValue, layerTable,
               captionOf(D_, lc::depth) + ofLayer, layer);
        if (const auto fault = layerDepthFault(D_, layer))
            faults_.push_back(*fault);
        const int soilType = D_.Cell(lc::soilType, layer).GetInt();
        const TGridTable* properties = D_.Cell(lc::layerData, layer).GetTable();
        for (const RowField& field : rowLayout(soilType)) {
            if (field.source == RowSource::Layer) {
                within(D_.Cell(field.column, layer).GetFloat(), limitOf(D_, field.column),
                       layerTable, captionOf(D_, field.column) + ofLayer, layer);
                continue;
            }
            if (field.source != RowSource::Property || properties == nullptr ||
                field.column >= properties->ColumnCount())
                continue;
            propertyValues(*properties, field.column, field.integer, layer);
        }
        // The coefficient line after the rows.
        if (properties == nullptr || properties->RowCount() < 2)
            return;
        // For sand the Ko column is checked when its bottom-row value is above 0, else the beta
        // column. Cohesive types check alpha, and other types have no coefficient line.
        if (soilType == sandType) {
            const bool ko = properties->Cell(sand_column::ko, 1).GetFloat() > 0;
            propertyValues(*properties, ko ? sand_column::ko : sand_column::beta, false, layer);
        } else if (isCohesiveType(soilType)) {
            propertyValues(*properties, cohesive_column::alpha, false, layer);
        }
    }

    // The values of a property column at the top and the bottom of a layer.
    void propertyValues(const TGridTable& properties, int column, bool integer, int layer) {
        if (column >= properties.ColumnCount())
            return;
        const QString window =
            QStringLiteral("%1 of layer %2").arg(properties.Caption()).arg(layer + 1);
        // Row 0 is the top of the layer and row 1 the bottom; further rows are not checked.
        for (int row = 0; row < std::min(2, properties.RowCount()); ++row) {
            const auto cell = properties.Cell(column, row);
            // Integer columns are read as int and widened, so they go through the same asRead test
            // as reals.
            const long double value = integer ? cell.GetInt() : cell.GetFloat();
            within(value, limitOf(properties, column), window,
                   captionOf(properties, column) + (row == 0 ? QStringLiteral(" at the top")
                                                             : QStringLiteral(" at the bottom")),
                   layer);
        }
    }

    // The bounds of the capacity analysis, on the values in feet as the
    // library prepares them.
    void analysisBounds() {
        // UnitSystem 2 is SI. The exclusion lengths are put in feet at once. The diameters are
        // converted only after the two clamps below, which compare them in project units.
        const bool si = data_.UnitSystem == 2;
        const float toFeet = si ? feetPerMetre : 1.0f;
        float DSTART = asRead(data_.MinDiameter);
        float DIALIM = asRead(data_.MaxDiameter);
        float RATIO = asRead(data_.BaseRatio);
        const float BELANGL = asRead(data_.BellAngle);
        const float TOPLENG = asRead(data_.TopExclusion) * toFeet;
        const float BS = asRead(data_.BottomExclusion) * toFeet;
        const float OUTINC = asRead(data_.OutputIncrement);
        // These tests mirror the header checks. When any of them failed, a fault is already
        // recorded and the bounds below would rest on refused values, so nothing more is checked.
        if (!(DSTART >= leastMinimumDiameter && DSTART <= maxValue) ||
            !(std::fabs(DIALIM) <= maxValue) || !(std::fabs(RATIO) <= maxValue) ||
            !(std::fabs(BELANGL) <= maxValue) || !(std::fabs(OUTINC) <= maxValue))
            return; // refused above already
        // A ratio of exactly 1 means a base no wider than the shaft, so it is treated as no bell.
        if (RATIO == 1.0f)
            RATIO = 0.0f;
        // A maximum below the minimum gives a series of the minimum diameter alone.
        if (DSTART > DIALIM)
            DIALIM = DSTART;
        DSTART *= toFeet;
        DIALIM *= toFeet;
        double deepest = 0;
        for (int layer = 0; layer < D_.RowCount(); ++layer)
            deepest = std::max(
                deepest, double(std::fabs(asRead(D_.Cell(lc::depth, layer).GetFloat()) * toFeet)));
        // Depths are compared in feet, so in SI the 10000 limit becomes 32808 ft. A deeper or
        // non-finite depth was already reported by the layer checks.
        if (!std::isfinite(deepest) || deepest > maxValue * toFeet)
            return;

        const QString shaft = QStringLiteral("Drilled-Shaft Properties");
        // Estimates the series length with a 0.5 ft step before building it: 2 ft to 10 ft gives
        // (10 − 2) / 0.5 + 1 = 17 diameters. More than 1000 are refused.
        if ((double(DIALIM) - DSTART) / 0.5 + 1.0 > maxDiameters) {
            add(shaft, QStringLiteral("Maximum Shaft Diameter"),
                QStringLiteral("gives a diameter series of more than 1000 diameters"));
            return;
        }
        // In SI the step is 0.1524 m expressed in feet, about 0.5 ft, so the estimate above fits
        // both systems.
        const float step = si ? 0.1524f * feetPerMetre : 0.5f;
        std::vector<float> diameters;
        // The series grows by repeated float addition. It goes on while the next diameter stays
        // below the maximum plus 0.02, which keeps rounding from dropping the last diameter. For 2
        // to 3 ft with step 0.5, the loop pushes 2, 2.5 and 3, then stops because 3.02 is not
        // above 3.5.
        for (float D = DSTART;; D = D + step) {
            diameters.push_back(D);
            if (!(DIALIM + 0.02f > D + step) || int(diameters.size()) >= maxSeriesCount)
                break;
        }
        const QString options = QStringLiteral("Control Options");
        double incrementRows = 0;
        // The output increment is in project units and never converted, so the reach is turned
        // back from feet before dividing. With deepest 100 ft, a bottom exclusion of 5 ft and an
        // increment of 0.001, this gives 105000 rows, over the limit. An increment of 0 or less
        // adds no rows.
        if (OUTINC > 0.0f) {
            const double reach = (deepest + std::max(0.0f, BS)) / toFeet;
            incrementRows = reach / OUTINC;
            if (incrementRows > maxIncrementRows) {
                add(options, QStringLiteral("Output Increment"),
                    QStringLiteral("is too small: the report would hold more than 100000 rows of "
                                   "results per diameter"));
                return;
            }
        }
        // A rough total over the series: the deepest depth counted as rows, plus the increment
        // rows, times the number of diameters. For example, 50 × (100 + 20000) = 1005000 is
        // refused.
        if ((deepest + incrementRows) * double(diameters.size()) > maxSeriesRows) {
            add(options, QStringLiteral("Output Increment"),
                QStringLiteral("gives more than 1000000 rows of results over the diameter "
                               "series: take a larger one or fewer diameters"));
            return;
        }
        // Only the integer part decides whether there is a bell: 0.5 gives none, while 1.2 or 1.5
        // gives a base of that many shaft diameters.
        const int bell = static_cast<int>(RATIO);
        for (const float D : diameters) {
            float Db = D;
            float Hb = 0;
            if (bell != 0) {
                Db = RATIO * D;
                // The bell height is its widening over twice the tangent of the angle, with 57.29
                // turning degrees into radians, plus h0. For D 3 ft, ratio 2 and 30°, Db is 6 and
                // Hb ≈ 3 / 1.155 + 0.25 ≈ 2.85 ft. An angle of 0 makes the division infinite or
                // NaN, which the test below catches.
                const float h0 = D <= 3.52f ? 0.25f : 0.5f;
                const float theta = BELANGL / 57.29f;
                Hb = (Db - D) / (2.0f * std::tan(theta)) + h0;
                if (!std::isfinite(Hb) || !std::isfinite(Db)) {
                    add(shaft, QStringLiteral("Angle of Bell with Respect to Vertical"),
                        QStringLiteral("cannot shape the bell with this ratio of base diameter "
                                       "to shaft diameter"));
                    return;
                }
            }
            // The deepest point this diameter's analysis reaches, in feet: the soil profile, both
            // exclusion lengths, the bell height, twice the base diameter and the constants 2 and
            // 3.
            const double reach = deepest + 2.0 + std::fabs(double(BS)) +
                                 std::fabs(double(TOPLENG)) + std::fabs(double(Hb)) +
                                 2.0 * std::fabs(double(Db)) + 3.0;
            if (!(reach <= maxDepthFeet)) {
                // When the bell height alone exceeds half the limit, 5000 ft, the fault is put on
                // the bell angle; otherwise it goes on the maximum diameter.
                const bool bellReaches = std::fabs(double(Hb)) > maxDepthFeet / 2;
                add(shaft,
                    bellReaches ? QStringLiteral("Angle of Bell with Respect to Vertical")
                                : QStringLiteral("Maximum Shaft Diameter"),
                    QStringLiteral("makes the shaft and the soil profile reach deeper than the "
                                   "analysis holds (10000 ft, 3048 m)"));
                return;
            }
        }
    }

    // These are references to the project and its layer table. Checks lives only inside
    // inputFaults, so they never outlive the data.
    const TProgramData& data_;
    const TGridTable& D_;
    std::vector<InputFault> faults_;
};

} // namespace

std::vector<InputFault> inputFaults(const TProgramData& data) {
    return Checks(data).run();
}

bool hasErrors(const std::vector<InputFault>& faults) {
    return std::any_of(faults.begin(), faults.end(),
                       [](const InputFault& fault) { return fault.error; });
}

// Lines are joined with a carriage return and there is no break after the last line; an empty list
// gives an empty string.
QString faultLines(const std::vector<InputFault>& faults) {
    QStringList lines;
    for (const InputFault& fault : faults)
        lines << QStringLiteral("%1, %2: %3.").arg(fault.window, fault.field, fault.problem);
    return lines.join(u'\r');
}

// A row outside the table gives no fault. Both depths are compared after asRead, so two values
// that are written the same count as equal and give the no-thickness warning rather than an error.
std::optional<InputFault> layerDepthFault(const TGridTable& D, int layer) {
    if (layer < 0 || layer >= D.RowCount())
        return std::nullopt;
    const long double bottom = D.Cell(lc::depth, layer).GetFloat();
    const long double above = layer > 0 ? D.Cell(lc::depth, layer - 1).GetFloat() : 0;
    // Compared as the library reads them.
    if (asRead(bottom) > asRead(above))
        return std::nullopt;
    const QString unit = D.UnitSystem() == 2 ? QStringLiteral("m") : QStringLiteral("ft");
    // The layer above is named by the row index itself, because rows count from 0 and layers from
    // 1. For row 2, which is layer 3, the layer above is layer 2.
    const QString upper = layer > 0 ? QStringLiteral("the bottom of layer %1 (%2 %3)")
                                          .arg(layer)
                                          .arg(projectNumber(above), unit)
                                    : QStringLiteral("the ground surface");
    InputFault fault;
    fault.window = QStringLiteral("Soil Layer Data");
    fault.field = captionOf(D, lc::depth) + QStringLiteral(", layer %1").arg(layer + 1);
    fault.layer = layer;
    if (asRead(bottom) < asRead(above)) {
        fault.problem = QStringLiteral("the bottom of layer %1 (%2 %3) lies above %4")
                            .arg(layer + 1)
                            .arg(projectNumber(bottom), unit, upper);
    } else {
        fault.error = false;
        fault.problem = layer > 0 ? QStringLiteral("layer %1 has no thickness: its bottom is %2")
                                        .arg(layer + 1)
                                        .arg(upper)
                                  : QStringLiteral("layer 1 has no thickness: its bottom is at "
                                                   "the ground surface");
    }
    return fault;
}

} // namespace veska::project
