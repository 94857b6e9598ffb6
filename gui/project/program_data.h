#pragma once

#include "project/safe_file_write.h"

#include <QString>

namespace veska::tables {
class ProgramTables;
}

// The program's in-memory project: the scalar settings of one analysis and
// the name of its project file. The layered data live in the ten tables of
// the main window, which the project reaches through ProgramTables; loading
// and saving read and write both together as one project file.
namespace veska::project {

namespace design_control {
inline constexpr int designLoadGiven = 1;
inline constexpr int shaftLengthGiven = 2;
} // namespace design_control

namespace design_method {
inline constexpr int lrfd = 1;
inline constexpr int asd = 2;
} // namespace design_method

inline const QString newProjectFileName = QStringLiteral("NewShaft.vkd");

class TProgramData {
  public:
    // A new project: the values below, English units, and every table reset
    // to no rows and then to its minimum row count with no changes. The main
    // window closes its other child windows and clears its own modified flag.
    explicit TProgramData(tables::ProgramTables& tables);
    // (A project read from a file is a new project filled by readProjectFile,
    // whose caller reports a failure.)

    tables::ProgramTables& Tables() const { return *tables_; }

    // Makes `system` (above 2 counts as 2, below 1 as 1) the unit system of
    // the project and of every table, converting the stored values so that
    // they keep their physical meaning. The ratio, bell angle, factors of
    // safety, uplift factor and output increment keep their numbers.
    void SetUnits(int system);

    // Writes the project file under FileName, never destroying the previous
    // file: a failure leaves it as it was and raises EInOutError with the
    // platform's text. Afterwards the project counts as saved in the current
    // layout and no table reports changes. A link at FileName is written
    // through unless `atName` says to replace it.
    void Save(LinkAtName atName = LinkAtName::WriteThrough);

    // Design control from the stored values: 2 when the shaft length is
    // above 0, else 1; the value the other control uses is cleared.
    void RecomputeDesignControl();

    // Fields, in the units of the project's unit system (length L2, force F2,
    // shaft modulus F/L^2).
    int UnitSystem = 1;
    QString FileName = newProjectFileName;
    QString Title = QStringLiteral("New Pile");
    long double OutputIncrement = 1; // never converted between unit systems
    int DesignControl = design_control::shaftLengthGiven;
    int LoadType = 1; // 1 compression, 2 uplift
    long double UpliftFactor = 1;
    long double MinDiameter = 0;
    long double MaxDiameter = 0;
    long double BaseRatio = 0;
    long double BellAngle = 0;
    long double TopExclusion = 0;
    long double BottomExclusion = 0;
    long double ShaftModulus = 0;
    long double WaterDepth = 0;
    long double ShaftLength = 0;
    long double SafetySide = 2.5;
    long double SafetyBase = 3;
    long double DesignLoad = 0;
    // Load-settlement curve sets of the last results; saving a project with a
    // rock or decomposed-rock layer sets it to 0.
    int SettlementCurves = 1;
    int SandTip = 1; // 1 rising to 10 diameters, 0 maximum at any depth
    bool CurrentLayout = true;
    int DesignMethod = design_method::asd;

  private:
    // Resets every table to no rows, switches to English units, then fills
    // every table to its minimum row count with no changes.
    void ResetTables();

    tables::ProgramTables* tables_;
};

} // namespace veska::project
