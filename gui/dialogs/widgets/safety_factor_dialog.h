#pragma once

#include "dialogs/widgets/input_dialog.h"

namespace veska {

// The factors of safety of allowable stress design ("Factor of Safety
// (F.S.)"), on side friction and on base capacity.
class TfrmSafetyFactor : public InputDialog {
    Q_OBJECT

  public:
    explicit TfrmSafetyFactor(document::ProjectDocument& document, QWidget* parent = nullptr);

    TDataEdit* DataEdit1() const { return dataEdit1_; }
    TDataEdit* DataEdit2() const { return dataEdit2_; }

  protected:
    void loadFields() override;
    void storeFields() override;

  private:
    TDataEdit* dataEdit1_;
    TDataEdit* dataEdit2_;
};

} // namespace veska
