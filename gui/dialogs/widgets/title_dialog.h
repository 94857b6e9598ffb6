#pragma once

#include "dialogs/widgets/input_dialog.h"

namespace veska {

class TTitleMemo;

// The project title ("Project Title"). It stores without checks, and marks
// the project modified when it stores a changed title, not while typing.
class TdlgTitle : public InputDialog {
    Q_OBJECT

  public:
    explicit TdlgTitle(document::ProjectDocument& document, QWidget* parent = nullptr);

    TTitleMemo* TitleMemo() const { return titleMemo_; }

  protected:
    void loadFields() override;
    void storeFields() override;

  private:
    TTitleMemo* titleMemo_;
};

} // namespace veska
