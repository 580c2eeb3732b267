// The player's choices on the real window: marks drawn in closed cells from the panel's state
// and hidden under a digit, the highlight following the current cell and a typed digit, Delete
// and Backspace clearing only with their choice, every choice kept across a restart, and the
// dialog worked by keyboard alone in two languages. Pictures are read from the grid's own
// rendering, so a test sees what the player would.
#include "ui/window/board_choices.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "ui/application.h"
#include "ui/dialogs/preferences_dialog.h"
#include "window_fixture.h"

namespace vantrel::testing {
namespace {

using Shade = ui::BoardChoices::Shade;

class BoardChoicesTest : public ::testing::Test, public WindowTest {
protected:
    BoardChoicesTest() {
        Load("Easy", 1);  // row 0: 6 _ _ 9 5 _ 4 _ 1; the solution's row 0: 682953471
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        grid()->setFocus();
    }

    ui::BoardGrid* grid() { return form->AdvStringGrid(); }
    ui::BoardChoices& choices() { return *form->ChoicesOnBoard(); }
    void Choose(progress::Flag flag, bool on) {
        form->Choices().Set(flag, on);
        choices().Apply();
    }
    void Type(int c, int r, char digit) {
        grid()->SetCurrent(c, r);
        QTest::keyClick(grid(), digit);
    }
    // Marks digits through the cell's panel as the player does: open, Ctrl+digit, close.
    void MarkThroughPanel(int c, int r, std::initializer_list<int> digits) {
        if (!form->cbHints->isChecked()) QTest::keyClick(form.get(), Qt::Key_F2);
        grid()->SetCurrent(c, r);
        QTest::keyClick(grid(), Qt::Key_Return);
        ASSERT_TRUE(form->Candidates()->PanelOpen(c, r));
        for (int n : digits) QTest::keyClick(grid(), Qt::Key(Qt::Key_0 + n), Qt::ControlModifier);
        QTest::keyClick(grid(), Qt::Key_Return);
        ASSERT_FALSE(form->Candidates()->PanelOpen(c, r));
    }
    // The dark ink in the place of mark n (1..9) of cell c, r, as the grid paints it now.
    int MarkInk(int c, int r, int n) {
        const QImage image = grid()->grab().toImage();
        const QRect cell = ui::BoardGrid::CellRect(c, r);
        const QRect place(cell.left() + 5 + (n - 1) % 3 * 16, cell.top() + 5 + (n - 1) / 3 * 16,
                          16, 16);
        int ink = 0;
        for (int x = place.left() + 2; x < place.right() - 1; ++x) {
            for (int y = place.top() + 2; y < place.bottom() - 1; ++y) {
                const QColor pixel = image.pixelColor(x, y);
                ink += pixel.red() < 170 && pixel.green() < 170 && pixel.blue() < 170;
            }
        }
        return ink;
    }
    QColor PixelAt(int c, int r, const QPoint& offset) {
        return grid()->grab().toImage().pixelColor(ui::BoardGrid::CellRect(c, r).topLeft() +
                                                   offset);
    }
};

TEST_F(BoardChoicesTest, MarksShowInTheirClosedCellFromThePanelAndHideUnderADigit) {
    MarkThroughPanel(1, 0, {3, 8});
    EXPECT_EQ(MarkInk(1, 0, 3), 0) << "off by default: the described board";
    Choose(progress::kMarksInCells, true);
    EXPECT_GT(MarkInk(1, 0, 3), 0);
    EXPECT_GT(MarkInk(1, 0, 8), 0);
    for (int n : {1, 2, 4, 5, 6, 7, 9}) EXPECT_EQ(MarkInk(1, 0, n), 0) << "digit " << n;
    // Another cell's marks are its own.
    EXPECT_EQ(MarkInk(2, 0, 3), 0);
    // The panel's state is what shows: unmarking 3 there takes it from the cell.
    MarkThroughPanel(1, 0, {3});
    EXPECT_EQ(MarkInk(1, 0, 3), 0);
    EXPECT_GT(MarkInk(1, 0, 8), 0);
    // An open panel shows them itself; the cell draws none under it.
    QTest::keyClick(grid(), Qt::Key_Return);
    ASSERT_TRUE(form->Candidates()->PanelOpen(1, 0));
    EXPECT_EQ(MarkInk(1, 0, 8), 0);
    QTest::keyClick(grid(), Qt::Key_Return);
    // A digit hides them; clearing it brings them back, as the panel kept them.
    QTest::keyClick(form.get(), Qt::Key_F2);
    ASSERT_FALSE(form->cbHints->isChecked());
    Type(1, 0, '8');
    ASSERT_EQ(Value(1, 0), 8);
    EXPECT_EQ(MarkInk(1, 0, 8), 0);
    Type(1, 0, '0');
    EXPECT_GT(MarkInk(1, 0, 8), 0);
    // Marks of a kept game, set all at once, show at once.
    form->Candidates()->SetMarks(std::string(729, '0'));
    EXPECT_EQ(MarkInk(1, 0, 8), 0);
    Choose(progress::kMarksInCells, false);
    form->Candidates()->SetMarks([] {
        std::string text(729, '0');
        text[(0 * 9 + 1) * 9 + 4] = '1';  // cell (1, 0), digit 5
        return text;
    }());
    EXPECT_EQ(MarkInk(1, 0, 5), 0);
    Choose(progress::kMarksInCells, true);
    EXPECT_GT(MarkInk(1, 0, 5), 0);
}

TEST_F(BoardChoicesTest, TheHighlightFollowsTheCurrentCellAndATypedDigit) {
    grid()->SetCurrent(0, 0);  // the given 6
    for (int c = 0; c < 9; ++c) {
        for (int r = 0; r < 9; ++r) ASSERT_EQ(choices().ShadeOf(c, r), Shade::None);
    }
    const QColor plain = PixelAt(4, 1, {10, 10});
    const QColor plainInRow = PixelAt(4, 0, {10, 10});
    Choose(progress::kHighlight, true);
    const auto shadeCount = [this](Shade shade) {
        int count = 0;
        for (int c = 0; c < 9; ++c)
            for (int r = 0; r < 9; ++r) count += choices().ShadeOf(c, r) == shade;
        return count;
    };
    const struct {
        int c, r;
        Shade shade;
    } cases[] = {
        {0, 0, Shade::None},  // the current cell keeps the selection's colour
        {8, 0, Shade::House}, {0, 8, Shade::House},     {2, 2, Shade::House},
        {4, 1, Shade::None},  {3, 3, Shade::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(choices().ShadeOf(c.c, c.r), c.shade) << c.c << ", " << c.r;
    }
    // Row, column and box of a cell: 20 others, none holding its digit in a sound puzzle.
    EXPECT_EQ(shadeCount(Shade::House), 20);
    // The other 6s of the puzzle are marked, wherever they stand.
    for (int c = 0; c < 9; ++c) {
        for (int r = 0; r < 9; ++r) {
            if ((c != 0 || r != 0) && Value(c, r) == 6) {
                EXPECT_EQ(choices().ShadeOf(c, r), Shade::SameDigit) << c << ", " << r;
            }
        }
    }
    // Moving with the keyboard moves the houses.
    QTest::keyClick(grid(), Qt::Key_Down);
    EXPECT_EQ(choices().ShadeOf(4, 1), Shade::House);
    EXPECT_EQ(choices().ShadeOf(8, 0), Shade::None);
    EXPECT_NE(PixelAt(4, 1, {10, 10}), plain) << "a shaded cell is painted shaded";
    // An empty current cell marks no digit; typing one marks its twins at once.
    grid()->SetCurrent(1, 0);
    EXPECT_EQ(shadeCount(Shade::SameDigit), 0);
    QTest::keyClick(grid(), '8');
    ASSERT_EQ(Value(1, 0), 8);
    int eights = 0;
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r) eights += (c != 1 || r != 0) && Value(c, r) == 8;
    EXPECT_GT(eights, 0);
    EXPECT_EQ(shadeCount(Shade::SameDigit), eights);
    // The shade hides neither the digits nor the current cell's focus frame.
    const QColor frame = PixelAt(1, 0, {2, 20});
    EXPECT_EQ(frame, ui::BoardGrid::FocusColor());
    // Off again: the described board.
    Choose(progress::kHighlight, false);
    EXPECT_EQ(shadeCount(Shade::House) + shadeCount(Shade::SameDigit), 0);
    EXPECT_EQ(PixelAt(4, 0, {10, 10}), plainInRow);
}

TEST_F(BoardChoicesTest, DeleteAndBackspaceClearOnlyWithTheirChoiceAsAnUndoableMove) {
    const struct {
        bool choice;
        Qt::Key key;
        bool cleared;
    } cases[] = {
        {false, Qt::Key_Delete, false},
        {false, Qt::Key_Backspace, false},
        {true, Qt::Key_Delete, true},
        {true, Qt::Key_Backspace, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.choice ? "on, " : "off, ") +
                     QKeySequence(c.key).toString().toStdString());
        Choose(progress::kDeleteClears, c.choice);
        Type(1, 0, '8');
        ASSERT_EQ(Value(1, 0), 8);
        QTest::keyClick(grid(), c.key);
        EXPECT_EQ(Value(1, 0), c.cleared ? 0 : 8);
        if (c.cleared) {
            QTest::keyClick(grid(), Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(Value(1, 0), 8) << "taken back like any move";
        }
        // Modified, the keys stay with the commands.
        QTest::keyClick(grid(), c.key, Qt::ControlModifier);
        EXPECT_EQ(Value(1, 0), 8);
        Type(1, 0, '0');
    }
    // A given is not cleared: the key acts as 0 does there.
    Choose(progress::kDeleteClears, true);
    grid()->SetCurrent(0, 0);
    QTest::keyClick(grid(), Qt::Key_Delete);
    EXPECT_EQ(Value(0, 0), 6);
}

TEST_F(BoardChoicesTest, EveryChoiceIsKeptAcrossARestart) {
    for (progress::Flag flag : {progress::kMarksInCells, progress::kHighlight,
                                progress::kDeleteClears}) {
        form->Choices().Set(flag, true);
    }
    form->close();
    form.reset();
    form = std::make_unique<ui::TFormVantrel>(*dtm, time);
    form->show();
    for (progress::Flag flag : {progress::kMarksInCells, progress::kHighlight,
                                progress::kDeleteClears}) {
        EXPECT_TRUE(form->Choices().On(flag)) << flag.name;
    }
    // In force on the board at once: the current cell's row is shaded.
    const int c = form->AdvStringGrid()->Col() == 0 ? 1 : 0;
    EXPECT_EQ(form->ChoicesOnBoard()->ShadeOf(c, form->AdvStringGrid()->Row()), Shade::House);
}

// The dialog's check boxes, in their order.
std::vector<QCheckBox*> Checks(QWidget* dialog) {
    std::vector<QCheckBox*> boxes;
    for (const char* name : {"cbMarksInCells", "cbHighlight", "cbDeleteClears"}) {
        boxes.push_back(dialog->findChild<QCheckBox*>(name));
    }
    return boxes;
}

// Ctrl+comma, Space, Tab and a check box's own letter, then Escape: no mouse. Each choice is
// in force on the board while the dialog is still open.
TEST_F(BoardChoicesTest, TheDialogIsWorkedByKeyboardAloneInTwoLanguages) {
    const struct {
        int language;
        const char* title;
        Qt::Key deleteLetter;
    } cases[] = {{2, "Preferences", Qt::Key_C}, {1, "Einstellungen", Qt::Key_L}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        dtm->siLangDispatcher.setActive(c.language);
        for (progress::Flag flag : {progress::kMarksInCells, progress::kHighlight,
                                    progress::kDeleteClears}) {
            form->Choices().Set(flag, false);
        }
        grid()->SetCurrent(0, 0);
        QApplication::setActiveWindow(form.get());
        grid()->setFocus();
        QStringList seen;
        bool driven = false;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || dialog->objectName() != "PreferencesDialog") return;
            seen << dialog->windowTitle();
            const auto boxes = Checks(dialog);
            for (QCheckBox* box : boxes) {
                if (!box) return;
                seen << box->accessibleName();
                // Every language fits: no caption is cut.
                EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
            }
            // Offscreen, no window manager activates it; a desktop's would.
            QApplication::setActiveWindow(dialog);
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            EXPECT_TRUE(boxes[0]->hasFocus());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            EXPECT_TRUE(form->Choices().On(progress::kMarksInCells));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_TRUE(boxes[1]->hasFocus());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            EXPECT_EQ(form->ChoicesOnBoard()->ShadeOf(8, 0), Shade::House) << "at once";
            // A check box's letter clicks it as a short animation does.
            QTest::keyClick(QApplication::focusWidget(), c.deleteLetter, Qt::AltModifier);
            for (int wait = 0; wait < 50 && !form->Choices().On(progress::kDeleteClears); ++wait) {
                SpinEventLoop(20);
            }
            EXPECT_TRUE(form->Choices().On(progress::kDeleteClears));
            EXPECT_TRUE(boxes[2]->hasFocus());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            driven = true;
        });
        QTest::keyClick(grid(), Qt::Key_Comma, Qt::ControlModifier);
        EXPECT_TRUE(driven) << "the dialog did not open by its key";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        ASSERT_EQ(seen.size(), 4);
        EXPECT_EQ(seen[0], c.title);
        for (int i = 1; i < 4; ++i) {
            EXPECT_FALSE(seen[i].isEmpty());
            EXPECT_FALSE(seen[i].contains('&')) << "named without its key marker";
        }
        EXPECT_EQ(seen[1], QString(form->StrList[lang::kMsgMarksInCells]).remove('&'));
        // What was chosen is stored.
        const auto stored = dtm->FDConnectionLevels().ReadPreferences();
        EXPECT_EQ(stored.at("MarksInCells"), "1");
        EXPECT_EQ(stored.at("Highlight"), "1");
        EXPECT_EQ(stored.at("DeleteClears"), "1");
    }
}

// The button in the tool row opens the same dialog, and the dialog fits in every language.
TEST_F(BoardChoicesTest, TheToolButtonOpensTheDialogThatFitsEveryLanguage) {
    auto* button = form->findChild<QToolButton*>("sbPreferences");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->geometry(), QRect(717, 553, 24, 24));
    EXPECT_FALSE(button->icon().isNull());
    for (int language = 1; language <= 6; ++language) {
        SCOPED_TRACE(language);
        dtm->siLangDispatcher.setActive(language);
        // Its key joins the hint when the tooltip shows (the command table's test checks that).
        const char* const hints[] = {"Einstellungen", "preferences", "preferencias",
                                     "préférences",   "preferenze",  "preferências"};
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(hints[language - 1]));
        bool opened = false;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || dialog->objectName() != "PreferencesDialog") return;
            opened = true;
            for (QCheckBox* box : Checks(dialog)) {
                ASSERT_NE(box, nullptr);
                EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
                EXPECT_TRUE(dialog->rect().contains(box->geometry()));
            }
            dialog->close();
        });
        button->click();
        EXPECT_TRUE(opened);
    }
}

}  // namespace
}  // namespace vantrel::testing
