// What a print holds: headings in the active language, givens and entries apart, the solver's
// answers for a set, and ranges past the last number refused with a clear message.
#include "ui/print/print_job.h"

#include <gtest/gtest.h>

#include "engine/catalogue.h"
#include "engine/puzzle_text.h"
#include "window_fixture.h"

namespace vantrel::ui {
namespace {

// Builds the message rows of one language by index.
lang::StrList Texts(int language) {
    return lang::StrList(lang::StrList::MessageRows(language));
}

// A range passes only when from ≥ 1, count is between 1 and 100, and from + count − 1 ≤ 2000. For
// example, 1995 + 6 − 1 = 2000 passes, while 1995 with 7 reaches 2001 and is refused; 1 with 101
// is refused on the count alone.
TEST(PrintJob, RangesPastTheLastNumberAreRefused) {
    const struct {
        int from, count;
        bool refused;
    } cases[] = {
        {1, 1, false},     {1995, 6, false},  {1901, 100, false}, {2000, 1, false},
        {1995, 7, true},   {1902, 100, true}, {2000, 2, true},    {1, 101, true},
        {1, 0, true},      {0, 5, true},      {2001, 1, true},
    };
    const lang::StrList english = Texts(lang::kEnglish);
    for (const auto& c : cases) {
        // RangeRefusal returns an empty string for an accepted range and the warning text for a
        // refused one.
        EXPECT_EQ(!RangeRefusal(c.from, c.count, english).isEmpty(), c.refused)
            << c.from << " +" << c.count;
    }
    // The text names the first and the last number asked for: 1995 to 1995 + 10 − 1 = 2004.
    EXPECT_EQ(RangeRefusal(1995, 10, english),
              "Puzzles 1995 to 2004 cannot be printed: every level ends at number 2000.");
    EXPECT_EQ(RangeRefusal(1995, 10, Texts(lang::kGerman)),
              QString::fromUtf8("Die R\u00e4tsel 1995 bis 2004 lassen sich nicht drucken: jede "
                                "Stufe endet bei Nummer 2000."));

    // 99 is a marker value, so the test can see whether a refused build wrote anything into the
    // job.
    PrintJob job;
    job.perPage = 99;
    QString refusal;
    // The choice's fields run: set, with entries, level, from, count, per page, solutions, as the
    // later checks on perPage and solutionsPage bear out. BuildSetJob returns false and fills
    // `refusal` with the same text RangeRefusal gives.
    EXPECT_FALSE(BuildSetJob({true, false, 0, 1995, 10, 6, true}, english, job, refusal));
    EXPECT_EQ(refusal, RangeRefusal(1995, 10, english));
    EXPECT_EQ(job.perPage, 99);  // a refused job is left as it was
}

// Indices 4 and 6 have no named constants here; their headings are French and Portuguese. Each
// language has its own abbreviation and spacing, and the French form puts a no-break space before
// the number.
TEST(PrintJob, HeadingsNameTheLevelInTheActiveLanguage) {
    const struct {
        int language, level, number;
        const char* heading;
    } cases[] = {
        {lang::kEnglish, 0, 37, "Easy, no. 37"},
        {lang::kGerman, 2, 5, "Schwierig, Nr. 5"},
        {4, 3, 2000, "Extr\u00eame, n\u00b0\u00a02000"},
        {6, 1, 12, "M\u00e9dio, n.\u00ba 12"},
    };
    for (const auto& c : cases) {
        PrintJob job;
        QString refusal;
        // One puzzle with solutions off, so the job has no answer page and the solver is not run.
        ASSERT_TRUE(BuildSetJob({true, false, c.level, c.number, 1, 1, false}, Texts(c.language),
                                job, refusal));
        ASSERT_EQ(job.puzzles.size(), 1u);
        EXPECT_EQ(job.puzzles[0].heading, QString::fromUtf8(c.heading));
        EXPECT_FALSE(job.solutionsPage);
        EXPECT_FALSE(job.puzzles[0].solved);  // no answers asked for, none worked out
    }
}

// Easy 1 to 3, four to a page, with solutions. The job keeps catalogue order, so puzzles[2] is
// number 3.
TEST(PrintJob, ASetCarriesTheCataloguePuzzlesAndTheirSolutionsInOrder) {
    PrintJob job;
    QString refusal;
    ASSERT_TRUE(BuildSetJob({true, false, 0, 1, 3, 4, true}, Texts(lang::kEnglish), job, refusal));
    EXPECT_TRUE(refusal.isEmpty());
    EXPECT_EQ(job.perPage, 4);
    EXPECT_TRUE(job.solutionsPage);
    EXPECT_EQ(job.solutionsHeading, "Solutions");
    ASSERT_EQ(job.puzzles.size(), 3u);
    EXPECT_EQ(job.puzzles[2].heading, "Easy, no. 3");
    // Easy 1's known answer, row by row.
    const std::string solution = testing::kEasy0001Solution;
    const PrintedPuzzle& first = job.puzzles[0];
    ASSERT_TRUE(first.solved);
    // The solution grid is indexed [column][row] from 1, while the string runs row by row. For x =
    // 2, y = 1 the index is (1 − 1) × 9 + (2 − 1) = 1; subtracting '0' turns the character into
    // its digit.
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x) {
            EXPECT_EQ(first.solution[x][y], solution[(y - 1) * 9 + (x - 1)] - '0') << x << y;
        }
    }
    // Column 1 of row 1 holds the given 6; column 2 of row 1 is empty, with 0 marking an empty
    // cell.
    EXPECT_EQ(first.givens[1][1], 6);
    EXPECT_EQ(first.givens[2][1], 0);
    // A set comes from the catalogue, so no puzzle in it has entries: each entries grid equals an
    // all-zero Digits.
    for (const PrintedPuzzle& puzzle : job.puzzles) EXPECT_EQ(puzzle.entries, Digits{});
}

// The player's 8 goes into column 2 of row 1, a cell with no given. The original board stays
// untouched, and that is how givens are told from entries.
TEST(PrintJob, TheCurrentPuzzleKeepsGivensAndEntriesApart) {
    CurrentPuzzle current;
    current.level = 0;
    current.number = 1;
    ParsePuzzleText(*FindPuzzleText("easy0001"), current.origboard);
    current.board = current.origboard;
    current.board[2][1].Value = 8;
    for (const bool withEntries : {false, true}) {
        const PrintJob job = CurrentPuzzleJob(current, withEntries, Texts(lang::kEnglish));
        ASSERT_EQ(job.puzzles.size(), 1u);
        const PrintedPuzzle& puzzle = job.puzzles[0];
        EXPECT_EQ(puzzle.heading, "Easy, no. 1");
        EXPECT_EQ(puzzle.givens[1][1], 6);
        EXPECT_EQ(puzzle.givens[2][1], 0);
        // The entered 8 is copied only when entries are asked for. Givens come from the original
        // board in both cases.
        EXPECT_EQ(puzzle.entries[2][1], withEntries ? 8 : 0);
        EXPECT_EQ(puzzle.entries[1][1], 0);  // a given is never an entry
        // The board's puzzle prints alone on its page, with no answer page.
        EXPECT_EQ(job.perPage, 1);
        EXPECT_FALSE(job.solutionsPage);
    }
    // A level label that names no level is printed as it reads.
    current.level = -1;
    current.levelLabel = "Custom";
    EXPECT_EQ(CurrentPuzzleJob(current, false, Texts(lang::kEnglish)).puzzles[0].heading,
              "Custom, no. 1");
}

}  // namespace
}  // namespace vantrel::ui
