/*
 * Implements the drilled-shaft properties dialog: a sketch on the left, seven numeric fields with
 * notes on the right, and fixed advice text below. The fields sit in one array whose order matches
 * the value lists in loadFields and storeFields, so the i-th field reads and writes the i-th
 * project member. Adding or reordering a field therefore means changing the specs and both value
 * lists together. Notes take their own grid rows, so the row counter runs apart from the field
 * index.
 */
#include "dialogs/widgets/shaft_properties_dialog.h"

#include "dialogs/widgets/shaft_sketch.h"
#include "document/project_document.h"
#include "units/widgets/data_edit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace veska {

namespace {

// The advice below the fields, line by line as it stands.
const char* const adviceLines[] = {
    "Shaft diameter, B, is automatically incremented in 6-inch or 0.15 m increments between the "
    "specified minimum ",
    "and maximum diameters.",
    "",
    "For shafts in cohesive soils, the upper exclusion zone, Lue, is used to eliminate side "
    "resistance lost due to ",
    "desiccation cracking and the lower exclusion zone, Lle, is used to account for side "
    "resistance lost due to horizontal ",
    "stress loss under loading.  ",
    "",
    "For shafts in cohesive soils, a lower exclusion zone for side resistance is usually not "
    "recommended for uplift loading. ",
    "",
    "No exclusion zones are recommended for shafts in cohesionless soils.",
    "",
    "Bells should not be specified for shafts in cohesionless soils or rock.",
};

// Joins the pieces with newlines. Empty entries become blank lines between paragraphs, and the
// trailing spaces of some pieces stay in the text.
QString adviceText() {
    QStringList lines;
    for (const char* line : adviceLines)
        lines.append(QString::fromLatin1(line));
    return lines.join(u'\n');
}

// A note under the field of the row above it.
QLabel* fieldNote(const char* text) {
    auto* note = new QLabel(QString::fromLatin1(text));
    // Right alignment puts the note under the field column, although the note spans both columns.
    note->setAlignment(Qt::AlignRight | Qt::AlignTop);
    return note;
}

} // namespace

TfrmShaftpeneta::TfrmShaftpeneta(document::ProjectDocument& document, QWidget* parent)
    : InputDialog(document, parent), sketch_(new ShaftSketch(this)), notes_(new QLabel(this)) {
    setObjectName(QStringLiteral("frmShaftpeneta"));
    setWindowTitle(QStringLiteral("Drilled-Shaft Properties"));

    auto* grid = new QGridLayout;
    grid->setColumnStretch(0, 1);
    // Specs without maxVal keep LDBL_MAX. DataEdit3 alone has no units string.
    const FieldSpec specs[] = {
        {.name = QStringLiteral("DataEdit1"),
         .caption = QStringLiteral("Minimum Shaft Diameter, B, to be Considered"),
         .unitsString = QStringLiteral("L2"),
         .maxVal = 30,
         .hint = QStringLiteral("Practical minimum value is 2 ft or 0.6 m")},
        {.name = QStringLiteral("DataEdit2"),
         .caption = QStringLiteral("Maximum Shaft Diameter, B, to be Considered"),
         .unitsString = QStringLiteral("L2"),
         .maxVal = 30,
         .hint = QStringLiteral("Practical maximum is 12 ft or 3.6 m")},
        {.name = QStringLiteral("DataEdit3"),
         .caption = QStringLiteral("&Ratio of Base Diameter to Shaft Diameter,  Bb/B"),
         .maxVal = 10,
         .hint = QStringLiteral("Usual value for belled shafts is 3")},
        {.name = QStringLiteral("DataEdit4"),
         .caption = QStringLiteral("&Angle of Bell with Respect to Vertical,  Ang "),
         .unitsString = QStringLiteral("deg"),
         .maxVal = 90,
         .hint = QStringLiteral("Usual value for belled shafts is 45 degrees")},
        {.name = QStringLiteral("DataEdit5"),
         .caption = QStringLiteral("Length of &Upper Exclusion Zone without Skin Friction, Lue"),
         .unitsString = QStringLiteral("L2")},
        {.name = QStringLiteral("DataEdit6"),
         .caption = QStringLiteral("Length of Bottom Portion of Shaft without Skin Friction, Lle"),
         .unitsString = QStringLiteral("L2"),
         .maxVal = 100,
         .hint =
             QStringLiteral("From top of bell for belled shafts or from base for straight shafts")},
        {.name = QStringLiteral("DataEdit7"),
         .caption = QStringLiteral("&Modulus of Elasticity of Drilled Shaft "),
         .unitsString = QStringLiteral("F/L\u00b2"),
         .maxVal = 300000000},
    };
    int row = 0;
    // The loop bound comes from fields_, so specs must hold at least that many entries.
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        fields_[i] = addField(grid, row++, specs[i]);
        // Worked rows: fields 0 and 1 take rows 0 and 1, with a note in row 2. Field 2 takes row 3
        // with a note in row 4, and field 3 takes row 5 with a note in row 6. Fields 4 to 6 take
        // rows 7 to 9, and row ends at 10.
        if (i == 1)
            grid->addWidget(fieldNote("(Enter 0 if same as minimum)"), row++, 0, 1, 2);
        if (i == 2 || i == 3)
            grid->addWidget(fieldNote("(Enter 0 for straight shaft)"), row++, 0, 1, 2);
    }
    // The empty stretching row below the last field keeps the fields at the top when the row is
    // taller than they are.
    grid->setRowStretch(row, 1);

    notes_->setObjectName(QStringLiteral("Memo1"));
    notes_->setText(adviceText());
    // Plain text, so the advice is never read as rich text.
    notes_->setTextFormat(Qt::PlainText);
    notes_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The text can be selected with the mouse, but the label stays out of the tab order.
    notes_->setFocusPolicy(Qt::NoFocus);

    auto* top = new QHBoxLayout;
    top->addWidget(sketch_, 0, Qt::AlignTop);
    top->addSpacing(8);
    top->addLayout(grid, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(6);
    layout->addWidget(notes_);
    loadFields();
}

void TfrmShaftpeneta::loadFields() {
    const project::TProgramData& project = Document().Project();
    const long double values[] = {
        project.MinDiameter,  project.MaxDiameter,     project.BaseRatio,   project.BellAngle,
        project.TopExclusion, project.BottomExclusion, project.ShaftModulus};
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        // Only fields with a units string follow the unit system; here that leaves out just the
        // ratio field.
        if (!fields_[i]->UnitsString().isEmpty())
            fields_[i]->setUnits(project.UnitSystem);
        loadValue(fields_[i], values[i]);
    }
}

void TfrmShaftpeneta::storeFields() {
    project::TProgramData& project = Document().Project();
    // The pointers follow the same order as the values in loadFields. A field whose text does not
    // evaluate leaves its member unchanged.
    long double* values[] = {&project.MinDiameter, &project.MaxDiameter,  &project.BaseRatio,
                             &project.BellAngle,   &project.TopExclusion, &project.BottomExclusion,
                             &project.ShaftModulus};
    for (std::size_t i = 0; i < fields_.size(); ++i)
        storeValue(fields_[i], *values[i]);
}

} // namespace veska
