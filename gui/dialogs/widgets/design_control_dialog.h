#pragma once

#include "dialogs/widgets/input_dialog.h"

class QRadioButton;

namespace veska {

class TypeOfLoadingGroup;

namespace project {
class TProgramData;
}

// The dialog of one design control: the given shaft length or the given
// design load, with the type of loading. Storing a positive value clears the
// other control's value in the project.
class DesignControlDialog : public InputDialog {
    Q_OBJECT

  public:
    TypeOfLoadingGroup* Loading() const { return loading_; }
    QRadioButton* OptStatic() const;
    QRadioButton* OptCyclic() const;
    TDataEdit* deRCYCL() const;

  protected:
    // `value` is the project's value the field edits, `store` how it is
    // stored.
    using Store = void (*)(project::TProgramData&, long double);
    DesignControlDialog(document::ProjectDocument& document, const FieldSpec& field,
                        long double project::TProgramData::*value, Store store,
                        QWidget* parent = nullptr);

    TDataEdit* valueField() const { return valueField_; }

    void loadFields() override;
    void storeFields() override;

  private:
    TDataEdit* valueField_;
    TypeOfLoadingGroup* loading_;
    long double project::TProgramData::*value_;
    Store store_;
};

// The shaft length with the type of loading ("Drilled Shaft Length").
class TfrmPenetration : public DesignControlDialog {
    Q_OBJECT

  public:
    explicit TfrmPenetration(document::ProjectDocument& document, QWidget* parent = nullptr);

    TDataEdit* DataEdit1() const { return valueField(); }
};

// The design load with the type of loading ("Specification of Design
// Load").
class TfrmDesignLoad : public DesignControlDialog {
    Q_OBJECT

  public:
    explicit TfrmDesignLoad(document::ProjectDocument& document, QWidget* parent = nullptr);

    TDataEdit* DataEditL() const { return valueField(); }
};

} // namespace veska
