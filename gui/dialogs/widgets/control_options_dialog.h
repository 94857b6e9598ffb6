#pragma once

#include "dialogs/widgets/input_dialog.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace veska {

// The control options ("Control Options"): the output increment, the end
// bearing in sands and the text editor that opens the result files. Its
// changes do not mark the project modified; the editor reaches the user's
// settings when the main window next writes them.
class TDlgOptions : public InputDialog {
    Q_OBJECT

  public:
    explicit TDlgOptions(document::ProjectDocument& document, QWidget* parent = nullptr);

    TDataEdit* DataEdit1() const { return dataEdit1_; }
    QRadioButton* RadioButton1() const { return radioButton1_; }
    QRadioButton* RadioButton2() const { return radioButton2_; }
    QLineEdit* EdtWord() const { return edtWord_; }
    QPushButton* BtnBrowse() const { return btnBrowse_; }

  protected:
    void loadFields() override;
    void storeFields() override;

  private:
    // Lets the user pick the editor program, starting from the text typed.
    void browse();

    TDataEdit* dataEdit1_;
    QRadioButton* radioButton1_;
    QRadioButton* radioButton2_;
    QLineEdit* edtWord_;
    QPushButton* btnBrowse_;
};

} // namespace veska
