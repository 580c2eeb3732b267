// The window's zoom on the real window: the steps a screen allows, Ctrl+plus, Ctrl+minus and
// Ctrl+0, the zoom kept across a restart, 100 % pixel for pixel the window as built, every text
// whole at 100 %, 150 % and the largest zoom in all six languages, and the board answering the
// mouse where it is shown. These run on an offscreen screen of 1920 x 1080 (big_screen.json).
#include "ui/window/window_zoom.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include "window_fixture.h"

namespace vantrel::testing {
namespace {

TEST(WindowZoomSteps, RunFromHundredToTheLargestThatFits) {
    const QSize design(769, 587);
    const struct {
        QSize frame, available;
        std::vector<int> steps;
    } cases[] = {
        {{0, 0}, {1280, 800}, {100, 125, 136}},
        {{0, 30}, {1280, 800}, {100, 125, 131}},
        {{0, 0}, {1920, 1080}, {100, 125, 150, 175, 183}},
        {{0, 0}, {2560, 1440}, {100, 125, 150, 175, 200, 225, 245}},
        {{0, 0}, {1000, 1000}, {100, 125, 130}},  // the width decides
        {{0, 0}, {787, 2000}, {100}},              // less than 5 % above a step: no own step
        {{0, 0}, {640, 480}, {100}},               // smaller than the design: it stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.available.width());
        EXPECT_EQ(ui::WindowZoom::Steps(design, c.frame, c.available), c.steps);
    }
}

class WindowZoomTest : public ::testing::Test, public WindowTest {
protected:
    WindowZoomTest() {
        Load("Easy", 1);
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        grid()->setFocus();
    }

    ui::BoardGrid* grid() { return form->AdvStringGrid(); }
    ui::WindowZoom& zoom() { return *form->Zoom(); }
    void Press(Qt::Key key) { QTest::keyClick(grid(), key, Qt::ControlModifier); }
    QSize Scaled(int percent) {
        return QSize(qRound(769 * percent / 100.0), qRound(587 * percent / 100.0));
    }

    // Every shown text in the window has the room it needs, and every control lies inside it.
    void ExpectNothingCut(const char* where) {
        for (QWidget* widget : form->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(form.get()) || widget->isWindow()) continue;
            const QRect inWindow(widget->mapTo(form.get(), QPoint()), widget->size());
            EXPECT_TRUE(form->rect().contains(inWindow))
                << where << ": " << widget->objectName().toStdString() << " outside the window";
            QString text;
            int needed = 0;
            if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
                text = label->text();
                needed = label->fontMetrics().horizontalAdvance(text);
            } else if (auto* button = qobject_cast<QAbstractButton*>(widget);
                       button && !button->text().isEmpty() && button->icon().isNull()) {
                text = button->text();
                needed = button->sizeHint().width();
            }
            if (text.isEmpty()) continue;
            EXPECT_GE(widget->width(), needed)
                << where << ": " << widget->objectName().toStdString() << " cuts \""
                << text.toStdString() << "\"";
        }
    }
};

TEST_F(WindowZoomTest, TheKeysStepUpDownAndBackToHundredAndTheZoomIsKept) {
    ASSERT_EQ(zoom().Percent(), 100);
    EXPECT_EQ(form->size(), QSize(769, 587));
    Press(Qt::Key_Plus);
    EXPECT_EQ(zoom().Percent(), 125);
    EXPECT_EQ(form->size(), Scaled(125));
    Press(Qt::Key_Equal);
    EXPECT_EQ(zoom().Percent(), 150);
    EXPECT_EQ(grid()->geometry(), QRect(24, 45, 791, 789));  // each edge scaled
    Press(Qt::Key_Minus);
    EXPECT_EQ(zoom().Percent(), 125);
    Press(Qt::Key_Plus);
    Press(Qt::Key_0);
    EXPECT_EQ(zoom().Percent(), 100);
    EXPECT_EQ(form->size(), QSize(769, 587));
    Press(Qt::Key_Minus);
    EXPECT_EQ(zoom().Percent(), 100) << "nothing below 100 %";

    // Up to the largest, which fits the screen's available area with the window's frame.
    const std::vector<int> steps = zoom().Steps();
    ASSERT_GE(steps.size(), 3u) << "a screen of 1920 x 1080 is expected";
    for (std::size_t i = 0; i < steps.size() + 2; ++i) Press(Qt::Key_Plus);
    EXPECT_EQ(zoom().Percent(), steps.back());
    const QRect available = form->screen()->availableGeometry();
    EXPECT_LE(form->frameGeometry().width(), available.width());
    EXPECT_LE(form->frameGeometry().height(), available.height());
    EXPECT_GT(Scaled(steps.back() + 5).height() + form->frameGeometry().height() -
                  form->height(),
              available.height())
        << "5 % more would not fit: it is the largest";

    Press(Qt::Key_0);
    Press(Qt::Key_Plus);
    Press(Qt::Key_Plus);
    EXPECT_EQ(dtm->FDConnectionLevels().ReadPreferences().at("Zoom"), "150");
    form->close();
    form.reset();
    form = std::make_unique<ui::TFormVantrel>(*dtm, time);
    form->show();
    EXPECT_EQ(form->Zoom()->Percent(), 150);
    EXPECT_EQ(form->size(), Scaled(150));
}

