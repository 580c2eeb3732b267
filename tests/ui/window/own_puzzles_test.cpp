// The player's own puzzles through the window: paste, open, type in, copy and the collection
// window; a refusal changes nothing on the board; an own puzzle solved is in the collection and
// not in the catalogue's total.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QProgressDialog>
#include <QTableView>
#include <QTest>

#include "engine/catalogue.h"
#include "ui/window/my_puzzles_window.h"
#include "ui/window/own_puzzle_intake.h"
#include "window_fixture.h"

namespace vantrel::testing {
namespace {

// These are the givens of a puzzle as 81 digits in row order, with 0 for an empty cell. The tests
// solve it by typing kEasy0001Solution into its empty cells.
const std::string kEasy = "600950401054000823030000050000007002000398610016000000048032007009071504000500000";
// A second, different puzzle, used where two puzzles must be told apart.
const std::string kExtreme =
    "703000000000640008000003000000930007160080500000000910004507006800100300070000000";

// The board starts on the catalogue's Medium 5. Any change of the level label, the number or the
// givens therefore shows that an own puzzle replaced it.
class OwnPuzzlesWindowTest : public ::testing::Test, public WindowTest {
protected:
    OwnPuzzlesWindowTest() {
        Load("Medium", 5);
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Ctrl and a key on the board, as the player presses it.
    // A closed box leaves no window active offscreen, as a window manager would.
    void Press(int key) {
        QApplication::setActiveWindow(form.get());
        form->AdvStringGrid()->setFocus();
        QTest::keyClick(form->AdvStringGrid(), static_cast<Qt::Key>(key), Qt::ControlModifier);
    }
    // The text goes through the system clipboard and Ctrl+V, the same path a player's paste takes.
    void Paste(const std::string& text) {
        QApplication::clipboard()->setText(QString::fromStdString(text));
        Press(Qt::Key_V);
    }
    // origboard is indexed from 1, column first. For cell 11 that is 11 % 9 + 1 = 3 and 11 / 9 + 1
    // = 2, so origboard[3][2]. The result is 81 characters, comparable with kEasy.
    std::string Givens() {
        std::string line;
        for (int cell = 0; cell < 81; ++cell) {
            line += static_cast<char>('0' + form->game().origboard()[cell % 9 + 1][cell / 9 + 1].Value);
        }
        return line;
    }
    // The collection is read from the database, so the tests see what was stored, not only what
    // the window shows.
    std::vector<storage::OwnPuzzleRow> Collection() {
        return dtm->FDConnectionLevels().OwnPuzzles().List();
    }
};

TEST_F(OwnPuzzlesWindowTest, PastedPuzzleIsKeptAndPlayedAsMyPuzzles) {
    BoxAnswerer answerer(QMessageBox::Ok);
    Paste("6..95.4.1\n.54...823\n.3.....5.\n.....7..2\n...39861.\n.16......\n.48.32..7\n..9.71"
          "5.4\n...5.....\n");
    // Only the duplicate paste further down may raise a box. A first paste that is accepted raises
    // none.
    EXPECT_TRUE(answerer.seen.empty());
    EXPECT_EQ(Givens(), kEasy);
    EXPECT_EQ(form->lblLevel->text(), "My puzzles");
    EXPECT_EQ(form->lblNumber->text(), "1");
    EXPECT_GT(form->lblNumber->x(), form->lblLevel->x() + form->lblLevel->width())
        << "the number stands beside the longer name, not under it";
    EXPECT_EQ(form->game().mode(), TMode::Play);
    ASSERT_EQ(Collection().size(), 1u);
    EXPECT_EQ(Collection()[0].level, "Easy");

    // The same puzzle again is kept once and played under its number.
    Load("Medium", 5);
    Paste(kEasy);
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text, "This puzzle is already in your puzzles as number 1.");
    EXPECT_EQ(Collection().size(), 1u);
    EXPECT_EQ(form->lblNumber->text(), "1");

    // A level button goes back to the catalogue, at the number it had.
    const int numberLeft = form->lblNumber->x();
    form->ActionMediumExecute();
    EXPECT_EQ(form->lblLevel->text(), "Medium");
    EXPECT_EQ(form->lblNumber->text(), "5");
    EXPECT_LT(form->lblNumber->x(), numberLeft) << "back in its place";
}

TEST_F(OwnPuzzlesWindowTest, RefusedPasteSaysWhyAndChangesNothing) {
    std::string clash = kEasy;
    // Row 1 already holds a 9, so this makes a clash. The message counts rows from 1.
    clash[2] = '9';
    const struct {
        std::string text;
        QString said;
    } cases[] = {
        {kEasy.substr(0, 27) + std::string(54, '.'), "This puzzle has more than one solution."},
        {clash, "Two 9s in row 1."},
        {kEasy.substr(0, 80), "80 cells, 81 needed."},
        {"hello", "The character 'h' is not a digit, '.' or '0'."},
        {std::string("\x01\x02", 2), "This is binary data, not text; nothing was read."},
    };
    const std::string before = Givens();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        BoxAnswerer answerer(QMessageBox::Ok);
        Paste(c.text);
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].text, c.said);
        EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Warning);
        // After every refusal the givens and both labels must still be those of Medium 5.
        EXPECT_EQ(Givens(), before);
        EXPECT_EQ(form->lblLevel->text(), "Medium");
        EXPECT_EQ(form->lblNumber->text(), "5");
    }
    EXPECT_TRUE(Collection().empty());
}

