/*
 * Edits the project title in a dialog. The constructor lays out a prompt label over the title memo
 * and loads the document's title into it; storeFields writes the memo's title back into the
 * project.
 */
#include "dialogs/widgets/title_dialog.h"

#include "dialogs/widgets/title_memo.h"
#include "document/project_document.h"

#include <QLabel>
#include <QVBoxLayout>

namespace veska {

TdlgTitle::TdlgTitle(document::ProjectDocument& document, QWidget* parent)
    : InputDialog(document, parent), titleMemo_(new TTitleMemo(this)) {
    setObjectName(QStringLiteral("dlgTitle"));
    setWindowTitle(QStringLiteral("Project Title"));
    titleMemo_->setObjectName(QStringLiteral("TitleMemo"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Enter line of text for project description:")));
    layout->addWidget(titleMemo_);
    // Loading in the constructor fills the memo before the dialog is first shown.
    loadFields();
}

void TdlgTitle::loadFields() {
    titleMemo_->setTitle(Document().Project().Title);
}

void TdlgTitle::storeFields() {
    // title() gives the text the memo keeps after its own limiting, not the raw widget contents.
    const QString text = titleMemo_->title();
    if (text == Document().Project().Title)
        return;
    Document().Project().Title = text;
    Document().SetModified(true);
}

} // namespace veska
