// Rating order: verify catches two puzzles out of order, ordering puts a shuffled level back
// exactly, and Easy puzzles gentler than Easy 1 are replaced so that Easy 1 can stay first.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "generator.h"
#include "level_file.h"
#include "ordering.h"
#include "verify.h"

namespace vantrel::catalogue {
namespace {

namespace fs = std::filesystem;

// The three puzzles differ only in their last digit. With ratings 5, 2, 2 and 1, index 3 comes
// first, and the tie at 2 is settled by text: index 2 holds a ("…1") and goes before index 1
// holding b ("…2"), then index 0. Keeping the first fixes index 0 in front and sorts the rest
// behind it.
TEST(RatingOrder, SortsByRatingThenTextAndCanKeepTheFirst) {
    const Grid a = *ParseLine(std::string(80, '0') + "1");
    const Grid b = *ParseLine(std::string(80, '0') + "2");
    const Grid c = *ParseLine(std::string(80, '0') + "3");
    const std::vector<Grid> puzzles = {c, b, a, c};
    std::vector<Rating> ratings(4);
    ratings[0].value = 5;
    ratings[1].value = 2;
    ratings[2].value = 2;
    ratings[3].value = 1;
    EXPECT_EQ(RatingOrder(puzzles, ratings, false), (std::vector<std::size_t>{3, 2, 1, 0}));
    EXPECT_EQ(RatingOrder(puzzles, ratings, true), (std::vector<std::size_t>{0, 3, 2, 1}));
    EXPECT_TRUE(RatingOrder({}, {}, true).empty());
}

// A private copy of the shipped level files.
class CatalogueCopy : public ::testing::Test {
protected:
    // The folder name includes the process id and the test name, so concurrent runs do not share a
    // folder; remove_all first clears anything an earlier run left behind.
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("vantrel-catalogue-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        for (int level = 0; level < 4; ++level) {
            fs::copy_file(fs::path(VANTREL_PUZZLE_DIR) / LevelFileName(level),
                          folder_ / LevelFileName(level));
        }
    }
    void TearDown() override { fs::remove_all(folder_); }

    static std::string Text(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::vector<Grid> Read(int level) const { return ReadLevelFile(folder_.string(), level); }
    void WriteLines(int level, const std::vector<Grid>& lines) const {
        std::ofstream out(folder_ / LevelFileName(level), std::ios::binary | std::ios::trunc);
        for (const Grid& g : lines) out << FormatLine(g) << '\n';
    }

    fs::path folder_;
};

TEST_F(CatalogueCopy, VerifyNamesTwoSwappedNumbersAndNothingElse) {
    std::vector<Grid> medium = Read(1);
    std::swap(medium[9], medium[899]);      // numbers 10 and 900
    std::swap(medium[1009], medium[1899]);  // and their turns, so every turn still matches
    WriteLines(1, medium);

    const VerifyReport report = VerifyCatalogue(folder_.string());
    std::set<std::string> where;
    for (const std::string& fault : report.faults) {
        EXPECT_NE(fault.find("below line"), std::string::npos) << fault;
        where.insert(fault.substr(0, fault.find(':')));
    }
    EXPECT_EQ(where, (std::set<std::string>{"medium.txt line 11", "medium.txt line 900",
                                            "medium.txt line 1011", "medium.txt line 1900"}));
}

// Only the first kBaseCount puzzles are kept, in reverse order, and the rest are dropped; ordering
// must rebuild the whole file from them until its text matches the shipped file.
TEST_F(CatalogueCopy, OrderPutsAReversedLevelBackAsShipped) {
    const std::vector<Grid> shipped = Read(3);
    std::vector<Grid> reversed(shipped.rbegin() + kBaseCount, shipped.rend());
    WriteLevelFile(folder_.string(), 3, reversed);
    // Checks that the written file really differs, so the comparisons below prove that ordering
    // did something.
    ASSERT_NE(Text(folder_ / "evil.txt"), Text(fs::path(VANTREL_PUZZLE_DIR) / "evil.txt"));

    const OrderReport report = OrderCatalogue(folder_.string(), 1, [](int, int) {});
    EXPECT_EQ(report.replaced, 0);
    for (int level = 0; level < 4; ++level) {
        EXPECT_EQ(Text(folder_ / LevelFileName(level)),
                  Text(fs::path(VANTREL_PUZZLE_DIR) / LevelFileName(level)))
            << LevelFileName(level);
    }
}

// Easy puzzles from seed 7 are generated one index at a time until one rates below Easy 1; that
// puzzle goes in as Easy 2 of a file cut down to its first half.
TEST_F(CatalogueCopy, OrderReplacesAnEasyPuzzleGentlerThanEasy1) {
    std::vector<Grid> easy = Read(0);
    const double floor = Rate(easy[0])->value;
    std::optional<Grid> gentle;
    for (int index = 0; !gentle; ++index) {
        const Grid p = GeneratePuzzle(Tier::Easy, 7, index);
        if (Rate(p)->value < floor) gentle = p;
    }
    easy.resize(kBaseCount);
    easy[1] = *gentle;
    WriteLevelFile(folder_.string(), 0, easy);

    const OrderReport report = OrderCatalogue(folder_.string(), 1, [](int, int) {});
    EXPECT_EQ(report.replaced, 1);
    EXPECT_EQ(report.easyFloor, floor);
    const std::vector<Grid> after = Read(0);
    // Ordering writes the file at its full size again, twice kBaseCount puzzles, with Easy 1 still
    // first.
    ASSERT_EQ(after.size(), 2u * kBaseCount);
    EXPECT_EQ(FormatLine(after[0]), kEasy0001);
    const std::set<Grid> before(easy.begin(), easy.end());
    std::vector<Grid> fresh;
    // Exactly one puzzle of the first half is not among the puzzles written before, and it rates
    // at least as high as Easy 1.
    for (int i = 0; i < kBaseCount; ++i) {
        if (!before.count(after[i])) fresh.push_back(after[i]);
    }
    ASSERT_EQ(fresh.size(), 1u) << "only the gentle puzzle is replaced";
    EXPECT_GE(Rate(fresh[0])->value, floor);
    EXPECT_EQ(std::count(after.begin(), after.end(), *gentle), 0);

    const VerifyReport verify = VerifyCatalogue(folder_.string());
    for (const std::string& fault : verify.faults) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace vantrel::catalogue
