#pragma once

#include <QPlainTextEdit>

namespace veska {

// The field of the project title: one line of at most 80 characters,
// wrapped to the field's width. Enter does not start a new line; a pasted
// line break becomes a blank. A longer title read from a file is shown
// whole and can only shrink.
class TTitleMemo : public QPlainTextEdit {
    Q_OBJECT

  public:
    explicit TTitleMemo(QWidget* parent = nullptr);

    // Shows `title`, selected as the memo has the focus (other than by a
    // click), so that a title typed then replaces it.
    void setTitle(const QString& title);
    QString title() const { return shown_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void limitEdit();
    void selectTitle();

    QString shown_;
    bool limiting_ = false;
    // The title set is selected when the memo gets the focus.
    bool selectOnFocus_ = false;
};

} // namespace veska
