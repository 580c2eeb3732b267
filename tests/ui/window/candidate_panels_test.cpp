// Pencil-mark panels, hints mode and position markers on the real window, driven by mouse
// events through the window (so the widget under the pointer gets them) and by keys.
#include "ui/window/candidate_panels.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>
#include <QTimerEvent>

#include "window_fixture.h"

namespace vantrel::testing {
namespace {

class CandidatePanelsTest : public ::testing::Test, public WindowTest {
protected:
    CandidatePanelsTest() {
        Load("Easy", 1);  // row 0: 6 _ _ 9 5 _ 4 _ 1
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    ui::BoardGrid* grid() { return form->AdvStringGrid(); }
    ui::CandidatePanels& panels() { return *form->Candidates(); }
    QWidget* Panel(int c, int r) { return panels().Panel(c, r); }
    QWidget* Marker(int c, int r) { return panels().Marker(c, r); }
    QToolButton* Mark(int c, int r, int n) {
        return qobject_cast<QToolButton*>(
            panels().Named(QString("tb%1%2_%3").arg(c).arg(r).arg(n)));
    }
    QPoint Current() { return {grid()->Col(), grid()->Row()}; }

    // A click at a point of the window: it reaches whatever widget lies on top there.
    void ClickAt(const QPoint& inWindow, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(form->windowHandle(), button, {}, inWindow);
    }
    QPoint OnGrid(const QPoint& p) { return grid()->mapTo(form.get(), p); }
    void ClickCell(int c, int r, Qt::MouseButton button = Qt::LeftButton) {
        ClickAt(OnGrid(ui::BoardGrid::CellRect(c, r).center()), button);
    }
    // The cell's free margin, outside its panel.
    void ClickMargin(int c, int r) {
        ClickAt(OnGrid(ui::BoardGrid::CellRect(c, r).topLeft() + QPoint(3, 3)));
    }
    void ClickMark(int c, int r, int n) {
        QToolButton* mark = Mark(c, r, n);
        ClickAt(mark->mapTo(form.get(), mark->rect().center()));
    }
    void Hints(bool on) {
        if (form->cbHints->isChecked() != on) QTest::keyClick(form.get(), Qt::Key_F2);
        ASSERT_EQ(form->cbHints->isChecked(), on);
    }
    int OpenPanels() {
        int open = 0;
        for (int c = 0; c < 9; ++c)
            for (int r = 0; r < 9; ++r) open += Panel(c, r)->isVisible();
        return open;
    }
    int ShownMarkers() {
        int shown = 0;
        for (int c = 0; c < 9; ++c)
            for (int r = 0; r < 9; ++r) shown += Marker(c, r)->isVisible();
        return shown;
    }
    int Marked() {
        int marked = 0;
        for (QToolButton* mark : form->findChildren<QToolButton*>(QRegularExpression("^tb")))
            marked += panels().IsMarked(mark);
        return marked;
    }
    void Tick() {
        QTimerEvent tick(form->Timer->timerId());
        QCoreApplication::sendEvent(form->Timer, &tick);
    }
};

// Pixels of one colour in a grab of a widget.
int CountColour(QWidget* widget, const QColor& colour) {
    const QImage image = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += QColor(image.pixel(x, y)) == colour;
    return count;
}

TEST_F(CandidatePanelsTest, MarginClickOpensNineGreyDigitsAndAMarkTogglesBlackAndBack) {
    Hints(true);
    ClickCell(1, 0);  // current, and the given being left keeps its panel shut
    ASSERT_EQ(Current(), QPoint(1, 0));
    EXPECT_EQ(OpenPanels(), 0);
    ClickMargin(1, 0);
    EXPECT_EQ(Current(), QPoint(1, 0));
    ASSERT_TRUE(Panel(1, 0)->isVisible());
    EXPECT_EQ(Marked(), 0);
    // The panel lies inside its cell's lines, leaving a margin on every side.
    const QRect cell(OnGrid(ui::BoardGrid::CellRect(1, 0).topLeft()), QSize(58, 58));
    EXPECT_TRUE(cell.adjusted(4, 4, -4, -4).contains(Panel(1, 0)->geometry()));
    EXPECT_GT(CountColour(Mark(1, 0, 4), QColor(186, 186, 186)), 5);

    ClickMark(1, 0, 4);
    EXPECT_TRUE(panels().IsMarked(Mark(1, 0, 4)));
    EXPECT_EQ(Marked(), 1);
    EXPECT_GT(CountColour(Mark(1, 0, 4), Qt::black), 5);
    EXPECT_EQ(CountColour(Mark(1, 0, 5), Qt::black), 0);
    ClickMark(1, 0, 4);
    EXPECT_FALSE(panels().IsMarked(Mark(1, 0, 4)));
    EXPECT_EQ(CountColour(Mark(1, 0, 4), Qt::black), 0);

    // A click between the marks stays on the panel: the grid never sees it.
    ClickAt(Panel(1, 0)->mapTo(form.get(), QPoint(15, 15)));
    EXPECT_TRUE(Panel(1, 0)->isVisible());
    // Another margin click closes it; the marks are kept for the next opening.
    ClickMark(1, 0, 9);
    ClickMargin(1, 0);
    EXPECT_FALSE(Panel(1, 0)->isVisible());
    ClickMargin(1, 0);
    EXPECT_TRUE(panels().IsMarked(Mark(1, 0, 9)));
}

TEST_F(CandidatePanelsTest, AGivensPanelNeverOpens) {
    Hints(true);
    ASSERT_EQ(Current(), QPoint(0, 0));  // the given 6
    ClickMargin(0, 0);
    ClickMargin(0, 0);
    QTest::keyClick(grid(), Qt::Key_Right);
    EXPECT_FALSE(Panel(0, 0)->isVisible());
    EXPECT_EQ(OpenPanels(), 0);
}

TEST_F(CandidatePanelsTest, LeavingACellTogglesItsPanelAsTheNewCellBecomesCurrent) {
    Hints(true);
    ClickCell(1, 0);
    ClickCell(2, 0);  // by mouse: (1, 0) opens, (2, 0) is current
    EXPECT_TRUE(Panel(1, 0)->isVisible());
    EXPECT_FALSE(Panel(2, 0)->isVisible());
    EXPECT_EQ(Current(), QPoint(2, 0));
    QTest::keyClick(grid(), Qt::Key_Down);  // by key: (2, 0) opens, (2, 1) is current
    EXPECT_TRUE(Panel(2, 0)->isVisible());
    EXPECT_EQ(Current(), QPoint(2, 1));
    QTest::keyClick(grid(), Qt::Key_Left);  // (2, 1) is the given 4: stays shut
    EXPECT_FALSE(Panel(2, 1)->isVisible());
    ClickCell(2, 2);    // leaves the given 5 at (1, 1)
    ClickMargin(1, 0);  // (1, 0) is under its open panel: its margin reaches the grid
    EXPECT_TRUE(Panel(2, 2)->isVisible());
    EXPECT_EQ(Current(), QPoint(1, 0));
    EXPECT_EQ(OpenPanels(), 3);

    // With hints mode off every move closes the panel being left, one by one.
    Hints(false);
    grid()->SetCurrent(2, 0);
    EXPECT_FALSE(Panel(1, 0)->isVisible());
    EXPECT_EQ(OpenPanels(), 2);
}

TEST_F(CandidatePanelsTest, AnEntryTypedWithThePanelOpenLeavesItOpenOverTheDigit) {
    BoxAnswerer answerer(QMessageBox::Ok);
    Hints(true);
    ClickCell(1, 0);
    ClickMargin(1, 0);
    QTest::keyClick(grid(), '8');
    EXPECT_EQ(Value(1, 0), 8);
    EXPECT_TRUE(Panel(1, 0)->isVisible());
    const QPoint centre = OnGrid(ui::BoardGrid::CellRect(1, 0).center());
    EXPECT_TRUE(Panel(1, 0)->isAncestorOf(form->childAt(centre)) ||
                form->childAt(centre) == Panel(1, 0));
}

TEST_F(CandidatePanelsTest, RightClickPinsMarkersUntilTheFirstOnesTick) {
    ClickCell(1, 0, Qt::RightButton);
    EXPECT_EQ(Current(), QPoint(1, 0));
    EXPECT_TRUE(Marker(1, 0)->isVisible());
    EXPECT_FALSE(form->cbHints->isVisible());
    ASSERT_TRUE(form->Timer->isActive());
    const int firstRemaining = form->Timer->remainingTime();
    EXPECT_EQ(form->Timer->interval(), 13000);
    EXPECT_EQ(Marker(1, 0)->cursor().shape(), Qt::BlankCursor);

    // A click on a pin does nothing: the current cell stays.
    ClickCell(5, 0);
    ClickAt(Marker(1, 0)->geometry().center());
    EXPECT_EQ(Current(), QPoint(5, 0));

    SpinEventLoop(60);
    ClickCell(7, 0, Qt::RightButton);
    EXPECT_EQ(ShownMarkers(), 2);
    // Not restarted by the second pin: it still runs toward the first one's end.
    EXPECT_LE(form->Timer->remainingTime(), firstRemaining - 50);

    Hints(true);  // F2 still works while the box is hidden
    Tick();
    EXPECT_EQ(ShownMarkers(), 0);
    EXPECT_FALSE(form->Timer->isActive());
    EXPECT_TRUE(form->cbHints->isVisible());
    EXPECT_FALSE(form->cbHints->isChecked());
}

TEST_F(CandidatePanelsTest, RightClickPinsNothingInHintsModeOnAGivenOrOnAFilledCell) {
    BoxAnswerer answerer(QMessageBox::Ok);
    grid()->SetCurrent(5, 0);
    QTest::keyClick(grid(), '3');
    ASSERT_EQ(Value(5, 0), 3);
    const struct {
        const char* what;
        bool hints;
        int c, r;
    } cases[] = {{"filled", false, 5, 0}, {"given", false, 3, 0}, {"hints on", true, 1, 0}};
    for (const auto& c : cases) {
        Hints(c.hints);
        grid()->SetCurrent(8, 8);
        ClickCell(c.c, c.r, Qt::RightButton);
        EXPECT_EQ(Current(), QPoint(c.c, c.r)) << c.what;
        EXPECT_EQ(ShownMarkers(), 0) << c.what;
        EXPECT_TRUE(form->cbHints->isVisible()) << c.what;
        EXPECT_EQ(form->cbHints->isChecked(), c.hints) << c.what;
        EXPECT_FALSE(form->Timer->isActive()) << c.what;
    }
}

TEST_F(CandidatePanelsTest, LoadsRestartAndNumberChanges) {
    Hints(true);
    ClickCell(1, 0);
    ClickMargin(1, 0);
    ClickMark(1, 0, 4);
    ClickMark(1, 0, 7);
    ASSERT_EQ(Marked(), 2);

    {  // Restart changes none of them.
        BoxAnswerer answerer(QMessageBox::Yes);
        form->ActionRestartExecute();
    }
    EXPECT_EQ(Marked(), 2);
    EXPECT_TRUE(Panel(1, 0)->isVisible());
    EXPECT_TRUE(form->cbHints->isChecked());

    // Another level's puzzle clears every mark; the open panel stays open.
    QTest::mouseClick(form->findChild<QToolButton*>("sbMedium"), Qt::LeftButton);
    ASSERT_EQ(form->lblLevel->text(), "Medium");
    EXPECT_EQ(Marked(), 0);
    EXPECT_TRUE(Panel(1, 0)->isVisible());
    EXPECT_TRUE(form->cbHints->isChecked());

    // A number change closes every panel and switches hints mode off.
    ClickMark(1, 0, 2);
    ASSERT_EQ(Marked(), 1);
    form->LMDSpinEdit->setValue(5);
    EXPECT_EQ(OpenPanels(), 0);
    EXPECT_EQ(Marked(), 0);
    EXPECT_FALSE(form->cbHints->isChecked());
    EXPECT_FALSE(form->ActionChecked->isChecked());
}

TEST_F(CandidatePanelsTest, F2AndTheBoxSwitchHintsModeOnceAndStayInStep) {
    const struct {
        bool byKey;
        bool after;
    } steps[] = {{true, true}, {false, false}, {false, true}, {true, false}, {true, true}};
    for (const auto& step : steps) {
        if (step.byKey) {
            QTest::keyClick(form.get(), Qt::Key_F2);
        } else {
            QTest::mouseClick(form->cbHints, Qt::LeftButton, {},
                              QPoint(8, form->cbHints->height() / 2));
        }
        EXPECT_EQ(form->cbHints->isChecked(), step.after) << (step.byKey ? "F2" : "click");
        EXPECT_EQ(form->ActionChecked->isChecked(), step.after);
    }
}

TEST_F(CandidatePanelsTest, ShowingTheWindowHidesEveryPanelAndMarker) {
    ClickCell(2, 0, Qt::RightButton);
    Hints(true);
    ClickCell(1, 0);  // opens the panel of (2, 0), over its pin
    ASSERT_EQ(OpenPanels() + ShownMarkers(), 2);
    form->hide();
    form->show();
    EXPECT_EQ(OpenPanels(), 0);
    EXPECT_EQ(ShownMarkers(), 0);
}

}  // namespace
}  // namespace vantrel::testing
