#include "main_form_fixture_test.h"
#include "platform/widgets/answering_message_boxes.h"

#include "project/program_data.h"
#include "tables/program_tables.h"
#include "units/widgets/data_edit.h"
#include "views/side_view_model.h"
#include "views/widgets/side_view.h"

#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>

namespace main_form_fixture {

namespace {

using veska::ChildWindow;
using veska::TDlgSideView;
namespace lc = veska::tables::layer_column;

// A belled 3 ft shaft, 45 ft long, in sand, clay, gravelly sand and shale
// down to 60 ft.
const QString belledProject = QStringLiteral(VESKA_SOURCE_DIR "/examples/belled_shaft_en.vkd");

class SideViewWindowTest : public MainFormTest {
  protected:
    // The elevation views, the topmost first.
    QList<TDlgSideView*> views() const {
        QList<TDlgSideView*> found;
        for (QMdiSubWindow* window : form->Children().windows())
            if (auto* view = qobject_cast<TDlgSideView*>(window->widget()))
                found << view;
        return found;
    }
    static QMdiSubWindow* subWindow(TDlgSideView* view) {
        return qobject_cast<QMdiSubWindow*>(view->parentWidget());
    }
    // Lets the views catch up with the project's change signals.
    static void settle() {
        QCoreApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Starts with the belled project and returns the view of the start.
    TDlgSideView* startWithBelledShaft() {
        start({belledProject});
        settle();
        return views().value(0);
    }
};

TEST_F(SideViewWindowTest, AViewAtTheStartAndTheViewCommandShowsAnother) {
    TDlgSideView* first = startWithBelledShaft();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(views().size(), 1);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Elevation View"));
    EXPECT_EQ(first->GeometryLabel()->text(), QStringLiteral("Pile Geometry"));
    EXPECT_EQ(first->PrintButton()->text(), QStringLiteral("Print"));
    // The label stands at the top right, the button at the bottom right.
    EXPECT_GT(first->GeometryLabel()->x(), first->width() / 2);
    EXPECT_LT(first->GeometryLabel()->y(), first->height() / 4);
    EXPECT_GT(first->PrintButton()->x(), first->width() / 2);
    EXPECT_GT(first->PrintButton()->y(), first->height() * 3 / 4);
    // The view of the start is not the one the command tracks.
    EXPECT_FALSE(form->Children().isOpen(ChildWindow::Elevation));

    // Alt+C, V as the user types it.
    press(Qt::Key_C, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_V);
    settle();
    ASSERT_EQ(views().size(), 2);
    EXPECT_TRUE(form->Children().isOpen(ChildWindow::Elevation));
    TDlgSideView* tracked = views()[0];
    EXPECT_NE(tracked, first);
    EXPECT_EQ(tracked->Model().Shapes().size(), 2u);
    // Again, and by the tool button: brought to the front, not made again.
    actions().viewElevation->trigger();
    actions().buttons[6]->trigger();
    EXPECT_EQ(views().size(), 2);

    // Closing the tracked view clears its flag; the view of the start stays.
    subWindow(tracked)->close();
    settle();
    EXPECT_FALSE(form->Children().isOpen(ChildWindow::Elevation));
    EXPECT_EQ(views(), QList<TDlgSideView*>{first});
}

TEST_F(SideViewWindowTest, TheViewFollowsTheProject) {
    TDlgSideView* view = startWithBelledShaft();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Model().Layers().size(), 4u);
    EXPECT_EQ(view->Model().GroundOffset(), 6);

    // The layer table changes.
    document().Tables().D().Cell(lc::depth, 3).SetFloat(80);
    settle();
    EXPECT_EQ(view->Model().LastLayerBottom(), 80);
    document().Tables().D().DeleteRowGroup(3);
    settle();
    EXPECT_EQ(view->Model().Layers().size(), 3u);

    // The units switch.
    actions().si->trigger();
    settle();
    EXPECT_NEAR(view->Model().GroundOffset(), 6 * 0.3048, 1e-9);
    EXPECT_NEAR(static_cast<double>(view->Model().LastLayerBottom()), 36 * 0.3048, 1e-9);

