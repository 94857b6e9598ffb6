/*
 * Implements a line edit that evaluates its text as an expression through units::evaluate and
 * checks the result against a minimum, a maximum and an integer rule when the field is left or
 * Enter is pressed. A passing value is written back in canonical form. A failing one stores its
 * message and hands it to a RefusalNotice, whose callback reactivates the field's MDI subwindow
 * and returns the focus. While that notice is pending, the exit check reports the field invalid
 * without evaluating again. The bound setters limit each other and pull the current value into
 * range, except while loading_ is set, when values are stored as given.
 */
#include "units/widgets/data_edit.h"

#include "platform/widgets/refusal_notice.h"
#include "units/expression.h"
#include "units/number_text.h"
#include "units/units.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace veska {

namespace {

// Digits formatGeneral uses for every decimal value the field shows or quotes in a refusal
// message.
constexpr int significantDigits = 18;

// Typed over a wholly selected value, these extend it into an expression;
// they cannot begin a number. A minus can: it replaces the selection, as any
// other typing does, and starts a negative number.
bool isExpressionOperator(const QString& typed) {
    // Only one typed character counts, so multi-character input such as pasted or composed text
    // never takes this path.
    return typed.size() == 1 && QStringLiteral("+/*^=%!").contains(typed[0]);
}

// Rounds in the current rounding mode, saturates to the int64 range and prints the
// two's-complement bits as at least four uppercase hex digits after "$": 255.4 gives "$00FF", and
// -1 gives "$FFFFFFFFFFFFFFFF".
QString hexText(long double value) {
    const long double rounded = std::nearbyint(value);
    std::int64_t whole = 0;
    if (rounded >= 9223372036854775807.0L)
        whole = INT64_MAX;
    else if (rounded <= -9223372036854775808.0L)
        whole = INT64_MIN;
    else
        whole = static_cast<std::int64_t>(rounded);
    return QStringLiteral("$") +
           QStringLiteral("%1").arg(static_cast<quint64>(whole), 4, 16, QChar(u'0')).toUpper();
}

} // namespace

// The field starts at "0" with bounds spanning the whole long double range, so nothing is limited
// until bounds are set.
TDataEdit::TDataEdit(QWidget* parent)
    : QLineEdit(QStringLiteral("0"), parent), maxVal_(LDBL_MAX), minVal_(-LDBL_MAX),
      notice_(new RefusalNotice(this)) {}

QString TDataEdit::valueText(long double value) const {
    return hex_ ? hexText(value) : units::formatGeneral(value, significantDigits);
}

long double TDataEdit::Number() const {
    return units::evaluate(text());
}

// Outside loading the value is pulled into the bounds before it is shown; while loading it is
// shown as given.
void TDataEdit::setNumber(long double value) {
    if (!loading_)
        value = limitedToBounds(value);
    setText(valueText(value));
}

long double TDataEdit::limitedToBounds(long double value) const {
    if (value < minVal_)
        return minVal_;
    if (value > maxVal_)
        return maxVal_;
    return value;
}

// Applied to bounds only when integerOnly_ is set, keeping them within the 32-bit int range.
long double TDataEdit::integerLimited(long double value) const {
    const long double lowest = -2147483648.0L;
    const long double highest = 2147483647.0L;
    return value < lowest ? lowest : value > highest ? highest : value;
}

bool TDataEdit::currentValue(long double& value) const {
    try {
        value = Number();
        return true;
    } catch (const std::exception&) {
        return false; // the exit check reports the entry when the field is left
    }
}

void TDataEdit::setMinVal(long double value) {
    if (loading_) {
        minVal_ = value;
        return;
    }
    // A minimum above the maximum is lowered to it, so the bounds never cross outside loading;
    // text that does not evaluate is left for the exit check.
    if (value > maxVal_)
        value = maxVal_;
    if (integerOnly_)
        value = integerLimited(value);
    minVal_ = value;
    long double current = 0;
    if (currentValue(current) && current < minVal_)
        setNumber(minVal_);
}

void TDataEdit::setMaxVal(long double value) {
    if (loading_) {
        maxVal_ = value;
        return;
    }
    if (value < minVal_)
        value = minVal_;
    if (integerOnly_)
        value = integerLimited(value);
    maxVal_ = value;
    long double current = 0;
    if (currentValue(current) && current > maxVal_)
        setNumber(maxVal_);
}

void TDataEdit::setIntegerOnly(bool value) {
    integerOnly_ = value;
    // Both bounds pass through their setters again: from the default range the maximum becomes
    // 2147483647, and then the minimum becomes -2147483648.
    if (value && !loading_) {
        setMaxVal(maxVal_);
        setMinVal(minVal_);
    }
}

void TDataEdit::setCaption(const QString& value) {
    caption_ = value;
    refreshLabel();
}

void TDataEdit::setEditLabel(QLabel* label) {
    editLabel_ = label;
    refreshLabel();
}

