// The window without a mouse: every command's key, the tab order from the board outwards with
// Escape back, the focus shown on the board and on a button, the panel keys, the keys in the
// tooltips and the controls' names for screen readers, in two languages.
#include "ui/window/keyboard_reach.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <functional>

#include "window_fixture.h"

namespace vantrel::testing {
namespace {

// Each test starts on Easy 1 with the window active and the focus on the board, so every key below
// is pressed from the board as a player without a mouse would. It reuses the shared window
// fixture's form, dtm and Load.
class KeyboardReachTest : public ::testing::Test, public WindowTest {
protected:
    // Shortcuts and focus changes act only in the active window, so the constructor activates the
    // window and waits for it before putting the focus on the board. A failed wait is recorded by
    // the EXPECT and does not abort the test.
    KeyboardReachTest() {
        Load("Easy", 1);  // row 0: 6 _ _ 9 5 _ 4 _ 1
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        grid()->setFocus();
    }
    ui::BoardGrid* grid() { return form->AdvStringGrid(); }
    // Keys go to whatever has the focus, because some shortcuts move it, as Alt+N moves it to the
    // number box.
    QWidget* Focused() { return QApplication::focusWidget(); }
    // This is the text a screen reader announces. It expects an accessible interface for the
    // widget and does not check for null.
    QString Named(QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    }
    // A tooltip help event is sent inside the widget, so the text comes from the widget's own
    // handling. That text can differ from toolTip(), which stays plain. The tip is hidden
    // afterwards so the next call starts clean. The name must exist, since a null widget is not
    // checked.
    QString ShownTip(const char* name) {
        auto* widget = form->findChild<QWidget*>(name);
        QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(widget, &event);
        const QString text = QToolTip::text();
        QToolTip::hideText();
        return text;
    }
};

// Easy and English come after the other levels and languages in the table. Their checks can then
// pass only if the key really switched back, not because they were already active.
TEST_F(KeyboardReachTest, EveryCommandHasAKeyFromTheBoard) {
    const struct {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // The check runs after the key is pressed and captures by reference, so it reads the
        // window's state at that moment.
        std::function<bool()> done;
    } cases[] = {
        {"Medium", Qt::Key_2, Qt::AltModifier, [&] { return form->CurrentLevel() == "Medium"; }},
        {"Extreme", Qt::Key_4, Qt::AltModifier, [&] { return form->CurrentLevel() == "Extreme"; }},
        {"Difficult", Qt::Key_3, Qt::AltModifier,
         [&] { return form->CurrentLevel() == "Difficult"; }},
        {"Easy", Qt::Key_1, Qt::AltModifier, [&] { return form->CurrentLevel() == "Easy"; }},
        {"French", Qt::Key_F, Qt::AltModifier, [&] { return dtm->siLangDispatcher.active() == 4; }},
        {"German", Qt::Key_D, Qt::AltModifier, [&] { return dtm->siLangDispatcher.active() == 1; }},
        {"Spanish", Qt::Key_S, Qt::AltModifier,
         [&] { return dtm->siLangDispatcher.active() == 3; }},
        {"Italian", Qt::Key_I, Qt::AltModifier,
         [&] { return dtm->siLangDispatcher.active() == 5; }},
        {"Portuguese", Qt::Key_P, Qt::AltModifier,
         [&] { return dtm->siLangDispatcher.active() == 6; }},
        {"English", Qt::Key_E, Qt::AltModifier,
         [&] { return dtm->siLangDispatcher.active() == 2; }},
        {"hints", Qt::Key_F2, Qt::NoModifier, [&] { return form->cbHints->isChecked(); }},
        {"puzzle number", Qt::Key_N, Qt::AltModifier,
         [&] { return form->LMDSpinEdit->hasFocus(); }},
    };
    // Focus returns to the board after each key, because Alt+N leaves it in the number box and the
    // next key must again start from the board.
    for (const auto& c : cases) {
        QTest::keyClick(Focused(), c.key, c.modifiers);
        EXPECT_TRUE(c.done()) << c.what;
        grid()->setFocus();
    }
    // Those that open a window are checked by their binding; running them is the real-window
    // test's part.
    EXPECT_EQ(form->ActionAbout->shortcut(), QKeySequence(Qt::ALT | Qt::Key_A));
    EXPECT_EQ(form->ActionUpdate->shortcut(), QKeySequence(Qt::ALT | Qt::Key_U));
    EXPECT_EQ(form->ActionHelp->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(form->ActionRestart->shortcut(), QKeySequence(Qt::Key_F3));
}

// A digit typed in the number box goes there, not to the board.
TEST_F(KeyboardReachTest, DigitInTheNumberBoxLoadsThatNumber) {
    // Alt+N moves the focus to the number box, so the 7 is typed there. The value and the game's
    // number both become 7, and cell (1,0) does not get the digit.
    QTest::keyClick(grid(), Qt::Key_N, Qt::AltModifier);
    QTest::keyClick(Focused(), Qt::Key_7);
    EXPECT_EQ(form->LMDSpinEdit->value(), 7);
    EXPECT_EQ(form->game().iNum, 7);
    EXPECT_EQ(Value(1, 0), 0);
}

// The names are listed in the expected Tab order. Disabled controls are left out, since Qt does
// not give them focus. A missing name fails at once rather than shifting the order.
TEST_F(KeyboardReachTest, TabRunsFromTheBoardOutwardsAndEscapeComesBack) {
    std::vector<QWidget*> expected;
    for (const char* name :
         {"sbPause", "sbDeutsch", "sbEnglish", "sbSpanish", "sbFrench", "sbItalian",
          "sbPortuguese", "cbHints", "sbAbout", "sbHowTo", "sbRestart", "sbUpdate", "sbPrint",
          "LMDSpinEdit", "sbEasy", "sbMedium", "sbDifficult", "sbEvil", "Number_1", "Number_2",
          "Number_3", "Number_4", "Number_5", "Number_6", "Number_7", "Number_8", "Number_9",
          "Number_0", "sbExplain", "sbMyPuzzles", "sbStatistics", "sbPreferences"}) {
        auto* widget = form->findChild<QWidget*>(name);
        ASSERT_NE(widget, nullptr) << name;
        if (widget->isEnabled()) expected.push_back(widget);
    }
    for (QWidget* widget : expected) {
        QTest::keyClick(Focused(), Qt::Key_Tab);
        EXPECT_TRUE(widget->hasFocus()) << qPrintable(widget->objectName()) << " expected, "
                                        << qPrintable(Focused()->objectName()) << " has it";
        // Escape from any control must bring the focus straight back to the board.
        QTest::keyClick(Focused(), Qt::Key_Escape);
        EXPECT_TRUE(grid()->hasFocus()) << "Escape on " << qPrintable(widget->objectName());
        // The focus is put back on the control just checked, so the next Tab moves one step on
        // from it and not from the board.
        widget->setFocus(Qt::TabFocusReason);
    }
    // The focus now rests on the last enabled control, and Tab from there must wrap round to the
    // board.
    QTest::keyClick(Focused(), Qt::Key_Tab);
    EXPECT_TRUE(grid()->hasFocus()) << "after the last control the board comes again";
}

TEST_F(KeyboardReachTest, FocusIsSeenOnTheBoardAndOnAButton) {
    // This point lies just inside the top-left corner of cell (0,0), where the focus outline is
    // drawn.
    const QPoint outline = ui::BoardGrid::CellRect(0, 0).topLeft() + QPoint(2, 10);
    // The board is grabbed while it still has the focus the constructor gave it. The About button
    // is then grabbed before it takes the focus, so each pair of images differs only by focus.
    const QImage focused = grid()->grab().toImage();
    auto* about = form->findChild<QWidget*>("sbAbout");
    const QImage buttonBefore = about->grab().toImage();
    about->setFocus(Qt::TabFocusReason);
    const QImage unfocused = grid()->grab().toImage();
    EXPECT_EQ(focused.pixelColor(outline), ui::BoardGrid::FocusColor());
    EXPECT_NE(unfocused.pixelColor(outline), ui::BoardGrid::FocusColor());
    // Column 0 is on the board's frame, which must also change when the board loses the focus.
    EXPECT_NE(focused.pixelColor(0, 100), unfocused.pixelColor(0, 100)) << "the frame";
    EXPECT_NE(about->grab().toImage(), buttonBefore);
}

TEST_F(KeyboardReachTest, EnterOpensThePanelAndCtrlDigitsMarkIt) {
    // F2 turns hints on, as the first test checks. Cell (1,0) is empty in row 0, so it can take
    // marks.
    QTest::keyClick(grid(), Qt::Key_F2);
    grid()->SetCurrent(1, 0);
    ui::CandidatePanels& panels = *form->Candidates();
    // Ctrl+digit acts only on an open panel. Before Return it marks nothing.
    QTest::keyClick(grid(), Qt::Key_4, Qt::ControlModifier);  // closed: nothing is marked
    EXPECT_EQ(panels.MarkedDigits(1, 0), "");
    QTest::keyClick(grid(), Qt::Key_Return);
    EXPECT_TRUE(panels.Panel(1, 0)->isVisible());
    EXPECT_EQ(Named(panels.Mark(1, 0, 4)), "mark 4, off") << "a mark is read with its state";
    // The digits are pressed in the order 4, 7, 2, yet MarkedDigits reports "247". The marks come
    // back in digit order, not press order.
    for (const Qt::Key key : {Qt::Key_4, Qt::Key_7, Qt::Key_2}) {
        QTest::keyClick(grid(), key, Qt::ControlModifier);
    }
    EXPECT_EQ(panels.MarkedDigits(1, 0), "247");
    // Ctrl+digit toggles, so a second Ctrl+4 clears the 4 and "247" becomes "27".
    QTest::keyClick(grid(), Qt::Key_4, Qt::ControlModifier);
    EXPECT_EQ(panels.MarkedDigits(1, 0), "27");
    EXPECT_EQ(Value(1, 0), 0) << "Ctrl+digit is no entry";
    // Key_Enter, the keypad key, closes the panel that Key_Return opened.
    QTest::keyClick(grid(), Qt::Key_Enter);
    EXPECT_FALSE(panels.Panel(1, 0)->isVisible());
}

TEST_F(KeyboardReachTest, TooltipsShowTheKeyInTheActiveLanguage) {
    // The shown tip adds the key in brackets to the plain hint, while toolTip() itself holds only
    // the hint. After the German switch the modifier is written "Strg", and the Spanish flag keeps
    // its own name.
    EXPECT_EQ(ShownTip("sbEvil"), "Extreme (Alt+4)");
    EXPECT_EQ(ShownTip("sbPrint"), "print puzzles (Ctrl+P)");
    EXPECT_EQ(form->findChild<QWidget*>("sbEvil")->toolTip(), "Extreme");
    form->ActDeutschExecute();
    EXPECT_EQ(ShownTip("sbPrint"), QString::fromUtf8("R\u00e4tsel drucken (Strg+P)"));
    EXPECT_EQ(ShownTip("sbRestart"), "starten Sie das R\u00e4tsel neu (F3)");
    EXPECT_EQ(ShownTip("sbSpanish"), QString::fromUtf8("Espa\u00f1ol (Alt+S)"));
}

TEST_F(KeyboardReachTest, EveryControlIsNamedInTheActiveLanguage) {
    const struct {
        const char* name;
        const char* english;
        const char* german;
    } cases[] = {
        {"sbRestart", "restart the puzzle", "starten Sie das R\u00e4tsel neu"},
        {"sbEvil", "Extreme", "Extrem"},
        {"sbSpanish", "Espa\u00f1ol", "Espa\u00f1ol"},
        {"sbHowTo", "PDF file", "PDF Datei"},
        {"cbHints", "show / hide hints", "Hinweise ein-/ ausblenden"},
        {"LMDSpinEdit", "puzzle number", "puzzle-Nummer"},
        {"Number_5", "5", "5"},
        {"Number_0", "clear a cell", "eine Zelle r\u00e4umen"},
        {"AdvStringGrid", "sudoku board", "Sudoku-Spielfeld"},
    };
    // The same controls are checked in both languages. Entries whose two names are equal, such as
    // "Number_5", show that those names are not translated.
    for (const auto& c : cases) {
        EXPECT_EQ(Named(form->findChild<QWidget*>(c.name)), QString::fromUtf8(c.english));
    }
    form->ActDeutschExecute();
    for (const auto& c : cases) {
        EXPECT_EQ(Named(form->findChild<QWidget*>(c.name)), QString::fromUtf8(c.german));
    }
    // findChildren searches the whole tree, so the parent check limits the sweep to controls
    // placed directly on the window.
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        if (button->parentWidget() != form.get()) continue;  // the panels' marks are on panels
        EXPECT_FALSE(Named(button).isEmpty()) << qPrintable(button->objectName());
    }
}

}  // namespace
}  // namespace vantrel::testing
