#pragma once

#include <QLineEdit>
#include <QPointer>

#include <QLabel>

namespace veska {

class RefusalNotice;

// The entry field of every scalar number in the input dialogs. The user types
// a number or an expression; leaving the field or pressing Enter evaluates it,
// checks it against the bounds and the integer rule, and either shows the
// value or tells the user what is wrong and keeps the focus in the field. The
// associated label shows the caption with the unit of the field's unit system.
class TDataEdit : public QLineEdit {
    Q_OBJECT

  public:
    explicit TDataEdit(QWidget* parent = nullptr);

    bool IntegerOnly() const { return integerOnly_; }
    void setIntegerOnly(bool value);
    QString Caption() const { return caption_; }
    void setCaption(const QString& value);
    QLabel* EditLabel() const { return editLabel_; }
    void setEditLabel(QLabel* label);
    bool Hex() const { return hex_; }
    void setHex(bool value) { hex_ = value; }
    long double MaxVal() const { return maxVal_; }
    void setMaxVal(long double value);
    long double MinVal() const { return minVal_; }
    void setMinVal(long double value);
    // Evaluates the current text; raises the evaluator's errors.
    long double Number() const;
    void setNumber(long double value);
    QString UnitsString() const { return unitsString_; }
    void setUnitsString(const QString& value);
    int Units() const { return units_; }
    void setUnits(int value);

    // While the design of a form is being applied, bounds and values are
    // stored as they come, without limiting one another.
    void setLoading(bool loading) { loading_ = loading; }
    bool isLoading() const { return loading_; }

    // Runs the exit check and tells whether it succeeded. Dialogs call it
    // before they close; a command of the main window that the entry would
    // stop asks for the message to name the field (its label).
    bool validate(bool nameField = false);
    bool isValid() const { return valid_; }
    // The message of a failed check waits to be shown or shows: the entry
    // counts as refused, and is not checked again until it has been told.
    bool refusalPending() const;
    // The label's text without access keys, or the caption.
    QString fieldName() const;

    // The text of `value` as the field shows it.
    QString valueText(long double value) const;

  signals:
    // Emitted whenever the field is left (or Enter is pressed), before the check.
    void exited();
    // The outcome of that check, known before its message is shown.
    void checked(bool valid);

  protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void refreshLabel();
    void exitCheck(bool nameField = false);
    // Tells the user `message` once the event being handled has been
    // handled, with the focus back in the field.
    void refuse(const QString& message, bool nameField, bool error);
    long double limitedToBounds(long double value) const;
    long double integerLimited(long double value) const;
    // The current value, or nothing when the text does not evaluate.
    bool currentValue(long double& value) const;

    bool integerOnly_ = false;
    QString caption_;
    QPointer<QLabel> editLabel_;
    bool hex_ = false;
    long double maxVal_;
    long double minVal_;
    QString unitsString_;
    int units_ = 1;
    bool loading_ = false;
    bool valid_ = false;
    RefusalNotice* notice_;
    QString refusal_; // the message of the last failed check
    bool refusalIsError_ = false;
};

} // namespace veska
