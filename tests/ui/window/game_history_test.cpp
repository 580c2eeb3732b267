// The history row as the window writes it: a solve, a game left by a level button, by another
// number and by the exit, and a game continued at the next start, which stays one game.
#include <gtest/gtest.h>

#include <QTest>

#include "window_fixture.h"

namespace vantrel::testing {
namespace {

class GameHistoryWindowTest : public ::testing::Test, public WindowTest {
protected:
    GameHistoryWindowTest() { Load("Easy", 1); }

    // The first `count` empty cells of Easy 1 in row order, typed with their solution digits.
    void Type(int count) {
        for (int at = 0; at < 81 && count > 0; ++at) {
            if (Value(at % 9, at / 9) != 0) continue;
            form->AdvStringGrid()->SetCurrent(at % 9, at / 9);
            QTest::keyClick(form->AdvStringGrid(), kEasy0001Solution[at]);
            --count;
        }
    }
    std::vector<storage::GameRecord> Games() {
        return dtm->FDConnectionLevels().ReadPlayHistory().games;
    }
    void Reopen() {
        form->close();
        form.reset();
        dtm = std::make_unique<ui::TDtM>(folder.filePath("levels.db").toStdString());
        form = std::make_unique<ui::TFormVantrel>(*dtm, time);
        form->show();
        Load("Easy", 1);
    }
};

TEST_F(GameHistoryWindowTest, ASolveIsARowWithTheSolve) {
    BoxAnswerer answerer(QMessageBox::Ok);
    time.Advance(2000);
    Type(81);
    const auto games = Games();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_TRUE(games[0].solved);
    EXPECT_EQ(games[0].level, "Easy");
    EXPECT_EQ(games[0].number, 1);
    EXPECT_EQ(games[0].moves, 49);
    EXPECT_EQ(games[0].played, std::chrono::milliseconds(2000));
    EXPECT_FALSE(games[0].started.empty());
}

TEST_F(GameHistoryWindowTest, AGameLeftByALevelButtonANumberOrTheExitIsARowLeft) {
    const struct {
        const char* how;
        std::function<void(GameHistoryWindowTest&)> leave;
    } cases[] = {
        {"a level button", [](auto& t) { t.form->LevelActions[1]->trigger(); }},
        {"a number", [](auto& t) { t.Load("Easy", 2); }},
        {"the exit", [](auto& t) { t.form->close(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        const std::size_t before = Games().size();
        Load("Easy", 1);
        time.Advance(3000);
        Type(2);
        c.leave(*this);
        const auto games = Games();
        ASSERT_EQ(games.size(), before + 1);
        EXPECT_FALSE(games.back().solved);
        EXPECT_EQ(games.back().number, 1);
        EXPECT_GE(games.back().moves, 2);
        EXPECT_GE(games.back().played, std::chrono::milliseconds(3000));
        // The game is over for the history once its puzzle is continued and then solved.
        BoxAnswerer answerer(QMessageBox::Ok);
        if (!form->isVisible()) form->show();
        Load("Easy", 1);
        Type(81);
        ASSERT_EQ(Games().size(), before + 1);
        EXPECT_TRUE(Games().back().solved);
    }
}

TEST_F(GameHistoryWindowTest, AGameContinuedAtTheNextStartIsOneGame) {
    time.Advance(4000);
    Type(3);
    Reopen();
    ASSERT_EQ(Value(1, 0), 8) << "the kept game was continued";
    time.Advance(1000);
    Type(2);
    form->close();
    const auto games = Games();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_FALSE(games[0].solved);
    EXPECT_EQ(games[0].moves, 5);
    EXPECT_EQ(games[0].played, std::chrono::milliseconds(5000));
}

}  // namespace
}  // namespace vantrel::testing
