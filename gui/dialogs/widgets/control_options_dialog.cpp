/*
 * Builds the control options dialog on the shared input dialog: one numeric field for the output
 * increment, two radio buttons for the end bearing in sands, and a line edit with a browse button
 * for the text editor path. The constructor lays out the widgets and loads them last. After that,
 * loadFields and storeFields move values between the widgets and the project or document whenever
 * the base class activates, deactivates or closes the dialog. Browsing only writes the chosen path
 * into the line edit, and the document gets it at the next store.
 */
#include "dialogs/widgets/control_options_dialog.h"

#include "document/project_document.h"
#include "platform/file_dialogs.h"
#include "units/widgets/data_edit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QStyle>
#include <QVBoxLayout>

namespace veska {

namespace {

// Programs carry no extension on this platform: the first filter lists the
// files that may be executed.
const QStringList editorFilters{QStringLiteral("Programs (*)"), QStringLiteral("All Files (*)")};

// The second line of a radio button's text: indented to its text, and a
// click on it checks the button.
class RadioButtonLine : public QLabel {
  public:
    // The indent is the radio indicator's width plus its label spacing, both from the button's own
    // style, so this text starts in the same column as the button's text.
    RadioButtonLine(const QString& text, QRadioButton* button) : QLabel(text), button_(button) {
        const QStyle* style = button->style();
        setIndent(style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
                  style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button));
    }

  protected:
    // Only a left press on an enabled button acts; the label's base handler is not called.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && button_->isEnabled()) {
            button_->setChecked(true);
            // Focus follows the check, so keyboard movement continues from the button as after a
            // click on the button itself.
            button_->setFocus(Qt::MouseFocusReason);
        }
    }

  private:
    QRadioButton* button_;
};

} // namespace

TDlgOptions::TDlgOptions(document::ProjectDocument& document, QWidget* parent)
    : InputDialog(document, parent),
      radioButton1_(
          new QRadioButton(QStringLiteral("Use linear interpolation from zero at ground to "))),
      radioButton2_(new QRadioButton(QStringLiteral("Use maximum values at any depth"))),
      edtWord_(new QLineEdit), btnBrowse_(new QPushButton(QStringLiteral("&Browse..."))) {
    setObjectName(QStringLiteral("DlgOptions"));
    setWindowTitle(QStringLiteral("Control Options"));

    auto* grid = new QGridLayout;
    // Unlike addField's default, editing the increment does not mark the project modified.
    dataEdit1_ = addField(grid, 0,
                          {.name = QStringLiteral("DataEdit1"),
                           .caption = QStringLiteral("Output Increment"),
                           .unitsString = QStringLiteral("L2"),
                           .marksModified = false});
    // The label column takes the spare width, so the fixed-width field sits at the right edge.
    grid->setColumnStretch(0, 1);

    auto* sands = new QGroupBox(QStringLiteral("End Bearing in Sands"));
    radioButton1_->setObjectName(QStringLiteral("RadioButton1"));
    radioButton2_->setObjectName(QStringLiteral("RadioButton2"));
    auto* sandsLayout = new QVBoxLayout(sands);
    sandsLayout->setSpacing(2);
    sandsLayout->addWidget(radioButton1_);
    // The first button's text is split over two widgets, and the second line is clickable through
    // RadioButtonLine.
    sandsLayout->addWidget(
        new RadioButtonLine(QStringLiteral("maximum values at 10 pile diameters."), radioButton1_));
    sandsLayout->addSpacing(4);
    sandsLayout->addWidget(radioButton2_);
    // This runs before loadFields, and the toggled signal keeps it current; with neither button
    // checked, neither takes a tab stop.
    tabToCheckedRadioButton({radioButton1_, radioButton2_});

    edtWord_->setObjectName(QStringLiteral("EdtWord"));
    edtWord_->setPlaceholderText(QStringLiteral("(none: the program's own viewer)"));
    edtWord_->setMinimumWidth(edtWord_->fontMetrics().averageCharWidth() * 48);
    auto* editorLabel = new QLabel(QStringLiteral("&Text Editor:"));
    editorLabel->setBuddy(edtWord_);
    btnBrowse_->setObjectName(QStringLiteral("BtnBrowse"));
    btnBrowse_->setAutoDefault(false);
    connect(btnBrowse_, &QPushButton::clicked, this, &TDlgOptions::browse);
    auto* editorRow = new QHBoxLayout;
    editorRow->addWidget(edtWord_, 1);
    editorRow->addWidget(btnBrowse_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(4);
    layout->addWidget(sands);
    layout->addSpacing(4);
    layout->addWidget(editorLabel);
    layout->addLayout(editorRow);
    loadFields();
}

void TDlgOptions::loadFields() {
    const project::TProgramData& project = Document().Project();
    edtWord_->setText(Document().WordProcessorPath());
    dataEdit1_->setUnits(project.UnitSystem);
    loadValue(dataEdit1_, project.OutputIncrement);
    // SandTip 1 checks the first button and 0 the second; any other value leaves the buttons as
    // they were.
    if (project.SandTip == 1)
        radioButton1_->setChecked(true);
    else if (project.SandTip == 0)
        radioButton2_->setChecked(true);
}

void TDlgOptions::storeFields() {
    project::TProgramData& project = Document().Project();
    // The editor path belongs to the document, not to the project data.
    Document().SetWordProcessorPath(edtWord_->text());
    storeValue(dataEdit1_, project.OutputIncrement);
    // With neither button checked this writes 0, so any other SandTip becomes 0 at the first
    // store.
    project.SandTip = radioButton1_->isChecked() ? 1 : 0;
}

void TDlgOptions::browse() {
    platform::OpenFileRequest request;
    request.title = QStringLiteral("Text Editor");
    request.filters = editorFilters;
    request.programFilter = 0;
    // A bare program name is looked up where the system finds programs.
    QString start = edtWord_->text().trimmed();
    // Text with a slash is used as a path as it stands. A bare name is searched for among the
    // system's programs, and if nothing is found the name is passed unchanged.
    if (!start.isEmpty() && !start.contains(u'/'))
        if (const QString found = QStandardPaths::findExecutable(start); !found.isEmpty())
            start = found;
    request.fileName = start;
    // A cancelled file dialog gives no choice and leaves the text as it was.
    if (const auto choice = platform::fileDialogs().openFileName(request))
        edtWord_->setText(choice->path);
}

} // namespace veska
