#include "main/widgets/main_form.h"

#include "document/settings_names.h"
#include "main/widgets/program_windows.h"
#include "main/widgets/result_windows.h"
#include "platform/failure_display.h"
#include "platform/settings_store.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QUrl>

namespace veska {

namespace {

// The first local file among dropped data, or empty.
QString droppedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls())
        return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

// Qt puts the modified marker where "[*]" stands; a file title holding
// those characters keeps them by doubling.
QString titleWithMarker(QString caption) {
    caption.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    return caption + QLatin1String("[*]");
}

} // namespace

TMainForm::TMainForm(const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent), area_(new QMdiArea(this)),
      children_(new ChildWindows(*area_, document_)),
      resultWindows_(new ResultWindows(document_, *children_)), arguments_(arguments) {
    setObjectName(QStringLiteral("MainForm"));
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);
    setAcceptDrops(true);
    document_.ReadSettingsAtCreation();

    createFileMenu();
    createEditMenu();
    createDataMenu();
    createComputationMenu();
    createGraphicsMenu();
    createWindowMenu();
    createHelpMenu();
    createToolBar();
    statusBar();

    connect(&document_, &document::ProjectDocument::commitRequested, children_,
            &ChildWindows::commitActive);
    connect(&document_, &document::ProjectDocument::projectAboutToBeReplaced, children_,
            &ChildWindows::closeAll);
    connect(&document_, &document::ProjectDocument::captionChanged, this,
            &TMainForm::updateCaption);
    connect(&document_, &document::ProjectDocument::modifiedChanged, this,
            &QWidget::setWindowModified);
    connect(&document_, &document::ProjectDocument::resultsChanged, this,
            &TMainForm::updateResultButtons);
    // A new project, or a run, also change what the graph items say.
    connect(&document_, &document::ProjectDocument::projectReplaced, this,
            &TMainForm::updateResultButtons);
    connect(&document_, &document::ProjectDocument::recentFilesChanged, this,
            &TMainForm::updateRecentFiles);

    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && now->window() == this && qobject_cast<QMenuBar*>(now) == nullptr)
            editFocus_ = now;
    });

    registerProgramWindows(*this);
    updateCaption();
    updateResultButtons();
    updateRecentFiles();
    updateGraphicsMenu();
    restoreWindowGeometry();
}

TMainForm::~TMainForm() {
    // The focus moves while the windows go, after the members are gone.
    disconnect(focusWatch_);
    // Child windows refer to the document; they go first.
    delete area_;
}

void TMainForm::onCommand(QAction* action, std::function<void()> command) {
    connect(action, &QAction::triggered, this, [this, command = std::move(command)] {
        // A refused entry stops every command: it would run on the value
        // stored before, which the window no longer shows.
        platform::showingFailures([&] {
            if (children_->commitActive())
                command();
        });
    });
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    document_.ReadSettingsAtFirstShow();
    platform::showingFailures([&] { document_.StartWith(arguments_); });
    updateCaption();
    // The elevation view of the start, which no "open" flag tracks.
    children_->showUntracked(ChildWindow::Elevation);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // Ignored until the project is safe: a failure below keeps the program.
    event->ignore();
    platform::showingFailures([&] {
        if (!children_->commitActive() || !document_.QueryClose())
            return;
        document_.UpdateRegistry();
        saveWindowGeometry();
        children_->closeAll();
        if (help_)
            help_->close();
        event->accept();
    });
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
    const QString file = droppedFile(event->mimeData());
    if (file.isEmpty())
        return;
    event->acceptProposedAction();
    platform::showingFailures([&] {
        if (children_->commitActive())
            document_.OpenDroppedFile(file);
    });
}

void TMainForm::updateCaption() {
    setWindowTitle(titleWithMarker(document_.Caption()));
    setWindowModified(document_.IsModified());
}

void TMainForm::restoreWindowGeometry() {
    const platform::SettingsStore store;
    const QByteArray geometry = QByteArray::fromBase64(
        store.readString(document::settings_names::mainWindowGeometry).toLatin1());
    if (!geometry.isEmpty() && restoreGeometry(geometry))
        return;
    // A first start: most of the screen, centred.
    const QRect screen = QGuiApplication::primaryScreen()
                             ? QGuiApplication::primaryScreen()->availableGeometry()
                             : QRect(0, 0, 1024, 768);
    const QSize size(std::min(1100, screen.width() * 9 / 10),
                     std::min(760, screen.height() * 9 / 10));
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, screen));
}

void TMainForm::saveWindowGeometry() {
    platform::SettingsStore store;
    store.writeString(document::settings_names::mainWindowGeometry,
                      QString::fromLatin1(saveGeometry().toBase64()));
    store.sync();
}

} // namespace veska
