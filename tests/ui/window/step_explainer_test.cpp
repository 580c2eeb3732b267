// The step explainer in the window: three presses name, show and play a step that Ctrl+Z takes
// back, a wrong digit is cleared first, any other key or a click ends it, each press is said to a
// screen reader, and its words exist in every language at the moment they are used.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <QToolButton>

#include "lang/languages.h"
#include "ui/window/step_explainer.h"
#include "ui/window/step_overlay.h"
#include "ui/window/step_texts.h"
#include "window_fixture.h"

namespace vantrel::testing {
namespace {

class StepExplainerTest : public ::testing::Test, public WindowTest {
public:
    StepExplainerTest() {
        QApplication::setActiveWindow(form.get());
        Load("Easy", 1);
    }
    ui::BoardGrid* grid() { return form->AdvStringGrid(); }
    ui::StepExplainer* explainer() { return form->Explainer(); }
    bool Shown() { return form->findChild<ui::StepOverlay*>("StepOverlay")->isVisible(); }
    void Press(QKeySequence keys) {
        QApplication::setActiveWindow(form.get());
        SpinEventLoop(5);
        QTest::keySequence(grid(), keys);
    }
    void Explain() { Press(QKeySequence(Qt::CTRL | Qt::Key_H)); }
    // The step the explainer works out on the board as it stands.
    logic::Explanation NextStep() {
        logic::Grid puzzle{};
        logic::Grid board{};
        for (int cell = 0; cell < 81; ++cell) {
            puzzle[cell] = form->game().origboard()[cell % 9 + 1][cell / 9 + 1].Value;
            board[cell] = Value(cell % 9, cell / 9);
        }
        return logic::ExplainNext(puzzle, board);
    }
    // What a screen reader was last told without a focus move.
    QString Announced() {
        QAccessibleInterface* announcer =
            QAccessible::queryAccessibleInterface(form->findChild<QWidget*>("Announcer"));
        EXPECT_EQ(announcer->role(), QAccessible::Notification);
        return announcer->text(QAccessible::Name);
    }
    int Filled() {
        int n = 0;
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 9; ++col) n += Value(col, row) != 0;
        return n;
    }
};

TEST_F(StepExplainerTest, ThreePressesPlayTheStepAsAMoveThatCtrlZTakesBack) {
    const int before = Filled();
    Explain();
    EXPECT_EQ(explainer()->stage(), 1);
    EXPECT_TRUE(Shown());
    Explain();
    EXPECT_EQ(explainer()->stage(), 2);
    EXPECT_EQ(Filled(), before);
    Explain();
    EXPECT_EQ(explainer()->stage(), 0);
    EXPECT_FALSE(Shown());
    ASSERT_EQ(Filled(), before + 1);
    const int col = grid()->Col();
    const int row = grid()->Row();
    EXPECT_EQ(Value(col, row), kEasy0001Solution[row * 9 + col] - '0');
    EXPECT_EQ(form->game().Usermovecount(), 1);
    EXPECT_EQ(form->game().ExplainedSteps(), 1);
    Press(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(Value(col, row), 0);
    EXPECT_EQ(Filled(), before);
}

TEST_F(StepExplainerTest, AWrongDigitIsClearedBeforeAnyStep) {
    BoxAnswerer answerer(QMessageBox::Ok);
    grid()->SetCurrent(1, 0);
    QTest::keyClick(grid(), '7');  // r1c2 may take 7 by the rule; its solution is 8
    ASSERT_EQ(Value(1, 0), 7);
    grid()->SetCurrent(8, 8);
    for (int press = 0; press < 3; ++press) Explain();
    EXPECT_EQ(Value(1, 0), 0);
    EXPECT_EQ(grid()->Col(), 1);
    EXPECT_EQ(grid()->Row(), 0);
}

TEST_F(StepExplainerTest, AnyOtherKeyOrAClickEndsIt) {
    const int before = Filled();
    Explain();
    Explain();
    ASSERT_TRUE(Shown());
    QTest::keyClick(grid(), Qt::Key_Right);
    EXPECT_EQ(explainer()->stage(), 0);
    EXPECT_FALSE(Shown());
    Explain();
    ASSERT_TRUE(Shown());
    QTest::mouseClick(grid(), Qt::LeftButton, {}, ui::BoardGrid::CellRect(4, 4).center());
    EXPECT_FALSE(Shown());
    Explain();
    ASSERT_EQ(explainer()->stage(), 1);
    // The button goes on with the explanation instead of ending it.
    QTest::mouseClick(form->findChild<QToolButton*>("sbExplain"), Qt::LeftButton);
    EXPECT_EQ(explainer()->stage(), 2);
    Press(QKeySequence(Qt::CTRL | Qt::Key_Z));  // a shortcut is a key too
    EXPECT_EQ(explainer()->stage(), 0);
    EXPECT_EQ(Filled(), before);
}

// The box of words hides neither the digit's cell nor a cell the reasoning rests on. Medium 1
// after 13 moves: pointing in box 3 (r1c9, r2c9) places 7 at the foot of column 9, so both ends
// of the board hold cells of the step.
TEST_F(StepExplainerTest, TheWordsLeaveTheStepInSight) {
    Load("Medium", 1);
    for (const char* move : {"226", "306", "633", "674", "621", "662", "249", "288", "332", "823",
                             "881", "007", "805"}) {
        grid()->SetCurrent(move[1] - '0', move[0] - '0');
        QTest::keyClick(grid(), move[2]);
    }
    const logic::Explanation step = NextStep();
    ASSERT_EQ(step.Headline()->technique, logic::Technique::Pointing);
    Explain();
    Explain();
    const QImage shown = form->grab(grid()->geometry()).toImage();
    std::vector<int> cells = step.Headline()->cells;
    cells.push_back(step.cell);
    for (const int cell : cells) {
        // A corner of the cell, clear of its digit: shaded, not under the words' pale box.
        const QPoint corner = ui::BoardGrid::CellRect(cell % 9, cell / 9).topLeft() + QPoint(6, 6);
        EXPECT_LT(shown.pixelColor(corner).blue(), 225) << logic::CellName(cell);
    }
}

// The first press says the headline, the second the reasoning the box adds, the third the cell as
// played; in the language in use.
TEST_F(StepExplainerTest, EachPressIsSaidToAScreenReader) {
    form->ActDeutschExecute();
    const logic::Explanation step = NextStep();
    ASSERT_EQ(step.kind, logic::StepKind::Deduce);
    const QString headline = ui::StepHeadline(step, form->StrList);
    const QString reason = ui::StepReason(step, form->StrList);
    Explain();
    EXPECT_EQ(Announced(), headline);
    Explain();
    EXPECT_EQ(Announced(), reason);
    EXPECT_TRUE(reason.contains(ui::CellText(step.cell, form->StrList))) << reason.toStdString();
    QTest::keyClick(grid(), Qt::Key_Escape);
    ASSERT_EQ(explainer()->stage(), 0);
    form->ActEnglishExecute();
    Explain();
    EXPECT_EQ(Announced(), ui::StepHeadline(step, form->StrList));
    EXPECT_NE(Announced(), headline);
    Explain();
    Explain();
    const int digit = kEasy0001Solution[step.cell] - '0';
    EXPECT_EQ(Announced(), QString("step played: row %1, column %2: %3")
                               .arg(step.cell / 9 + 1)
                               .arg(step.cell % 9 + 1)
                               .arg(digit));
    EXPECT_FALSE(form->findChild<QWidget*>("Announcer")->isVisible()) << "nothing left to find";
}

// A wrong digit's removal is said as the cell left empty.
TEST_F(StepExplainerTest, AWrongDigitClearedIsSaidAsTheEmptyCell) {
    BoxAnswerer answerer(QMessageBox::Ok);
    grid()->SetCurrent(1, 0);
    QTest::keyClick(grid(), '7');
    Explain();
    EXPECT_EQ(Announced(), ui::StepHeadline(NextStep(), form->StrList));
    Explain();
    Explain();
    EXPECT_EQ(Announced(), "step played: row 1, column 2: empty");
}

// Every technique's headline and reasoning, in each language, with every place filled in.
TEST(StepTexts, EveryLanguageHasTheWordsOfEveryStep) {
    logic::Explanation step;
    step.kind = logic::StepKind::Deduce;
    step.cell = 40;
    step.digit = 5;
    for (int t = 0; t < logic::kTechniqueCount; ++t) {
        logic::Finding f;
        f.technique = static_cast<logic::Technique>(t);
        f.houses = {3, 12, 21, 5};
        f.cells = {40, 41, 42};
        f.digits = 1u << 5;
        f.removals = {{50, 1u << 5}};
        step.findings = {f, f};
        step.contradictions = {{40, 5, {{{41, 3}}}, {logic::Breakage::Kind::NoPlace, -1, 20, 2}}};
        QStringList english;
        for (const lang::Language& language : lang::Languages()) {
            const lang::StrList texts(lang::StrList::MessageRows(language.index));
            const QString headline = ui::StepHeadline(step, texts);
            const QString reason = ui::StepReason(step, texts);
            SCOPED_TRACE(headline.toStdString());
            EXPECT_FALSE(headline.isEmpty());
            EXPECT_GT(reason.size(), 20);
            EXPECT_FALSE(headline.contains('%') || reason.contains('%')) << reason.toStdString();
            if (language.index == 2) english << headline << reason;
        }
        EXPECT_TRUE(english.at(1).contains("row 5, column 5")) << english.at(1).toStdString();
    }
}

}  // namespace
}  // namespace vantrel::testing
