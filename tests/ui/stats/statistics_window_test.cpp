// The statistics window as the player opens it with Ctrl+T: its figures in the active language
// and locale for an empty and a generated history, the time plot on a log scale when the times
// spread widely, a click on a map square that plays the puzzle, and a click on an unfinished game
// that continues it.
#include <gtest/gtest.h>

#include <QGraphicsView>
#include <QGraphicsWidget>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>

#include "history_maker.h"
#include "ui/stats/puzzle_map.h"
#include "window_fixture.h"

namespace vantrel::testing {
namespace {

class StatisticsWindowTest : public ::testing::Test, public WindowTest {
protected:
    StatisticsWindowTest() { Load("Easy", 1); }

    // Opens the window with Ctrl+T and runs `look` on it while it is up; `look` may close it.
    void WithWindow(const std::function<void(QDialog&)>& look) {
        bool seen = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (window == nullptr || window->objectName() != "StatisticsWindow" || seen) return;
            seen = true;
            look(*window);
            if (window->isVisible()) window->reject();
        });
        poll.start(10);
        QApplication::setActiveWindow(form.get());
        SpinEventLoop(5);
        QTest::keySequence(form->AdvStringGrid(), QKeySequence(Qt::CTRL | Qt::Key_T));
        ASSERT_TRUE(seen) << "the statistics window did not open";
    }
    static QString Cell(QDialog& window, int row, int column) {
        return window.findChild<QTableWidget*>("levelFigures")->item(row, column)->text();
    }
    static QString Summary(QDialog& window) {
        return window.findChild<QLabel*>("summary")->text();
    }
    // The chart of the plot named `name`, and an axis of it by object name.
    static QObject* Axis(QDialog& window, const char* view, const char* axis) {
        auto* graphics = window.findChild<QGraphicsView*>(view);
        for (QGraphicsItem* item : graphics->scene()->items()) {
            if (auto* chart = dynamic_cast<QGraphicsWidget*>(item)) {
                if (QObject* found = chart->findChild<QObject*>(axis)) return found;
            }
        }
        return nullptr;
    }
    void SetLanguage(int language) {
        form->ActLanguageExecute(language);
        SpinEventLoop(5);
    }
};

TEST_F(StatisticsWindowTest, AnEmptyHistoryInEnglish) {
    WithWindow([](QDialog& window) {
        EXPECT_EQ(window.windowTitle(), "Statistics");
        EXPECT_EQ(Cell(window, 0, 0), "0 / 2,000");
        EXPECT_EQ(Cell(window, 3, 1), "–");
        EXPECT_EQ(Summary(window),
                  "Days in a row with a solve: 0 (longest: 0)\n"
                  "Games: 0 · puzzles solved: 0 · time played: 0 h 00 min");
        EXPECT_EQ(window.findChild<QListWidget*>("unfinishedGames")->count(), 0);
        EXPECT_EQ(Axis(window, "solveTimes", "timeAxis"), nullptr) << "no plot without solves";
    });
}

TEST_F(StatisticsWindowTest, AGeneratedHistoryInGermanWithItsLocale) {
    MakeHistory(folder.filePath("levels.db").toStdString(),
                {.games = 4000, .days = 400, .slowest = 1.0});
    SetLanguage(lang::kGerman);
    WithWindow([](QDialog& window) {
        EXPECT_EQ(window.windowTitle(), "Statistik");
        // Numbers as German writes them: a point between thousands.
        EXPECT_TRUE(Cell(window, 0, 0).endsWith(" / 2.000")) << Cell(window, 0, 0).toStdString();
        EXPECT_NE(Cell(window, 1, 2), "–");
        EXPECT_TRUE(Summary(window).startsWith("Tage in Folge mit einer Lösung: "))
            << Summary(window).toStdString();
        EXPECT_TRUE(Summary(window).contains("Spiele: 4.000 · "));
        // From half the usual time of Easy to that of Extreme is less than twenty-fold: linear.
        EXPECT_NE(Axis(window, "solveTimes", "timeAxis"), nullptr);
    });
}

TEST_F(StatisticsWindowTest, TimesThatSpreadWidelyAreOnALogScale) {
    MakeHistory(folder.filePath("levels.db").toStdString(),
                {.games = 400, .days = 60, .slowest = 60});
    WithWindow([](QDialog& window) {
        EXPECT_NE(Axis(window, "solveTimes", "logTimeAxis"), nullptr);
    });
}

TEST_F(StatisticsWindowTest, AClickOnTheMapPlaysThatPuzzle) {
    WithWindow([](QDialog& window) {
        auto* map = window.findChild<QWidget*>("puzzleMap2");
        ASSERT_NE(map, nullptr);
        // Number 57: the seventh square of the second row.
        const QPoint square(6 * ui::PuzzleMap::kCell + 1, 1 * ui::PuzzleMap::kCell + 1);
        ASSERT_EQ(ui::PuzzleMap::kColumns, 50);
        QTest::mouseClick(map, Qt::LeftButton, {}, square);
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_EQ(form->lblLevel->text(), "Difficult");
    EXPECT_EQ(form->lblNumber->text(), "57");
}

TEST_F(StatisticsWindowTest, AClickOnAnUnfinishedGameContinuesIt) {
    form->AdvStringGrid()->SetCurrent(1, 0);
    QTest::keyClick(form->AdvStringGrid(), '8');
    Load("Medium", 3);
    WithWindow([](QDialog& window) {
        auto* list = window.findChild<QListWidget*>("unfinishedGames");
        ASSERT_EQ(list->count(), 1);
        EXPECT_EQ(list->item(0)->text(), "Easy 1");
        const QRect row = list->visualItemRect(list->item(0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    });
    EXPECT_EQ(form->lblLevel->text(), "Easy");
    EXPECT_EQ(Value(1, 0), 8) << "the kept game goes on";
}

}  // namespace
}  // namespace vantrel::testing