    // A value stored without any signal is read when the view becomes active.
    actions().viewElevation->trigger();
    settle();
    document().Project().MinDiameter = 1;
    EXPECT_NEAR(view->Model().GroundOffset(), 6 * 0.3048, 1e-9);
    form->MdiArea().setActiveSubWindow(subWindow(view));
    settle();
    EXPECT_EQ(view->Model().GroundOffset(), 2);

    // Another project closes the child windows; the view shown next draws it.
    boxes.answers = {Answer::No};
    press(Qt::Key_N);
    settle();
    EXPECT_TRUE(views().isEmpty());
    actions().viewElevation->trigger();
    settle();
    ASSERT_EQ(views().size(), 1);
    EXPECT_EQ(views()[0]->Model().Layers().size(), 1u);
    EXPECT_EQ(views()[0]->Model().GroundOffset(), 0);
}

// The read-out at the window's foot counts from the ground line, in feet
// and in metres; the window keeps its name.
TEST_F(SideViewWindowTest, ReadOutShowsTheDepthBelowTheGroundLine) {
    TDlgSideView* view = startWithBelledShaft();
    ASSERT_NE(view, nullptr);
    const veska::views::SideViewModel& model = view->Model();
    const auto readOut = [&](double depth, const char* unit) {
        const int y = model.WindowY(depth + model.GroundOffset());
        QTest::mouseMove(view, QPoint(20, y));
        const QString text = view->ReadOut()->text();
        EXPECT_TRUE(text.startsWith(QStringLiteral("Depth: "))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QLatin1String(unit))) << text.toStdString();
        // Within the depth of a pixel and the one decimal shown.
        EXPECT_NEAR(text.mid(7).section(u' ', 0, 0).toDouble(), depth,
                    model.CurrentBox().height() / view->height() + 0.05)
            << text.toStdString();
    };
    readOut(0, "ft");
    readOut(45, "ft"); // the tip
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Elevation View"));
    EXPECT_EQ(subWindow(view)->windowTitle(), QStringLiteral("Elevation View"));
    EXPECT_GT(view->ReadOut()->y(), view->height() / 2);

    actions().si->trigger();
    settle();
    readOut(0, "m");
    readOut(45 * 0.3048, "m");

    // While the size is unusable the read-out is off.
    const QString shown = view->ReadOut()->text();
    QResizeEvent flat(QSize(view->width(), 0), view->size());
    QApplication::sendEvent(view, &flat);
    EXPECT_TRUE(model.Unusable());
    QTest::mouseMove(view, QPoint(20, 100));
    EXPECT_EQ(view->ReadOut()->text(), shown);
}

// A value a dialog stores shows at once: the dialog stores it when another
// child window becomes active, which redraws the view.
TEST_F(SideViewWindowTest, ALengthTypedInItsDialogRedrawsTheView) {
    TDlgSideView* view = startWithBelledShaft();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Model().Facts().length, 45);
    actions().specifyShaftLength->trigger();
    settle();
    auto* field = form->MdiArea().findChild<veska::TDataEdit*>(QStringLiteral("DataEdit1"));
    ASSERT_NE(field, nullptr);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("40"));
    form->MdiArea().setActiveSubWindow(subWindow(view));
    settle();
    EXPECT_EQ(document().Project().ShaftLength, 40);
    EXPECT_EQ(view->Model().Facts().length, 40);
    // The same when the dialog stays in front and another window is chosen.
    form->Children().show(ChildWindow::ShaftLength);
    settle();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("30"));
    form->Children().show(ChildWindow::Title);
    settle();
    EXPECT_EQ(view->Model().Facts().length, 30);
}

