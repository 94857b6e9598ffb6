#pragma once

#include "dialogs/widgets/input_dialog.h"

namespace veska {

// The depth of the water table ("Water Table").
class TfrmWaterDepth : public InputDialog {
    Q_OBJECT

  public:
    explicit TfrmWaterDepth(document::ProjectDocument& document, QWidget* parent = nullptr);

    TDataEdit* DataEdit1() const { return dataEdit1_; }

  protected:
    void loadFields() override;
    void storeFields() override;

  private:
    TDataEdit* dataEdit1_;
};

} // namespace veska
