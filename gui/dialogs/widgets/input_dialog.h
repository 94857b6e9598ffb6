#pragma once

#include "platform/widgets/committing_window.h"

#include <QPointer>
#include <QWidget>
#include <cfloat>

class QGridLayout;
class QLabel;
class QMdiSubWindow;
class QRadioButton;

namespace veska {

class TDataEdit;

namespace document {
class ProjectDocument;
}

// A modeless input dialog of the main window: a child window with a fixed
// border, a system menu and a minimise box, which moves values between its
// fields and the project.
// - Activation (becoming the active child window, or a unit switch while it
//   is open): the unit-bearing fields take the project's unit system and
//   every field is loaded from the project.
// - Deactivation (another child window becoming active, or a command that
//   commits the active child): when the focused numeric field fails its
//   check, nothing is stored and the dialog stays, or becomes again, the
//   active window with the field's message; else the fields are stored.
// - Close: the same check, refusing to close; else store and close.
class InputDialog : public QWidget, public CommittingWindow {
    Q_OBJECT

  public:
    explicit InputDialog(document::ProjectDocument& document, QWidget* parent = nullptr);

    document::ProjectDocument& Document() const { return *document_; }

    // A command of the main window: a refused entry stops it, and its
    // message names the field.
    bool commitEdits() override { return Deactivate(true); }
    // The three handlers of the contract above; Deactivate tells whether
    // the fields were stored.
    void Activate();
    bool Deactivate(bool forCommand = false);

  protected:
    // The project's values into the fields, with the project's units.
    virtual void loadFields() = 0;
    // The fields' values into the project.
    virtual void storeFields() = 0;

    // A numeric field with its label in row `row` of `grid`. The user's
    // edits of a field that `marksModified` mark the project modified.
    struct FieldSpec {
        QString name = {};
        QString caption = {}; // without the unit
        QString unitsString = {};
        long double maxVal = LDBL_MAX; // no lower limit in any dialog
        QString hint = {};
        bool marksModified = true;
    };
    TDataEdit* addField(QGridLayout* grid, int row, const FieldSpec& spec);
    // Joins a field made elsewhere (a group box) to the checks of the dialog.
    void joinField(TDataEdit* field, bool marksModified);

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // False when the numeric field that has the dialog's focus (or one typed
    // in and not checked since) fails its check or holds a refusal not yet
    // told; the user is told which.
    bool focusedFieldPasses(bool nameField = false);
    void attachToSubWindow();
    void bringBack();

    document::ProjectDocument* document_;
    QPointer<QMdiSubWindow> subWindow_;
    // The control that last had the focus in this dialog (it keeps it when
    // another window becomes active).
    QPointer<QWidget> focused_;
    // Fields typed in since their last check.
    QList<QPointer<TDataEdit>> edited_;
    bool bringingBack_ = false;
    bool closed_ = false;
};

// Tab stops at the checked one of these radio buttons only, as the arrow
// keys move between them.
void tabToCheckedRadioButton(const QList<QRadioButton*>& buttons);

// Shows `value` in `field` from its first digit.
void loadValue(TDataEdit* field, long double value);
// The value of `field` into `target`; a text that does not evaluate leaves
// the target as it is (only the focused field can hold one, and it is
// checked before anything is stored).
void storeValue(const TDataEdit* field, long double& target);

} // namespace veska