TEST_F(OwnPuzzlesWindowTest, FileWithGoodAndBadLinesGivesOneSummary) {
    const QString path = folder.filePath("puzzles.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    std::string clash = kEasy;
    clash[2] = '9';
    file.write(QByteArray::fromStdString("# from the paper\n" + kEasy + "\n" + clash + "\n" +
                                         kExtreme + "\nnonsense\n" + kEasy + "\n"));
    file.close();
    BoxAnswerer answerer(QMessageBox::Ok);
    const std::string before = Givens();
    form->ownPuzzles->OpenFile(path);
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text,
              "Taken into your puzzles: 2. Already there: 0. Refused: 3.\n\n"
              "line 3: two 9s in row 1\n"
              "line 5: the character 'n' is not a digit, '.' or '0'\n"
              "line 6: the same puzzle as line 2");
    EXPECT_EQ(Collection().size(), 2u);
    EXPECT_EQ(Givens(), before) << "many puzzles are kept, not played";
}

// Many puzzles show a progress bar; Cancel keeps the batches already taken and says so.
TEST_F(OwnPuzzlesWindowTest, ManyPuzzlesShowProgressAndCancelKeepsWhatWasTaken) {
    std::string text;
    for (int n = 1; n <= 1000; ++n) {
        const std::string puzzle = FindPuzzleText(PuzzleResourceName("easy", n)).value();
        // Only the digits of each catalogue text go into the file, one puzzle per line.
        for (char c : puzzle)
            if (c >= '0' && c <= '9') text += c;
        text += '\n';
    }
    const QString path = folder.filePath("many.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(text));
    file.close();
    int barsSeen = 0;
    QTimer cancel;
    // The timer fires during the modal progress dialog that OpenFile runs. It cancels only once
    // the bar has reached one batch, so at least one batch has been stored.
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        auto* bar = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (bar == nullptr || bar->value() < ui::OwnPuzzleIntake::kBatch) return;
        ++barsSeen;
        bar->cancel();
    });
    cancel.start(1);
    BoxAnswerer answerer(QMessageBox::Ok);
    form->ownPuzzles->OpenFile(path);
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_GE(barsSeen, 1) << answerer.seen[0].text.toStdString();
    const std::size_t kept = Collection().size();
    EXPECT_GT(kept, 0u);
    EXPECT_LT(kept, 1000u);
    // A cancel keeps only whole batches. With 1000 lines the count is a positive multiple of
    // kBatch below 1000.
    EXPECT_EQ(kept % ui::OwnPuzzleIntake::kBatch, 0u) << "whole batches, each one transaction";
    EXPECT_EQ(answerer.seen[0].text,
              QString("Taken into your puzzles: %1. Already there: 0. Refused: 0.\n\n"
                      "Cancelled: the puzzles after these were not read.")
                  .arg(kept));
}

TEST_F(OwnPuzzlesWindowTest, TypedInPuzzleIsCheckedThenPlayedAndCopied) {
    BoxAnswerer answerer(QMessageBox::Ok);
    // Ctrl+N opens an empty board for typing givens, with a hint shown in place of the solved
    // line.
    Press(Qt::Key_N);
    EXPECT_EQ(form->game().mode(), TMode::CreateCase);
    EXPECT_EQ(form->lblLevel->text(), "My puzzles");
    EXPECT_EQ(form->lblNumber->text(), "");
    EXPECT_EQ(form->lblSolved->text(), "Type the givens; Ctrl+N finishes");
    EXPECT_EQ(form->lblSolved->width(), form->lblSolved->sizeHint().width()) << "shown whole";
    EXPECT_EQ(Givens(), std::string(81, '0'));
    // Only the first three rows' givens (cells 0 to 26) are typed, too few for one solution. The
    // second Ctrl+N must refuse them and stay in CreateCase.
    for (int cell = 0; cell < 27; ++cell) {
        if (kEasy[cell] == '0') continue;
        form->AdvStringGrid()->SetCurrent(cell % 9, cell / 9);
        QTest::keyClick(form->AdvStringGrid(), kEasy[cell]);
    }
    Press(Qt::Key_N);  // too few givens: refused, and typing goes on
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text, "This puzzle has more than one solution.");
    EXPECT_EQ(form->game().mode(), TMode::CreateCase);
    for (int cell = 27; cell < 81; ++cell) {
        if (kEasy[cell] == '0') continue;
        form->AdvStringGrid()->SetCurrent(cell % 9, cell / 9);
        QTest::keyClick(form->AdvStringGrid(), kEasy[cell]);
    }
    // Enter on the number box finishes as the second Ctrl+N does.
    form->LMDSpinEdit->setFocus();
    // No new box appears, so the finished puzzle is accepted. It becomes own puzzle 1 and is
    // played.
    QTest::keyClick(form->LMDSpinEdit, Qt::Key_Return);
    EXPECT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(form->game().mode(), TMode::Play);
    EXPECT_EQ(form->lblNumber->text(), "1");
    EXPECT_EQ(Givens(), kEasy);

    // The clipboard is cleared first so its text can only come from Ctrl+C. The copy is 81
    // characters with '.' for empty cells and no line breaks.
    QApplication::clipboard()->clear();
    form->AdvStringGrid()->setFocus();
    Press(Qt::Key_C);
    std::string dots = kEasy;
    for (char& c : dots) c = c == '0' ? '.' : c;
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), dots);
}