// The preferences window offers the same steps; a choice there zooms at once and is kept.
TEST_F(WindowZoomTest, ThePreferencesWindowOffersTheStepsAndZoomsAtOnce) {
    const std::vector<int> steps = zoom().Steps();
    bool driven = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != "PreferencesDialog") return;
        auto* list = dialog->findChild<QComboBox*>("cmbZoom");
        if (list == nullptr) {
            dialog->close();
            return;
        }
        EXPECT_EQ(list->accessibleName(), "Zoom");
        EXPECT_EQ(list->currentText(), "100 %");
        EXPECT_EQ(list->count(), static_cast<int>(steps.size()));
        EXPECT_EQ(list->itemText(list->count() - 1), QString("%1 %").arg(steps.back()));
        list->setCurrentIndex(2);
        EXPECT_EQ(zoom().Percent(), 150) << "at once, with the dialog open";
        EXPECT_EQ(form->size(), Scaled(150));
        driven = true;
        dialog->close();
    });
    QTest::keyClick(grid(), Qt::Key_Comma, Qt::ControlModifier);
    ASSERT_TRUE(driven);
    EXPECT_EQ(dtm->FDConnectionLevels().ReadPreferences().at("Zoom"), "150");
    // A stored zoom the screen cannot hold, or one that is no number, opens at what fits.
    for (const char* stored : {"400", "x", "99"}) {
        SCOPED_TRACE(stored);
        ASSERT_EQ(dtm->FDConnectionLevels().StorePreference("Zoom", stored),
                  storage::WriteResult::Committed);
        form->close();
        form.reset();
        form = std::make_unique<ui::TFormVantrel>(*dtm, time);
        form->show();
        EXPECT_EQ(form->Zoom()->Percent(), std::string(stored) == "400" ? steps.back() : 100);
        EXPECT_EQ(dtm->FDConnectionLevels().ReadPreferences().at("Zoom"), stored)
            << "kept for a screen that holds it";
    }
}

TEST_F(WindowZoomTest, AtHundredTheWindowIsPixelForPixelAsBuilt) {
    SpinEventLoop();
    const QImage built = form->grab().toImage();
    Press(Qt::Key_Plus);
    Press(Qt::Key_Plus);
    SpinEventLoop();
    EXPECT_NE(form->grab().size(), built.size());
    Press(Qt::Key_0);
    SpinEventLoop();
    const QImage back = form->grab().toImage();
    ASSERT_EQ(back.size(), built.size());
    int differ = 0;
    for (int y = 0; y < built.height(); ++y) {
        for (int x = 0; x < built.width(); ++x) differ += built.pixel(x, y) != back.pixel(x, y);
    }
    EXPECT_EQ(differ, 0);
}

TEST_F(WindowZoomTest, NoTextIsCutAtAnyZoomInAnyLanguage) {
    const int largest = zoom().Steps().back();
    for (int percent : {100, 150, largest}) {
        zoom().Set(percent);
        ASSERT_EQ(zoom().Percent(), percent);
        for (int language = 1; language <= 6; ++language) {
            dtm->siLangDispatcher.setActive(language);
            SpinEventLoop(5);
            const std::string where =
                std::to_string(percent) + " % in language " + std::to_string(language);
            ExpectNothingCut(where.c_str());
        }
        // Every label's text grows with the window, also one whose family a language set.
        for (QLabel* label : form->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(form.get())) continue;
            EXPECT_EQ(label->font().pixelSize(), qRound(13 * percent / 100.0))
                << percent << " % " << label->objectName().toStdString();
        }
        EXPECT_EQ(form->lblLevel->pos(),
                  QPoint(qRound(17 * percent / 100.0), qRound(12 * percent / 100.0)));
    }
}

TEST_F(WindowZoomTest, TheBoardPanelsAndCoverGrowAndAnswerTheMouseWhereShown) {
    Press(Qt::Key_Plus);
    Press(Qt::Key_Plus);  // 150 %
    const QRect shown = grid()->ShownRect(4, 6);
    EXPECT_EQ(shown, QRect(349, 523, 88, 88));  // 233..291 x 349..407, outwards
    QTest::mouseClick(grid(), Qt::LeftButton, {}, shown.center());
    EXPECT_EQ(grid()->Col(), 4);
    EXPECT_EQ(grid()->Row(), 6);
    // A digit is drawn in the zoomed cell: ink in its middle.
    const QImage board = grid()->grab().toImage();
    ASSERT_EQ(board.size(), QSize(791, 789));
    const QRect given = grid()->ShownRect(0, 0);  // holds the given 6
    int ink = 0;
    for (int x = given.left() + 20; x < given.right() - 20; ++x) {
        for (int y = given.top() + 15; y < given.bottom() - 15; ++y) {
            ink += qGray(board.pixel(x, y)) < 100;
        }
    }
    EXPECT_GT(ink, 60);
    // A candidate panel made now is made at the zoom, and so are its marks.
    if (!form->cbHints->isChecked()) QTest::keyClick(grid(), Qt::Key_F2);
    grid()->SetCurrent(1, 0);
    QTest::keyClick(grid(), Qt::Key_Return);
    QWidget* panel = form->Candidates()->Panel(1, 0);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->geometry(), QRect(120, 56, 72, 72));
    EXPECT_EQ(form->Candidates()->Mark(1, 0, 9)->geometry(), QRect(51, 51, 21, 21));
    QTest::keyClick(grid(), Qt::Key_Return);
    // The pause cover lies over the zoomed board, and follows a zoom while it shows.
    QTest::keyClick(form.get(), Qt::Key_F4);
    auto* cover = form->findChild<QWidget*>("PauseCover");
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->geometry(), grid()->geometry());
    Press(Qt::Key_Minus);
    EXPECT_EQ(cover->geometry(), grid()->geometry());
    QTest::keyClick(form.get(), Qt::Key_F4);
}

}  // namespace
}  // namespace vantrel::testing
