// The settings row: restored when the window is shown, stored when it closes.
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QToolButton>

#include "window_fixture.h"

namespace vantrel::testing {
namespace {

// Each test gets its own database file in a fresh temporary folder, so the Sets row starts as
// WriteNewGameDatabase writes it, and no window exists until Open is called.
class SettingsTest : public ::testing::Test {
protected:
    SettingsTest() {
        const std::filesystem::path file = folder.filePath("levels.db").toStdString();
        storage::WriteNewGameDatabase(file);
        dtm = std::make_unique<ui::TDtM>(file);
    }
    // A window shown on whatever the Sets row holds.
    std::unique_ptr<ui::TFormVantrel> Open() {
        // The window is built only here, so a Store made before Open is the row the window reads
        // as it is shown.
        auto form = std::make_unique<ui::TFormVantrel>(*dtm, time);
        form->show();
        return form;
    }
    void Store(const storage::Settings& settings) {
        ASSERT_EQ(dtm->FDConnectionLevels().StoreSettings(settings),
                  storage::WriteResult::Committed);
    }
    // Cells are indexed 1 through 9 on both axes; any nonzero Value means a puzzle was loaded.
    bool BoardIsEmpty(ui::TFormVantrel& form) {
        for (int x = 1; x <= 9; ++x)
            for (int y = 1; y <= 9; ++y)
                if (form.game().board()[x][y].Value != 0) return false;
        return true;
    }

    QTemporaryDir folder;
    FakeTime time;
    std::unique_ptr<ui::TDtM> dtm;
};

// The freshly written row gives position 100,100, level Easy, number 1 and the English help file,
// and Easy 1 has 32 cells filled.
TEST_F(SettingsTest, FirstStartOpensEnglishEasyOne) {
    auto form = Open();
    EXPECT_EQ(form->windowTitle(), "Vantrel (Version 1.0.0, build 437)");
    EXPECT_EQ(form->lblLevel->text(), "Easy");
    EXPECT_EQ(form->game().iNum, 1);
    EXPECT_EQ(form->sHelp, "English.pdf");
    EXPECT_EQ(form->pos(), QPoint(100, 100));
    EXPECT_EQ(form->lblFilled->text(), "Filled: 32");
}

TEST_F(SettingsTest, RoundTrip) {
    {
        auto form = Open();
        // Language 1 is active when the window closes, so it is the one stored.
        dtm->siLangDispatcher.setActive(1);
        form->sHelp = "Deutsch.pdf";
        form->lblLevel->setText("Medium");
        form->LMDSpinEdit->setValue(57);
        form->move(150, 120);
        // Closing stores the row, and the scope's end destroys the window before the second one
        // opens.
        form->close();
    }
    // Switching to 2 first shows that Open restores the stored 1 rather than keeping what is
    // active.
    dtm->siLangDispatcher.setActive(2);
    auto form = Open();
    EXPECT_EQ(dtm->siLangDispatcher.active(), 1);
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Vantrel (Ausführung 1.0.0, build 437)"));
    EXPECT_EQ(form->lblLevel->text(), "Medium");
    EXPECT_EQ(form->game().iNum, 57);
    EXPECT_EQ(form->LMDSpinEdit->value(), 57);
    EXPECT_EQ(form->lblNumber->text(), "57");
    EXPECT_EQ(form->sHelp, "Deutsch.pdf");
    EXPECT_EQ(form->pos(), QPoint(150, 120));
    EXPECT_FALSE(BoardIsEmpty(*form));
}

TEST_F(SettingsTest, StoredLanguageOutsideTheListLeavesGerman) {
    // Neither 0 nor 7 names a language, so the active 1 stays and the title keeps its German
    // wording.
    for (const int stored : {0, 7}) {
        dtm->siLangDispatcher.setActive(1);
        // The fields run x, y, puzzle number, language, level and help file.
        Store({100, 100, 1, stored, "Easy", "English.pdf"});
        auto form = Open();
        EXPECT_EQ(dtm->siLangDispatcher.active(), 1) << stored;
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Vantrel (Ausführung 1.0.0, build 437)"));
    }
}

TEST_F(SettingsTest, StoredLevelThatIsNoLevelNameLoadsNothing) {
    // "easy" differs from "Easy" only in case, yet it is shown as stored while no board loads and
    // lblSolved stays empty.
    Store({100, 100, 12, 2, "easy", "English.pdf"});
    auto form = Open();
    EXPECT_EQ(form->lblLevel->text(), "easy");
    EXPECT_TRUE(BoardIsEmpty(*form));
    EXPECT_EQ(form->lblSolved->text(), "");
}

TEST_F(SettingsTest, NoSettingsRowHoldsTheNumberTheBoxShows) {
    {
        // The raw connection lives only in this scope, so it is closed before the window opens the
        // file.
        SQLite::Database raw(folder.filePath("levels.db").toStdString(), SQLite::OPEN_READWRITE);
        raw.exec("DELETE FROM Sets");
    }
    auto form = Open();
    EXPECT_EQ(form->lblLevel->text(), "");
    EXPECT_TRUE(BoardIsEmpty(*form));
    EXPECT_EQ(form->LMDSpinEdit->value(), 1);
    EXPECT_EQ(form->game().iNum, 1);
    EXPECT_EQ(form->lblNumber->text(), "1");

    // With no row, Easy loads the number the box already shows, 1, whose first cell holds 6 and
    // whose filled count is 32.
    form->findChild<QToolButton*>("sbEasy")->click();
    EXPECT_EQ(form->lblNumber->text(), "1");
    EXPECT_EQ(form->game().board()[1][1].Value, 6);  // Easy 1
    EXPECT_EQ(form->game().filledCount(), 32);
}

TEST_F(SettingsTest, PositionOffEveryScreenMovesOntoThePrimaryScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    Store({-5000, -5000, 1, 2, "Easy", "English.pdf"});
    auto lost = Open();
    EXPECT_TRUE(screen.contains(lost->frameGeometry().topLeft()));
    // The first window is destroyed before the next Open.
    lost.reset();

    // Partly off the screen but with its title bar reachable: kept as stored.
    Store({-300, 20, 1, 2, "Easy", "English.pdf"});
    // At -300,20 part of the window is off the screen but its title bar can still be reached, so
    // the stored position is kept.
    EXPECT_EQ(Open()->pos(), QPoint(-300, 20));
}

// Only Wayland's platforms cannot say where a window is; there the stored place is stored again
// (the whole run under a real compositor is tests/app/wayland_end_to_end.sh).
TEST(WindowPlaceTest, PlatformsThatReportAPosition) {
    // Names in the wayland family, including the capitalised "Wayland", report no position; xcb
    // and offscreen do.
    const struct {
        const char* platform;
        bool reported;
    } cases[] = {{"xcb", true},          {"offscreen", true},        {"wayland", false},
                 {"wayland-egl", false}, {"wayland-generic", false}, {"Wayland", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(ui::WindowPlace::Reported(c.platform), c.reported) << c.platform;
    }
}

}  // namespace
}  // namespace vantrel::testing