TEST_F(SideViewWindowTest, PrintWithoutAPrinterWritesOneLandscapePdfPage) {
    TDlgSideView* view = startWithBelledShaft();
    ASSERT_NE(view, nullptr);
    view->setPrinterPresent([] { return false; });

    // Cancelled: nothing happens.
    view->PrintButton()->click();
    ASSERT_EQ(dialogs.saveRequests.size(), 1);
    EXPECT_EQ(dialogs.saveRequests[0].filters, QStringList{"PDF Document (*.pdf)"});
    EXPECT_TRUE(dialogs.saveRequests[0].fileName.endsWith(QStringLiteral("belled_shaft_en.pdf")));
    EXPECT_TRUE(boxes.shown.isEmpty());

    const QString file = path(QStringLiteral("profile.pdf"));
    dialogs.saveAnswers.append(file);
    view->PrintButton()->click();
    const QString pdf = QString::fromLatin1(readBytes(file));
    ASSERT_TRUE(pdf.startsWith(QStringLiteral("%PDF")));
    EXPECT_EQ(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 1);
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)"))
            .match(pdf);
    ASSERT_TRUE(box.hasMatch());
    EXPECT_GT(box.captured(1).toDouble(), box.captured(2).toDouble());
    EXPECT_TRUE(boxes.shown.isEmpty());

    // A folder that is not there: the platform's text, and no file.
    const QString lost = path(QStringLiteral("gone/profile.pdf"));
    dialogs.saveAnswers.append(lost);
    view->Print();
    EXPECT_EQ(boxes.shown.size(), 1);
    EXPECT_FALSE(QFile::exists(lost));
}

TEST_F(SideViewWindowTest, SaveToDiskWritesThePictureOfTheView) {
    TDlgSideView* view = startWithBelledShaft();
    ASSERT_NE(view, nullptr);
    const QString file = path(QStringLiteral("profile.png"));
    dialogs.saveAnswers.append(file);
    view->SaveToDisk();
    ASSERT_EQ(dialogs.saveRequests.size(), 1);
    EXPECT_EQ(dialogs.saveRequests[0].filters, QStringList{"PNG Picture (*.png)"});
    const QImage picture(file);
    EXPECT_EQ(picture.size(), view->size());
    // Light whatever the theme: the background is white.
    EXPECT_EQ(picture.pixel(1, 1), qRgb(255, 255, 255));
}

TEST_F(SideViewWindowTest, AnArithmeticFaultShowsItsTextAndClosesTheView) {
    TDlgSideView* view = startWithBelledShaft();
    ASSERT_NE(view, nullptr);
    document().Project().MinDiameter = 1e400L;
    view->Rebuild();
    settle();
    EXPECT_EQ(boxes.texts(), QStringList{"Invalid floating point operation"});
    EXPECT_TRUE(views().isEmpty());
}

TEST_F(SideViewWindowTest, AViewThatCannotDrawTheProjectClosesAfterItWasShown) {
    // A real modal box: its event loop runs while the view is being shown.
    veska::platform::AnsweringMessageBoxes modalBoxes;
    const veska::platform::ScopedMessageBoxes installedModalBoxes{modalBoxes};
    TDlgSideView* view = startWithBelledShaft();
    ASSERT_NE(view, nullptr);
    document().Project().MinDiameter = 1e400L;
    actions().viewElevation->trigger();
    settle();
    settle();
    ASSERT_FALSE(modalBoxes.texts().isEmpty());
    for (const QString& text : modalBoxes.texts())
        EXPECT_EQ(text, QStringLiteral("Invalid floating point operation"));
    EXPECT_TRUE(views().isEmpty()) << "each view closed as it became active";
    EXPECT_TRUE(form->isVisible());
}

// A message box in whose event loop the project changes again, as the
// activations around a modal box make the view read it again.
class ReadAgainBoxes : public veska::platform::RecordingMessageBoxes {
  public:
    explicit ReadAgainBoxes(ProjectDocument& document) : document_(&document) {}
    void message(veska::platform::Severity severity, const QString& text) override {
        RecordingMessageBoxes::message(severity, text);
        if (++depth_ > 3)
            return;
        document_->SetModified(!document_->IsModified());
        QCoreApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        --depth_;
    }

  private:
    ProjectDocument* document_;
    int depth_ = 0;
};

TEST_F(SideViewWindowTest, AViewClosedWhileItsMessageShowsIsNotClosedAgain) {
    TDlgSideView* view = startWithBelledShaft();
    ASSERT_NE(view, nullptr);
    ReadAgainBoxes readAgain(document());
    const veska::platform::ScopedMessageBoxes installed{readAgain};
    // Marked modified before the value changes: a changed value counts as a
    // modification by itself.
    const bool modified = document().IsModified();
    document().Project().MinDiameter = 1e400L;
    document().SetModified(!modified);
    settle();
    settle();
    EXPECT_FALSE(readAgain.texts().isEmpty());
    EXPECT_TRUE(views().isEmpty());
    EXPECT_TRUE(form->isVisible());
}

} // namespace

} // namespace main_form_fixture
