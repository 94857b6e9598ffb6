/*
 * Implements the factor of safety dialog: two numeric fields bound directly to the project's side
 * and base safety factors. They are loaded at construction and on each activation, and stored on
 * deactivation or close.
 */
#include "dialogs/widgets/safety_factor_dialog.h"

#include "document/project_document.h"
#include "units/widgets/data_edit.h"

#include <QGridLayout>

namespace veska {

TfrmSafetyFactor::TfrmSafetyFactor(document::ProjectDocument& document, QWidget* parent)
    : InputDialog(document, parent) {
    setObjectName(QStringLiteral("frmSafetyFactor"));
    setWindowTitle(QStringLiteral("Factor of Safety (F.S.)"));
    // Both fields keep addField's defaults: no units string, a limit of LDBL_MAX, and edits that
    // mark the project modified.
    auto* grid = new QGridLayout(this);
    dataEdit1_ =
        addField(grid, 0,
                 {.name = QStringLiteral("DataEdit1"),
                  .caption = QStringLiteral("The F.S. applied to the ultimate &side friction")});
    dataEdit2_ =
        addField(grid, 1,
                 {.name = QStringLiteral("DataEdit2"),
                  .caption = QStringLiteral("The F.S. applied to the ultimate &base capacity")});
    loadFields();
}

void TfrmSafetyFactor::loadFields() {
    const project::TProgramData& project = Document().Project();
    // Neither factor has a unit; only the first field follows the project's
    // unit system, which shows nowhere.
    dataEdit1_->setUnits(project.UnitSystem);
    loadValue(dataEdit1_, project.SafetySide);
    loadValue(dataEdit2_, project.SafetyBase);
}

void TfrmSafetyFactor::storeFields() {
    project::TProgramData& project = Document().Project();
    storeValue(dataEdit1_, project.SafetySide);
    storeValue(dataEdit2_, project.SafetyBase);
}

} // namespace veska
