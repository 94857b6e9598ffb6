#pragma once

#include "dialogs/widgets/input_dialog.h"

#include <array>

class QLabel;

namespace veska {

class ShaftSketch;

// The drilled-shaft properties ("Drilled-Shaft Properties"): the sketch at
// the left, the seven shaft values with their notes, and the advice on
// exclusion zones and bells below.
class TfrmShaftpeneta : public InputDialog {
    Q_OBJECT

  public:
    explicit TfrmShaftpeneta(document::ProjectDocument& document, QWidget* parent = nullptr);

    // DataEdit1 ... DataEdit7 in tab order: minimum and maximum diameter,
    // ratio Bb/B, bell angle, upper and lower exclusion length, modulus.
    TDataEdit* DataEdit(int number) const { return fields_[std::size_t(number - 1)]; }
    ShaftSketch* Sketch() const { return sketch_; }
    QLabel* Notes() const { return notes_; }

  protected:
    void loadFields() override;
    void storeFields() override;

  private:
    std::array<TDataEdit*, 7> fields_{};
    ShaftSketch* sketch_;
    QLabel* notes_;
};

} // namespace veska
