/*
 * Implements the dialog for one design control value plus the type-of-loading group, and its two
 * forms for shaft length and design load. Each form passes a field spec, a pointer to the project
 * member the field edits, and a store function. loadFields reads through the member pointer;
 * storeFields hands the stored value to the function, which decides what else in the project
 * changes. The loading group loads and stores itself after the value.
 */
#include "dialogs/widgets/design_control_dialog.h"

#include "dialogs/loading_values.h"
#include "dialogs/widgets/type_of_loading_group.h"
#include "document/project_document.h"
#include "units/widgets/data_edit.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace veska {

DesignControlDialog::DesignControlDialog(document::ProjectDocument& document,
                                         const FieldSpec& field,
                                         long double project::TProgramData::*value, Store store,
                                         QWidget* parent)
    : InputDialog(document, parent), value_(value), store_(store) {
    // Made in tab order: the value, then the type of loading.
    auto* valueRow = new QGridLayout;
    valueField_ = addField(valueRow, 0, field);
    valueRow->setColumnStretch(0, 1);
    loading_ = new TypeOfLoadingGroup(this);
    // The value lines up with the reduction factor inside the group.
    const QMargins frame = loading_->contentsMargins();
    const QMargins inside = loading_->layout()->contentsMargins();
    // The side margins add the group's frame margin to its inner layout margin, so this field's
    // edges match the fields inside the group.
    valueRow->setContentsMargins(frame.left() + inside.left(), 0, frame.right() + inside.right(),
                                 0);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(valueRow);
    layout->addWidget(loading_);
    // Neither the type of loading nor its factor marks the project modified.
    joinField(loading_->deRCYCL(), false);
}

QRadioButton* DesignControlDialog::OptStatic() const {
    return loading_->OptStatic();
}

QRadioButton* DesignControlDialog::OptCyclic() const {
    return loading_->OptCyclic();
}

TDataEdit* DesignControlDialog::deRCYCL() const {
    return loading_->deRCYCL();
}

void DesignControlDialog::loadFields() {
    const project::TProgramData& project = Document().Project();
    valueField_->setUnits(project.UnitSystem);
    loadValue(valueField_, project.*value_);
    loading_->load(project);
}

void DesignControlDialog::storeFields() {
    project::TProgramData& project = Document().Project();
    // Starting from the current value means text that does not evaluate, which storeValue skips,
    // passes the old value to store_ unchanged.
    long double value = project.*value_;
    storeValue(valueField_, value);
    store_(project, value);
    loading_->store(project);
}

TfrmPenetration::TfrmPenetration(document::ProjectDocument& document, QWidget* parent)
    : DesignControlDialog(document,
                          {.name = QStringLiteral("DataEdit1"),
                           .caption = QStringLiteral("Enter the proposed &length"),
                           .unitsString = QStringLiteral("L2")},
                          &project::TProgramData::ShaftLength, dialogs::storeShaftLength, parent) {
    setObjectName(QStringLiteral("frmPenetration"));
    setWindowTitle(QStringLiteral("Drilled Shaft Length"));
    // Loaded once the dialog is built; later loads come from the base class's activation, unit and
    // project signals.
    loadFields();
}

TfrmDesignLoad::TfrmDesignLoad(document::ProjectDocument& document, QWidget* parent)
    : DesignControlDialog(document,
                          {.name = QStringLiteral("DataEditL"),
                           .caption = QStringLiteral("Enter the &design load"),
                           .unitsString = QStringLiteral("F2")},
                          &project::TProgramData::DesignLoad, dialogs::storeDesignLoad, parent) {
    setObjectName(QStringLiteral("frmDesignLoad"));
    setWindowTitle(QStringLiteral("Specification of Design Load"));
    loadFields();
}

} // namespace veska
