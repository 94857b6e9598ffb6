/*
 * Keeps the project's scalar settings in step with the main window's tables. Construction empties
 * and refills every table. SetUnits switches the tables' unit system and converts the length,
 * modulus and load fields by fixed factors. Save settles the design control, writes the project
 * file, and only then clears the tables' change marks.
 */
#include "project/program_data.h"

#include "project/project_file_writer.h"
#include "project/row_layouts.h"
#include "project/safe_file_write.h"
#include "tables/program_tables.h"

#include <algorithm>

namespace veska::project {

namespace {

// Factors of the model's own fields between the two unit systems.
struct FieldFactors {
    long double length;
    long double modulus;
    long double load;
};

// Each toSI factor is the reciprocal of the matching toEnglish one (3.280839895 × 0.3048 ≈ 1), so
// a switch and back returns a value up to rounding.
constexpr FieldFactors toEnglish{3.280839895L, 224.8089237L / (39.37007874L * 39.37007874L),
                                 0.1124044745L};
constexpr FieldFactors toSI{0.3048L, 0.00444822199911631L / (0.0254L * 0.0254L),
                            8.896442997026778L};

} // namespace

TProgramData::TProgramData(tables::ProgramTables& tables) : tables_(&tables) {
    ResetTables();
}

void TProgramData::ResetTables() {
    const auto all = tables_->all();
    // Every table is emptied and given the project's units before any table is refilled.
    for (tables::TGridTable* table : all) {
        table->Hide();
        table->SetRowCount(0);
        table->SetUnits(UnitSystem);
    }
    for (tables::TGridTable* table : all) {
        table->SetRowCount(table->MinRows());
        table->ResetChanged();
    }
}

void TProgramData::SetUnits(int system) {
    system = std::clamp(system, 1, 2);
    for (tables::TGridTable* table : tables_->all())
        table->SetUnits(system);
    // Tables get the system even when it is unchanged, but the fields are converted only on a real
    // switch: a minimum diameter of 3 becomes 0.9144 going from 1 to 2.
    if (system == UnitSystem)
        return;
    const FieldFactors& factor = system == 1 ? toEnglish : toSI;
    for (long double* length :
         {&MinDiameter, &MaxDiameter, &TopExclusion, &BottomExclusion, &ShaftLength, &WaterDepth})
        *length *= factor.length;
    ShaftModulus *= factor.modulus;
    DesignLoad *= factor.load;
    UnitSystem = system;
}

void TProgramData::RecomputeDesignControl() {
    DesignControl =
        ShaftLength > 0 ? design_control::shaftLengthGiven : design_control::designLoadGiven;
    if (DesignControl == design_control::designLoadGiven)
        ShaftLength = 0;
    else
        DesignLoad = 0;
}

void TProgramData::Save(LinkAtName atName) {
    RecomputeDesignControl();
    const tables::TGridTable& D = tables_->D();
    for (int layer = 0; layer < D.RowCount(); ++layer)
        if (isRockType(D.Cell(tables::layer_column::soilType, layer).GetInt()))
            SettlementCurves = 0;
    writeFileSafely(FileName, projectFileText(*this), atName);
    // These marks change only after the write returns, so a failed write leaves the project marked
    // as before.
    CurrentLayout = true;
    for (tables::TGridTable* table : tables_->all())
        table->ResetChanged();
}

} // namespace veska::project
