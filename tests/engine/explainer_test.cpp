// The step explainer: the step each technique's board must yield and its quarter turn, a wrong
// digit named before any step, and every step it shows true to the solution on shipped puzzles.
#include "engine/logic/explainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/catalogue.h"
#include "engine/levels.h"
#include "engine/logic/grader.h"
#include "engine/logic/solver.h"

namespace vantrel::logic {
namespace {

std::string HouseName(int house) {
    static const char* const kinds[] = {"row", "column", "box"};
    return std::string(kinds[house / 9]) + " " + std::to_string(house % 9 + 1);
}

// What a person is shown first: the technique, its first house, the cells it rests on (sorted)
// and the digit finally placed.
struct Shown {
    Technique technique;
    std::string house;
    std::string cells;
    std::string placement;
};

Shown ShownOf(const Explanation& step) {
    const Finding& f = *step.Headline();
    std::vector<int> cells = f.cells;
    std::sort(cells.begin(), cells.end());
    std::string names;
    for (const int cell : cells) names += (names.empty() ? "" : " ") + CellName(cell);
    return {f.technique, f.houses.empty() ? "" : HouseName(f.houses.front()), names,
            CellName(step.cell) + "=" + std::to_string(step.digit)};
}

// Where a cell and a house go when the grid turns a quarter counter-clockwise.
int TurnedCell(int cell) {
    return (8 - ColumnOf(cell)) * 9 + RowOf(cell);
}
int TurnedHouse(int house) {
    if (house < 9) return 9 + house;
    if (house < 18) return 8 - (house - 9);
    const int box = house - 18;
    return 18 + 3 * (2 - box % 3) + box / 3;
}

Explanation Turned(const Explanation& step) {
    Explanation turned = step;
    turned.cell = TurnedCell(step.cell);
    for (Finding& f : turned.findings) {
        for (int& h : f.houses) h = TurnedHouse(h);
        for (int& c : f.cells) c = TurnedCell(c);
    }
    return turned;
}

enum class Turn { Whole, Headline, Not };

struct Row {
    Technique technique;
    const char* puzzle;
    const char* board;
    const char* house;
    const char* cells;
    const char* placement;
    // Where a board holds two instances of the same size, which one is shown follows the scan
    // order, so only the part that is unique turns with the board.
    Turn turn = Turn::Whole;
    StepKind kind = StepKind::Deduce;
};

// Boards met on the way through shipped puzzles: the player has placed some digits, and the
// simplest step from the digits alone is the row's technique. No shipped puzzle needs a quad
// from the digits alone, so those boards were searched for. A hidden quad is the other side of a
// naked set in the same house with the same removals, found first, unless the house is empty.
// Past the chains (a net follows every technique from the assumption, a trial only a search)
// the reasoning is too long to tell: the step is one only a search settles, placed where the
// fewest candidates are; the two boards are well-known hardest puzzles at their start.
const Row kRows[] = {
    {Technique::NakedSingle,
     "000013000000092780009687200030008600084956032910000050000201008008035010167009300",
     "000013000000092780009687200030008600084956032910000050000201008008035010167009300", "",
     "r2c7 r2c8 r3c3 r3c4 r3c7 r3c8 r5c8 r6c8 r8c8", "r3c8=4"},
    {Technique::HiddenSingle,
     "020000040506270310009004052050090000000012080608000420095720000000006003703080090",
     "020000940546279318009004052050090030900012080608000429095723060000946073763080290", "row 6",
     "r5c5 r6c2", "r6c2=1"},
    {Technique::Pointing,
     "006100502924000030000000470008490310009387004002010900200004065100208000003000000",
     "006140502924000031001020470008492310019387004002010900287934165105268703003001000", "box 5",
     "r6c4 r6c6", "r6c8=8"},
    {Technique::Claiming,
     "000017000006002901000080050000063078008700040030020000070005000000001002102000504",
     "000017020706002901000080057000063078008759040037020095070205019000091702192070504",
     "column 8", "r8c8 r9c8", "r7c1=6"},
    {Technique::NakedPair,
     "000000079000000300001009402600020003439000080780010000006400000500000040900085000",
     "304000079297040310801009402615824793439000281782913004106400030508000040943085020", "row 7",
     "r7c2 r7c6", "r7c5=9"},
    {Technique::HiddenPair,
     "007085000210300090000920400004000060070000150856010907060090000501060000000701000",
     "007185000210300090000920400104000060070600150856010907760090000501060000000701000", "row 1",
     "r1c1 r1c2", "r3c1=6"},
    {Technique::NakedTriple,
     "976010500003600070010270936080000005401000007030000060300067294000900000097428000",
     "976010502003600070810270936089000005401500007030000069358167294000900700197428653",
     "column 6", "r1c6 r3c6 r8c6", "r2c6=9"},
    {Technique::HiddenTriple,
     "000809000200007043000025000900000010080006000000080037400000570057000006130000000",
     "610809752295007843008025169900003018080006495500980037429008571857090326136002984",
     "column 4", "r4c4 r5c4 r9c4", "r6c7=2", Turn::Headline},
    {Technique::XWing,
     "900800000020004009400500000609030700000060051003050000080010004002000007500000680",
     "907820405125074809408590070659130740074060351013457000786010004342080007591740680", "row 4",
     "r4c6 r4c9 r9c6 r9c9", "r3c7=2"},
    {Technique::XYWing,
     "000560413500100000070409500094001800200900340300005070000000600007800020106004008",
     "000567413543182000671439582794321800265978341318645279000013600037806120106004038", "",
     "r7c3 r7c8 r9c2", "r9c2=5"},
    {Technique::XYZWing,
     "000000801030000000006090000024010090068000020000700005000300400000541300090600000",
     "900060801030050946006090207524816793768935124319724685000389402000541309493672518", "",
     "r2c1 r2c4 r3c1", "r7c3=1"},
    {Technique::Swordfish,
     "060040090008090005000007308780509000000002001040600800000000130401000007000000006",
     "060841792278396415914257368780519043000482071140673809000720134431960007027134906", "row 1",
     "r1c1 r1c3 r6c3 r6c8 r9c1 r9c8", "r4c3=2", Turn::Not},
    {Technique::NakedQuad,
     "051000820602008100807000004029006000700050000008970030000084950204305701005100000",
     "051000820602008100807000004029006000700050000008970030000084950204305701005100000", "box 6",
     "r4c7 r5c7 r6c7 r6c9", "r9c8=4"},
    {Technique::HiddenQuad,
     "802000000943602170005090000050207000000045720007169530500900360008520910090000000",
     "802000000943602170005090000050207000000045720007169530500900360008520910090000000",
     "column 9", "r1c9 r3c9 r4c9 r5c9", "r3c7=2"},
    {Technique::ContradictionChain,
     "000387000300206000002000900600500290005000400000704560000409020070000000000070008",
     "000387152351296874782145936647508290005960487000724560000409725070850609500670308", "",
     "r5c2", "r5c6=3"},
    {Technique::ContradictionNet,
     "800000000003600000070090200050007000000045700000100030001000068008500010090000400",
     "800000000003600000070090200050007000000045700000100030001000068008500010090000400", "", "",
     "r8c7=9", Turn::Not, StepKind::SearchOnly},
    {Technique::Trial,
     "100000002090400050006000700050903000000070000000850040700000600030009080002000001",
     "100000002090400050006000700050903000000070000000850040700000600030009080002000001", "", "",
     "r1c2=7", Turn::Not, StepKind::SearchOnly},
};

void ExpectSame(const Explanation& got, const Explanation& want) {
    EXPECT_EQ(got.kind, want.kind);
    const Shown g = ShownOf(got);
    const Shown w = ShownOf(want);
    EXPECT_EQ(g.technique, w.technique);
    EXPECT_EQ(g.house, w.house);
    EXPECT_EQ(g.cells, w.cells);
}

TEST(Explainer, EachTechniqueYieldsItsStepAndTheTurnedBoardTheTurnedStep) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(TechniqueName(row.technique));
        const Grid puzzle = *ParseLine(row.puzzle);
        const Grid board = *ParseLine(row.board);
        Deduction simplest;
        Round round{Technique::NakedSingle};
        ASSERT_TRUE(FindSimplest(SolveState::FromGivens(board), Tier::Extreme, simplest, round));
        EXPECT_EQ(round.technique, row.technique);
        const Explanation step = ExplainNext(puzzle, board);
        ASSERT_EQ(step.kind, row.kind);
        if (row.kind == StepKind::SearchOnly) {
            EXPECT_TRUE(step.findings.empty());
            EXPECT_EQ(CellName(step.cell) + "=" + std::to_string(step.digit), row.placement);
            EXPECT_EQ(step.digit, Solve(puzzle)->at(step.cell));
            continue;
        }
        const Shown shown = ShownOf(step);
        EXPECT_EQ(shown.technique, row.technique);
        EXPECT_EQ(shown.house, row.house);
        EXPECT_EQ(shown.cells, row.cells);
        EXPECT_EQ(shown.placement, row.placement);
        EXPECT_EQ(step.digit, Solve(puzzle)->at(step.cell));
        if (row.turn == Turn::Not) continue;
        const Explanation turned =
            ExplainNext(RotateCounterClockwise(puzzle), RotateCounterClockwise(board));
        ExpectSame(turned, Turned(step));
        if (row.turn == Turn::Whole) {
            EXPECT_EQ(turned.cell, TurnedCell(step.cell));
            EXPECT_EQ(turned.digit, step.digit);
            EXPECT_EQ(turned.findings.size(), step.findings.size());
        }
    }
}