void TDataEdit::setUnitsString(const QString& value) {
    unitsString_ = value;
    refreshLabel();
}

void TDataEdit::setUnits(int value) {
    units_ = units::clampUnitSystem(value);
    refreshLabel();
}

// Without a label nothing happens; with a unit string the label reads the caption followed by the
// field unit label in parentheses.
void TDataEdit::refreshLabel() {
    if (!editLabel_)
        return;
    editLabel_->setEnabled(isEnabled());
    if (unitsString_.isEmpty())
        editLabel_->setText(caption_);
    else
        editLabel_->setText(caption_ + QStringLiteral(" (") +
                            units::fieldUnitLabel(unitsString_, units_) + QStringLiteral(")"));
}

bool TDataEdit::validate(bool nameField) {
    exitCheck(nameField);
    return valid_;
}

bool TDataEdit::refusalPending() const {
    return notice_->pending();
}

QString TDataEdit::fieldName() const {
    QString name = editLabel_ ? editLabel_->text() : caption_;
    // "&&" shows one "&"; a single one marks the access key.
    name.replace(QLatin1String("&&"), QChar(0x1));
    // With "&Load && Cap" the doubled pair survives as the placeholder while the access-key marker
    // goes, giving "Load & Cap".
    name.remove(u'&');
    name.replace(QChar(0x1), u'&');
    return name.simplified();
}

void TDataEdit::refuse(const QString& message, bool nameField, bool error) {
    // Kept so that a pending refusal can be told again later, with the field's name, by exitCheck.
    refusal_ = message;
    refusalIsError_ = error;
    const QString name = fieldName();
    notice_->tell(
        nameField && !name.isEmpty() ? name + QStringLiteral(":\r") + message : message,
        [this] {
            // A field that has been hidden in the meantime does not take the focus back.
            if (!isVisible())
                return;
            // The field's child window becomes the active one again.
            for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget())
                if (auto* frame = qobject_cast<QMdiSubWindow*>(w)) {
                    if (QMdiArea* area = frame->mdiArea();
                        area != nullptr && area->activeSubWindow() != frame)
                        area->setActiveSubWindow(frame);
                    break;
                }
            setFocus(Qt::OtherFocusReason);
        },
        error);
}

void TDataEdit::exitCheck(bool nameField) {
    // A refusal not yet told stands: the entry is not checked again (the
    // check could pass on the bound it put in the field before the user
    // learnt why), and a command may still have it name the field.
    if (notice_->pending()) {
        valid_ = false;
        // The stored refusal is told again only when the field's name is asked for and the notice
        // is not already on screen.
        if (nameField && !notice_->showing())
            refuse(refusal_, true, refusalIsError_);
        return;
    }
    // Cleared before exited is emitted, so its slots see the field invalid until the check is
    // done.
    valid_ = false;
    emit exited();
    QString message;
    try {
        const long double value = units::evaluate(text());
        // The integer rule comes before the bounds: 2.5 in an integer field is refused and its
        // text is left as typed.
        if (integerOnly_ && value != std::trunc(value)) {
            message = QStringLiteral("Entry must be an integer.");
        } else if (value < minVal_) {
            // The text becomes the bound before the message is told: with minimum 1, an entry of
            // -3 shows "1" and a refusal citing 1.
            setNumber(minVal_);
            message =
                QStringLiteral("Entry must be greater than or equal to ") + valueText(minVal_);
        } else if (!(value <= maxVal_)) {
            setNumber(maxVal_);
            message = QStringLiteral("Entry must be less than or equal to ") + valueText(maxVal_);
        } else {
            // The text is rewritten in canonical form, so "2*3" becomes "6".
            setText(valueText(value));
            valid_ = true;
        }
    } catch (const units::EAssignError& error) {
        message = integerOnly_ ? QStringLiteral("Entry must be a valid integer.") : error.message();
    } catch (const units::EMathError& error) {
        // Math errors are told at once as errors and skip the common tail, but they still report
        // the outcome first.
        emit checked(false);
        refuse(error.message(), nameField, true);
        return;
    }
    // Emitted before refuse, so listeners learn the outcome before the message is shown.
    emit checked(valid_);
    if (!valid_)
        refuse(message, nameField, false);
}

void TDataEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Switching to another program or opening a menu (also from the keyboard,
    // when the menu bar takes the focus) does not leave the field.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
        reason != Qt::MenuBarFocusReason)
        exitCheck();
}

void TDataEdit::keyPressEvent(QKeyEvent* event) {
    // After the check everything is selected, so the next keystroke replaces the value or, with an
    // operator, extends it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        exitCheck();
        selectAll();
        event->accept();
        return;
    }
    if (isExpressionOperator(event->text()) && hasSelectedText() && selectedText() == text())
        end(false);
    QLineEdit::keyPressEvent(event);
}

void TDataEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    // The label's enabled state follows the field's.
    if (event->type() == QEvent::EnabledChange)
        refreshLabel();
}

} // namespace veska
