// The puzzle-number box turns with the wheel only while it has the keyboard focus, and a
// confirmed number gives the keys back to the board.
#include "ui/window/puzzle_number_box.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWheelEvent>

#include "window_fixture.h"

namespace vantrel::testing {
namespace {

class PuzzleNumberBoxTest : public ::testing::Test, public WindowTest {
protected:
    PuzzleNumberBoxTest() {
        Load("Easy", 1);
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    QSpinBox* box() { return form->LMDSpinEdit; }
    ui::BoardGrid* grid() { return form->AdvStringGrid(); }
    // One notch away from the player (up), as a mouse wheel sends it.
    void Wheel() {
        const QPointF at = QRectF(box()->rect()).center();
        QWheelEvent event(at, box()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box(), &event);
    }
};

TEST_F(PuzzleNumberBoxTest, WheelOnTheUnfocusedBoxChangesNothing) {
    ASSERT_TRUE(grid()->hasFocus());
    grid()->SetCurrent(1, 0);
    Wheel();
    EXPECT_EQ(box()->value(), 1);
    EXPECT_EQ(form->game().iNum, 1);
    EXPECT_EQ(Value(0, 0), 6);  // still Easy 1
    EXPECT_TRUE(grid()->hasFocus());

    // With the focus the wheel does turn it, and the puzzle follows.
    box()->setFocus();
    ASSERT_TRUE(box()->hasFocus());
    Wheel();
    EXPECT_EQ(box()->value(), 2);
    EXPECT_EQ(form->game().iNum, 2);
    EXPECT_EQ(form->lblNumber->text(), "2");
}

// Enter gives the keys back to the board; Tab, which confirms the number too, goes on to the
// next control in the tab order.
TEST_F(PuzzleNumberBoxTest, ConfirmedNumberGivesTheKeysBackToTheBoard) {
    // The level in play may have its button disabled; Tab passes over it.
    QWidget* next = form->findChild<QWidget*>("sbEasy");
    if (!next->isEnabled()) next = form->findChild<QWidget*>("sbMedium");
    const struct {
        const char* how;
        std::function<void()> confirm;
        QWidget* focused;
    } ways[] = {
        {"Enter", [this] { QTest::keyClick(box(), Qt::Key_Return); }, grid()},
        {"Tab", [this] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }, next},
    };
    for (const auto& way : ways) {
        grid()->SetCurrent(3, 3);
        box()->setFocus();
        QTest::keyClick(box(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box(), "12");
        way.confirm();
        EXPECT_EQ(form->game().iNum, 12) << way.how;
        EXPECT_TRUE(way.focused->hasFocus()) << way.how;
        grid()->setFocus();
        // Up and Down now move the current cell, never the puzzle number.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(grid()->Row(), 4) << way.how;
        EXPECT_EQ(box()->value(), 12) << way.how;
        Load("Easy", 1);
    }
}

}  // namespace
}  // namespace vantrel::testing
