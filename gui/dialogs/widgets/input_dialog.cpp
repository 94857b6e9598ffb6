#include "dialogs/widgets/input_dialog.h"

#include "document/project_document.h"
#include "units/widgets/data_edit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTimer>
#include <memory>

namespace veska {

namespace {

const QString activationTrackerName = QStringLiteral("InputDialogActivation");

InputDialog* dialogOf(QMdiSubWindow* window) {
    return window ? qobject_cast<InputDialog*>(window->widget()) : nullptr;
}

// One tracker per document area sees every change of the active child
// window and runs the handlers in a fixed order: the window that loses the
// activation stores its fields before the one that gains it loads its own,
// so a value entered in one dialog shows in the next.
void trackActivation(QMdiArea& area) {
    if (area.findChild<QObject*>(activationTrackerName, Qt::FindDirectChildrenOnly))
        return;
    auto* tracker = new QObject(&area);
    tracker->setObjectName(activationTrackerName);
    auto current = std::make_shared<QPointer<QMdiSubWindow>>();
    QObject::connect(&area, &QMdiArea::subWindowActivated, tracker,
                     [current](QMdiSubWindow* window) {
                         const QPointer<QMdiSubWindow> previous = *current;
                         if (previous == window)
                             return;
                         *current = window;
                         if (InputDialog* dialog = dialogOf(previous))
                             dialog->Deactivate();
                         if (InputDialog* dialog = dialogOf(window))
                             dialog->Activate();
                     });
}

} // namespace

InputDialog::InputDialog(document::ProjectDocument& document, QWidget* parent)
    : QWidget(parent), document_(&document) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && isAncestorOf(now))
            focused_ = now;
    });
    connect(&document, &document::ProjectDocument::unitsChanged, this, [this] { loadFields(); });
    // A dialog that refused to close when the project was replaced shows the
    // new project, so nothing of the old one is stored into it.
    connect(&document, &document::ProjectDocument::projectReplaced, this, [this] { loadFields(); });
}

TDataEdit* InputDialog::addField(QGridLayout* grid, int row, const FieldSpec& spec) {
    auto* label = new QLabel(this);
    auto* field = new TDataEdit(this);
    field->setObjectName(spec.name);
    field->setCaption(spec.caption);
    field->setUnitsString(spec.unitsString);
    field->setEditLabel(label);
    field->setMaxVal(spec.maxVal);
    field->setToolTip(spec.hint);
    label->setBuddy(field);
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    joinField(field, spec.marksModified);
    return field;
}

void InputDialog::joinField(TDataEdit* field, bool marksModified) {
    // Room for a value of 18 significant digits with its point.
    const QFontMetrics metrics(field->font());
    field->setFixedWidth(metrics.horizontalAdvance(QString(20, u'0')) + 12);
    connect(field, &QLineEdit::textEdited, this, [this, field, marksModified] {
        if (!edited_.contains(field))
            edited_.append(field);
        if (marksModified)
            document_->SetModified(true);
    });
    connect(field, &TDataEdit::exited, this, [this, field] { edited_.removeAll(field); });
}

void tabToCheckedRadioButton(const QList<QRadioButton*>& buttons) {
    const auto follow = [buttons] {
        for (QRadioButton* button : buttons)
            button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    for (QRadioButton* button : buttons)
        QObject::connect(button, &QRadioButton::toggled, button, follow);
    follow();
}

void loadValue(TDataEdit* field, long double value) {
    field->setNumber(value);
    field->setCursorPosition(0);
}

void storeValue(const TDataEdit* field, long double& target) {
    try {
        target = field->Number();
    } catch (const std::exception&) {
        // left as it was
    }
}

bool InputDialog::focusedFieldPasses(bool nameField) {
    QList<TDataEdit*> fields;
    if (auto* focused = qobject_cast<TDataEdit*>(focused_.data()))
        fields.append(focused);
    for (const QPointer<TDataEdit>& field : edited_)
        if (field && !fields.contains(field.data()))
            fields.append(field.data());
    for (TDataEdit* field : fields) {
        if (!field->isEnabled())
            continue;
        // Its refusal has not been told yet: it stands.
        if (field->refusalPending())
            return false;
        // Left with an accepted value: nothing to check again.
        if (!edited_.contains(field) && field->isValid())
            continue;
        if (!field->validate(nameField))
            return false;
    }
    return true;
}

void InputDialog::Activate() {
    if (bringingBack_) {
        // Back after a refused deactivation: the entries stay as typed.
        bringingBack_ = false;
        return;
    }
    loadFields();
}

bool InputDialog::Deactivate(bool forCommand) {
    if (closed_)
        return true;
    if (!focusedFieldPasses(forCommand)) {
        bringBack();
        return false;
    }
    storeFields();
    document_->RefreshModified();
    return true;
}

void InputDialog::bringBack() {
    QMdiArea* area = subWindow_ ? subWindow_->mdiArea() : nullptr;
    if (!area || area->activeSubWindow() == subWindow_)
        return;
    bringingBack_ = true;
    QTimer::singleShot(0, this, [this, area] {
        if (subWindow_) {
            if (subWindow_->isMinimized())
                subWindow_->showNormal();
            area->setActiveSubWindow(subWindow_);
            subWindow_->raise();
            if (focused_)
                focused_->setFocus(Qt::OtherFocusReason);
        }
        bringingBack_ = false;
    });
}

void InputDialog::closeEvent(QCloseEvent* event) {
    if (!closed_ && !focusedFieldPasses()) {
        event->ignore();
        return;
    }
    if (!closed_) {
        storeFields();
        document_->RefreshModified();
    }
    closed_ = true;
    event->accept();
}

bool InputDialog::event(QEvent* event) {
    // Ctrl+F4 closes the active child window, as in every document area,
    // and so does the desktop's own key for closing a document. The dialog
    // takes the key before any shortcut of its window frame does.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Close) ||
            key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_F4)) {
            event->accept();
            if (event->type() == QEvent::KeyPress && subWindow_)
                subWindow_->close();
            return true;
        }
    }
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)
        attachToSubWindow();
    return handled;
}

void InputDialog::attachToSubWindow() {
    auto* window = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!window || window == subWindow_)
        return;
    subWindow_ = window;
    // A fixed single border with the system menu and the minimise box.
    window->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    if (layout())
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    if (QLayout* frame = window->layout())
        frame->setSizeConstraint(QLayout::SetFixedSize);
    if (QMdiArea* area = window->mdiArea())
        trackActivation(*area);
}

} // namespace veska