// The refuted assumption is told in a few rounds that end in a broken house or cell.
TEST(Explainer, AContradictionIsToldInAFewRounds) {
    const Row& row = *std::find_if(std::begin(kRows), std::end(kRows), [](const Row& r) {
        return r.technique == Technique::ContradictionChain;
    });
    const Grid puzzle = *ParseLine(row.puzzle);
    const Explanation step = ExplainNext(puzzle, *ParseLine(row.board));
    ASSERT_EQ(step.contradictions.size(), 1u);
    const Contradiction& told = step.contradictions.front();
    EXPECT_EQ(told.cell, step.Headline()->cells.front());
    EXPECT_NE(told.digit, Solve(puzzle)->at(told.cell));
    EXPECT_LE(told.rounds.size(), static_cast<std::size_t>(kMaxContradictionRounds));
    const Breakage& b = told.breakage;
    EXPECT_TRUE(b.kind == Breakage::Kind::NoCandidate ? b.cell >= 0 : b.house >= 0 && b.digit > 0);
}

TEST(Explainer, AWrongDigitIsNamedBeforeAnyStep) {
    const Grid puzzle = *ParseLine(
        "600950401054000823030000050000007002000398610016000000048032007009071504000500000");
    const Grid solution = *Solve(puzzle);
    // Candidates by the rule, yet not the solution's: r1c2 and r9c9.
    Grid board = puzzle;
    for (const int cell : {80, 1}) {
        const SolveState state = SolveState::FromGivens(board);
        for (int d = 1; d <= 9; ++d) {
            if (d != solution[cell] && (state.candidates[cell] & (1u << d))) {
                board[cell] = static_cast<std::uint8_t>(d);
                break;
            }
        }
        ASSERT_NE(board[cell], 0);
    }
    const Explanation step = ExplainNext(puzzle, board);
    EXPECT_EQ(step.kind, StepKind::WrongDigit);
    EXPECT_EQ(step.cell, 1);  // the first in reading order
    EXPECT_EQ(step.digit, board[1]);
    board[1] = solution[1];
    EXPECT_EQ(ExplainNext(puzzle, board).cell, 80);
    board[80] = solution[80];
    EXPECT_EQ(ExplainNext(puzzle, board).kind, StepKind::Deduce);
    EXPECT_EQ(ExplainNext(puzzle, solution).kind, StepKind::Solved);
}

