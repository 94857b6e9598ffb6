/*
 * Builds the Type of Loading group: two radio buttons and a reduction-factor field, enabled
 * through the uplift button's toggled signal. load sets the buttons, and for uplift also the
 * factor, from the project data. store reads the factor field and passes it with the uplift choice
 * to dialogs::storeTypeOfLoading.
 */
#include "dialogs/widgets/type_of_loading_group.h"

#include "dialogs/loading_values.h"
#include "dialogs/widgets/input_dialog.h"
#include "project/program_data.h"
#include "units/widgets/data_edit.h"

#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

namespace veska {

TypeOfLoadingGroup::TypeOfLoadingGroup(QWidget* parent)
    : QGroupBox(QStringLiteral("Type of Loading"), parent),
      optStatic_(new QRadioButton(QStringLiteral("C&ompression"), this)),
      optCyclic_(new QRadioButton(QStringLiteral("&Uplift "), this)),
      deRCYCL_(new TDataEdit(this)) {
    optStatic_->setObjectName(QStringLiteral("OptStatic"));
    optCyclic_->setObjectName(QStringLiteral("OptCyclic"));
    deRCYCL_->setObjectName(QStringLiteral("deRCYCL"));
    auto* label = new QLabel(this);
    deRCYCL_->setCaption(QStringLiteral("&Reduction factor for uplift loading"));
    deRCYCL_->setEditLabel(label);
    // The factor is capped at 1 and starts at 1 until a project's value is loaded.
    deRCYCL_->setMaxVal(1);
    deRCYCL_->setNumber(1);
    label->setBuddy(deRCYCL_);

    auto* grid = new QGridLayout(this);
    grid->addWidget(optStatic_, 0, 0, 1, 2);
    grid->addWidget(optCyclic_, 1, 0, 1, 2);
    grid->addWidget(label, 2, 0);
    grid->addWidget(deRCYCL_, 2, 1);
    grid->setColumnStretch(0, 1);

    // The factor applies to uplift only; the check follows the user and the
    // loading alike.
    connect(optCyclic_, &QRadioButton::toggled, deRCYCL_, &QWidget::setEnabled);
    optStatic_->setChecked(true);
    // Uplift was never checked, so checking compression sends it no toggle; the field has to be
    // disabled here.
    deRCYCL_->setEnabled(false);
    tabToCheckedRadioButton({optStatic_, optCyclic_});
}

void TypeOfLoadingGroup::load(const project::TProgramData& project) {
    // Under compression the factor field keeps whatever it showed; only uplift loads the stored
    // factor into it.
    if (project.LoadType == dialogs::load_type::compression) {
        optStatic_->setChecked(true);
        return;
    }
    optCyclic_->setChecked(true);
    loadValue(deRCYCL_, project.UpliftFactor);
}

void TypeOfLoadingGroup::store(project::TProgramData& project) const {
    // The project's factor seeds reduction, so the value passed on starts from the stored one
    // before storeValue reads the field.
    long double reduction = project.UpliftFactor;
    storeValue(deRCYCL_, reduction);
    dialogs::storeTypeOfLoading(project, optCyclic_->isChecked(), reduction);
}

} // namespace veska