TEST_F(OwnPuzzlesWindowTest, GameLeftOnAnOwnPuzzleGoesOnWhenItIsPlayedAgain) {
    BoxAnswerer answerer(QMessageBox::Ok);
    Paste(kEasy);
    form->AdvStringGrid()->SetCurrent(1, 0);
    // One digit goes into cell (1,0) before the game is left. Play(1) must bring that digit back.
    QTest::keyClick(form->AdvStringGrid(), kEasy0001Solution[1]);
    time.Advance(7000);
    form->ActionMediumExecute();  // leaving it keeps it
    EXPECT_EQ(form->lblLevel->text(), "Medium");
    ASSERT_TRUE(form->ownPuzzles->Play(1));
    EXPECT_EQ(Value(1, 0), kEasy0001Solution[1] - '0');
    EXPECT_FALSE(dtm->FDConnectionLevels().FindKeptGame("Own", 1)) << "not among the catalogue's";
}

TEST_F(OwnPuzzlesWindowTest, SolvedOwnPuzzleIsInTheCollectionNotInTheTotal) {
    BoxAnswerer answerer(QMessageBox::Ok);
    Paste(kEasy);
    // The catalogue's solved count and its label are taken before the solve. Solving an own puzzle
    // must leave both unchanged.
    const int total = dtm->FDConnectionLevels().CountSolved();
    const QString totalLabel = form->lblTotSolved->text();
    time.Advance(42000);
    for (int cell = 0; cell < 81; ++cell) {
        if (kEasy[cell] != '0') continue;
        form->AdvStringGrid()->SetCurrent(cell % 9, cell / 9);
        QTest::keyClick(form->AdvStringGrid(), kEasy0001Solution[cell]);
    }
    EXPECT_TRUE(form->game().solved());
    ASSERT_EQ(Collection().size(), 1u);
    EXPECT_EQ(Collection()[0].solves, 1);
    ASSERT_TRUE(Collection()[0].best);
    EXPECT_EQ(dtm->FDConnectionLevels().CountSolved(), total);
    EXPECT_EQ(form->lblTotSolved->text(), totalLabel);
    EXPECT_FALSE(dtm->FDConnectionLevels().FindPuzzle("Own", 1));
}

TEST_F(OwnPuzzlesWindowTest, CollectionWindowListsPlaysAndRemoves) {
    // Yes answers both the summary raised by pasting two puzzles and the question before a
    // removal.
    BoxAnswerer answerer(QMessageBox::Yes);  // the summary, then the question before removing
    Paste(kEasy + "\n" + kExtreme + "\n");
    int listed = 0, left = 0;
    QString title;
    // The timer runs inside the collection window's modal loop, which Ctrl+M opens. Results go
    // into captured locals because an ASSERT in the lambda returns only from the lambda. Delete
    // removes row 0, puzzle 1. Return then plays the new row 0, puzzle 2.
    QTimer::singleShot(50, [&] {
        auto* window = qobject_cast<ui::MyPuzzlesWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        title = window->windowTitle();
        QTableView* table = window->Table();
        listed = table->model()->rowCount();
        table->setCurrentIndex(table->model()->index(0, 0));
        QTest::keyClick(table, Qt::Key_Delete);
        left = table->model()->rowCount();
        table->setCurrentIndex(table->model()->index(0, 0));
        QTest::keyClick(table, Qt::Key_Return);
    });
    Press(Qt::Key_M);
    EXPECT_EQ(title, "My puzzles");
    EXPECT_EQ(listed, 2);
    EXPECT_EQ(left, 1);
    ASSERT_EQ(answerer.seen.size(), 2u);
    EXPECT_EQ(answerer.seen[1].text, "Remove puzzle 1 from your puzzles, with its results?");
    // No is the default, so an Enter alone on the question keeps the puzzle.
    EXPECT_EQ(answerer.seen[1].defaultButton, QMessageBox::No);
    ASSERT_EQ(Collection().size(), 1u);
    EXPECT_EQ(Collection()[0].number, 2);
    EXPECT_EQ(form->lblNumber->text(), "2") << "Enter played the row";
    EXPECT_EQ(Givens(), kExtreme);
}

}  // namespace
}  // namespace vantrel::testing