TEST(Explainer, AnEmptyGridHasNoStep) {
    const Grid empty{};
    EXPECT_EQ(ExplainNext(empty, empty).kind, StepKind::Stuck);
}

// Every removal shown spares the solution's digit and every digit given is the solution's, at
// the start of shipped puzzles and halfway along the grader's path.
TEST(Explainer, StepsOnShippedPuzzlesAgreeWithTheSolution) {
    for (const LevelInfo& level : kLevels) {
        for (int number = 1; number <= 2000; number += 97) {
            const std::string name = PuzzleResourceName(level.prefix, number);
            std::string text = *FindPuzzleText(name);
            text.erase(std::remove_if(text.begin(), text.end(),
                                      [](char ch) { return ch < '0' || ch > '9'; }),
                       text.end());
            const Grid puzzle = *ParseLine(text);
            const Grid solution = *Solve(puzzle);
            std::vector<std::pair<int, int>> path;
            for (const Step& s : Grade(puzzle, Tier::Extreme, true).steps) {
                path.insert(path.end(), s.finding.placements.begin(), s.finding.placements.end());
            }
            Grid halfway = puzzle;
            for (std::size_t i = 0; i < path.size() / 2; ++i) halfway[path[i].first] = path[i].second;
            for (const Grid& board : {puzzle, halfway}) {
                const Explanation step = ExplainNext(puzzle, board);
                ASSERT_TRUE(step.kind == StepKind::Deduce || step.kind == StepKind::SearchOnly)
                    << name;
                EXPECT_EQ(board[step.cell], 0) << name;
                EXPECT_EQ(step.digit, solution[step.cell]) << name;
                for (const Finding& f : step.findings) {
                    for (const auto& [cell, gone] : f.removals)
                        EXPECT_FALSE(gone & (1u << solution[cell])) << name << " " << NoteOf(f);
                }
            }
        }
    }
}

}  // namespace
}  // namespace vantrel::logic
