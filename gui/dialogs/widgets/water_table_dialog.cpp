/*
 * Edits the water-table depth in a dialog with a single length field, which loads from and stores
 * to the project's WaterDepth.
 */
#include "dialogs/widgets/water_table_dialog.h"

#include "document/project_document.h"
#include "units/widgets/data_edit.h"

#include <QGridLayout>

namespace veska {

TfrmWaterDepth::TfrmWaterDepth(document::ProjectDocument& document, QWidget* parent)
    : InputDialog(document, parent) {
    setObjectName(QStringLiteral("frmWaterDepth"));
    setWindowTitle(QStringLiteral("Water Table"));
    auto* grid = new QGridLayout(this);
    dataEdit1_ = addField(grid, 0,
                          {.name = QStringLiteral("DataEdit1"),
                           .caption = QStringLiteral("&Depth of water table"),
                           .unitsString = QStringLiteral("L2")});
    loadFields();
}

void TfrmWaterDepth::loadFields() {
    // The field's units follow the project's unit system at every load, so a unit change made
    // after construction is reflected.
    dataEdit1_->setUnits(Document().Project().UnitSystem);
    loadValue(dataEdit1_, Document().Project().WaterDepth);
}

void TfrmWaterDepth::storeFields() {
    storeValue(dataEdit1_, Document().Project().WaterDepth);
}

} // namespace veska
