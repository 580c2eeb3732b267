// When a solve reaches the database: before the congratulation opens, and, when the disk is
// full, again at the next entry, never reported as saved meanwhile; a stored time that cannot be
// read gives way to the new one; a board with no puzzle of the catalogue is not recorded.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QTest>
#include <csignal>

#include "ui/window/progress_texts.h"
#include "window_fixture.h"

namespace vantrel::testing {
namespace {

class ResultRecordingTest : public ::testing::Test, public WindowTest {
protected:
    ResultRecordingTest() { Load("Easy", 1); }

    // Types the solution into every empty cell through the real grid.
    void TypeSolution() {
        for (int row = 0; row < 9; ++row) {
            for (int col = 0; col < 9; ++col) {
                if (Value(col, row) != 0) continue;
                form->AdvStringGrid()->SetCurrent(col, row);
                QTest::keyClick(form->AdvStringGrid(), kEasy0001Solution[row * 9 + col]);
            }
        }
    }
    QString LastError() { return QString::fromStdString(form->Results().LastError()); }
    bool StoredAsSolved() {
        const auto state = dtm->FDConnectionLevels().FindPuzzle("Easy", 1);
        return state && state->solved;
    }
};

TEST_F(ResultRecordingTest, SolveIsInTheDatabaseWhileTheCongratulationIsOpen) {
    std::optional<bool> storedWhileOpen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        storedWhileOpen = StoredAsSolved();
        box->buttons().value(0)->click();
    });
    poll.start(5);
    TypeSolution();
    ASSERT_TRUE(storedWhileOpen.has_value());
    EXPECT_TRUE(*storedWhileOpen);
}

TEST_F(ResultRecordingTest, FullDiskKeepsTheSolveAndTheNextEntrySavesIt) {
    std::signal(SIGXFSZ, SIG_IGN);  // writes past the limit fail instead of ending the process
    rlimit normal{};
    ::getrlimit(RLIMIT_FSIZE, &normal);
    rlimit full = normal;
    full.rlim_cur = 1024;  // less than one journal page
    BoxAnswerer answerer(QMessageBox::Ok);
    time.Advance(3000);
    ::setrlimit(RLIMIT_FSIZE, &full);
    TypeSolution();
    ::setrlimit(RLIMIT_FSIZE, &normal);
    ASSERT_EQ(answerer.seen.size(), 2u);
    EXPECT_TRUE(answerer.seen[0].text.startsWith("Congratulations!"));
    EXPECT_EQ(answerer.seen[1].icon, QMessageBox::Warning);
    // SQLite's own words: "disk I/O error" for a file-size limit, "database or disk is full"
    // for a full disk.
    EXPECT_TRUE(
        answerer.seen[1].text.startsWith("Your solution could not be saved yet: disk I/O") ||
        answerer.seen[1].text.startsWith(
            "Your solution could not be saved yet: database or disk is full"))
        << answerer.seen[1].text.toStdString();
    EXPECT_FALSE(StoredAsSolved());
    EXPECT_TRUE(form->Results().HasPending());
    EXPECT_EQ(form->Results().PendingDescriptions(),
              std::vector<std::string>{"Easy 1 (00h 00m 03s)"});

    // The player's messages come in the language active when they are shown.
    for (int language = 1; language <= lang::kLanguageCount; ++language) {
        form->ActLanguageExecute(language);
        const QString yet = ui::NotSavedYetText(form->Results(), form->StrList);
        EXPECT_TRUE(yet.startsWith(
            lang::StrList::Text(language, lang::kMsgNotSavedYet).arg(LastError())))
            << yet.toStdString();
        EXPECT_TRUE(yet.endsWith(lang::StrList::Text(language, lang::kMsgKeptForLater)));
        const QString exit = ui::NotSavedAtExitText(form->Results(), form->StrList, "/x/&");
        EXPECT_EQ(exit, lang::StrList::Text(language, lang::kMsgNotSavedAtExit)
                                .arg("Easy 1 (00h 00m 03s)", LastError()) +
                            "\r\r" +
                            lang::StrList::Text(language, lang::kMsgWorkFolderKept).arg("/x/&"));
    }
    form->ActLanguageExecute(lang::kEnglish);

    // Space again: the next key, even one a given refuses, writes it.
    form->AdvStringGrid()->SetCurrent(0, 0);
    QTest::keyClick(form->AdvStringGrid(), '5');
    EXPECT_TRUE(StoredAsSolved());
    EXPECT_EQ(dtm->FDConnectionLevels().FindPuzzle("Easy", 1)->time, "00:00:03");
    EXPECT_FALSE(form->Results().HasPending());
    EXPECT_EQ(answerer.seen.size(), 2u);
}

TEST_F(ResultRecordingTest, AnUnreadableStoredTimeGivesWayToTheNewOne) {
    for (const char* stored : {"7 min", ""}) {
        SCOPED_TRACE(stored);
        {
            SQLite::Database raw(folder.filePath("levels.db").toStdString(),
                                 SQLite::OPEN_READWRITE);
            SQLite::Statement set(raw,
                                  "UPDATE Level SET Solved = 1, Time = ? "
                                  "WHERE Puzzle = 'Easy' AND Number = 1");
            set.bind(1, stored);
            set.exec();
        }
        Load("Easy", 1);
        BoxAnswerer answerer(QMessageBox::Ok);
        time.Advance(4000);
        TypeSolution();
        ASSERT_EQ(answerer.seen.size(), 1u) << "the congratulation only";
        EXPECT_EQ(dtm->FDConnectionLevels().FindPuzzle("Easy", 1)->time, "00:00:04");
        EXPECT_FALSE(form->Results().HasPending());
    }
}

TEST_F(ResultRecordingTest, ABoardWithNoPuzzleOfTheCatalogueIsNotRecorded) {
    Load("", 1);  // no level name: nothing is loaded, Easy 1 stays on the board
    ASSERT_TRUE(form->CurrentLevel().isEmpty());
    BoxAnswerer answerer(QMessageBox::Ok);
    TypeSolution();
    ASSERT_EQ(answerer.seen.size(), 1u) << "congratulated, and no warning";
    EXPECT_TRUE(answerer.seen[0].text.startsWith("Congratulations!"));
    EXPECT_EQ(dtm->FDConnectionLevels().CountSolved(), 0);
    EXPECT_FALSE(form->Results().HasPending());
    SQLite::Database raw(folder.filePath("levels.db").toStdString());
    EXPECT_EQ(raw.execAndGet("SELECT count(*) FROM Level").getInt(), 8000);
}

}  // namespace
}  // namespace vantrel::testing
