// The whole start and exit in-process: dialogs in their order, the main window, and what the
// exit leaves behind, including each fault the start-up guards against.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <csignal>
#include <SQLiteCpp/SQLiteCpp.h>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include "app/instance_lock.h"
#include "app/startup.h"
#include "dist_fixture.h"
#include "storage/game_db.h"
#include "storage/new_database.h"
#include "ui/dialogs/task_dialog.h"
#include "ui/loading_dialog.h"
#include "ui/window/form_vantrel.h"
#include "update_server.h"

namespace vantrel::app {
namespace {

namespace fs = std::filesystem;

// Plays the player's part: closes every dialog as it comes, lets the loading dialog run out,
// and hands the main window to `onWindow` (which closes it, unless a signal should).
class Player {
public:
    std::vector<QString> seen;
    std::function<void(ui::TFormVantrel&)> onWindow = [](ui::TFormVantrel& form) { form.close(); };
    std::function<void(ui::TaskDialog&)> onTask = [](ui::TaskDialog& task) { task.reject(); };
    // Called at each look while the loading dialog shows; true lets the dialog run out.
    std::function<bool(ui::LoadingDialog&)> onLoading = [](ui::LoadingDialog&) { return true; };
    // Answers a message box; the default presses its first button.
    std::function<void(QMessageBox&)> onBox = [](QMessageBox& box) {
        box.buttons().value(0)->click();
    };
    // Called at each look while another modal window shows (the download window).
    std::function<void(QWidget&)> onOtherModal = [](QWidget&) {};

    Player() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* task = qobject_cast<ui::TaskDialog*>(modal)) {
            if (!seen.empty() && seen.back() == "task: " + task->Text()) return;  // answered
            seen.push_back("task: " + task->Text());
            onTask(*task);
        } else if (auto* loading = qobject_cast<ui::LoadingDialog*>(modal)) {
            if (!onLoading(*loading)) return;
            seen.push_back("loading");
            for (int tick = 0; tick < 11; ++tick) loading->ProgressTick();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.push_back("box: " + box->text());
            onBox(*box);
        } else if (modal != nullptr) {
            onOtherModal(*modal);
        } else if (!windowSeen_) {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* form = qobject_cast<ui::TFormVantrel*>(widget);
                if (form == nullptr || !form->isVisible()) continue;
                windowSeen_ = true;
                seen.push_back("window");
                onWindow(*form);
            }
        }
    }

    QTimer timer_;
    bool windowSeen_ = false;
};

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class StartTest : public ::testing::Test {
protected:
    storage::Settings StoredSettings() {
        storage::GameDb db(dist.DecipheredDatabase());
        return *db.ReadSettings();
    }
    // Chooses a puzzle the way the player does, with the number box.
    static void ChoosePuzzle(ui::TFormVantrel& form, const QString& level, int number) {
        form.lblLevel->setText(level);
        form.LMDSpinEdit->setValue(number);
    }
    // Loads Easy 1 and types its solution into every open cell.
    static void SolveEasy1(ui::TFormVantrel& form) {
        ChoosePuzzle(form, "Easy", 1);
        if (form.LMDSpinEdit->value() == 1) form.LMDSpinEditChange();
        const char* solution =
            "682953471954716823731284956895167342427398615316425789548632197269871534173549268";
        for (int row = 0; row < 9; ++row) {
            for (int col = 0; col < 9; ++col) {
                if (form.game().board()[col + 1][row + 1].Value != 0) continue;
                form.AdvStringGrid()->SetCurrent(col, row);
                form.AdvStringGridKeyPress(QChar(solution[row * 9 + col]));
            }
        }
    }
    int SolvedInLevelsDll() {
        storage::GameDb db(dist.DecipheredDatabase());
        return db.CountSolved();
    }

    testing::DistFolder dist;
    const WorkPaths& paths = dist.paths;
    Player player;
};

TEST_F(StartTest, MissingHelpDocumentsAreReportedThenTheGameStartsAndExitsCleanly) {
    fs::remove(paths.current / "Esp.dll");
    fs::remove(paths.current / "Por.dll");
    player.onWindow = [](ui::TFormVantrel& form) {
        ChoosePuzzle(form, "Medium", 57);
        form.move(150, 120);
        form.close();
    };
    EXPECT_EQ(StartAndRun(paths), 0);
    EXPECT_EQ(player.seen,
              (std::vector<QString>{"task: File 'Esp.dll' was not founded on computer.",
                                    "task: File 'Por.dll' was not founded on computer.", "loading",
                                    "window"}));
    EXPECT_FALSE(fs::exists(paths.work));
    const storage::Settings settings = StoredSettings();
    EXPECT_EQ(settings.level, "Medium");
    EXPECT_EQ(settings.index, 57);
    EXPECT_EQ(settings.left, 150);
    EXPECT_EQ(settings.top, 120);
    EXPECT_EQ(settings.lang, 2);
    EXPECT_EQ(settings.help, "English.pdf");
}

TEST_F(StartTest, MissingDatabaseEndsAfterItsDialog) {
    fs::remove(paths.protectedDb);
    EXPECT_EQ(StartAndRun(paths), 1);
    EXPECT_EQ(player.seen,
              (std::vector<QString>{"task: File 'levels.dll' was not founded on computer."}));
    EXPECT_TRUE(fs::exists(paths.work));  // made just before, and left
    EXPECT_FALSE(fs::exists(paths.plainDb));
}

TEST_F(StartTest, SecondGameInTheSameFolderTouchesNothing) {
    const InstanceLock running(paths.current);
    EXPECT_EQ(StartAndRun(paths), 1);
    EXPECT_EQ(player.seen,
              (std::vector<QString>{"box: Vantrel is already running in this folder."}));
    EXPECT_FALSE(fs::exists(paths.work));
}

TEST_F(StartTest, DatabaseThatIsNoGameDatabaseEndsWithAMessage) {
    std::ofstream(paths.protectedDb, std::ios::trunc) << std::string(4096, 'x');
    const std::string before = Contents(paths.protectedDb);
    EXPECT_EQ(StartAndRun(paths), 1);
    ASSERT_EQ(player.seen.size(), 1u);
    EXPECT_TRUE(player.seen[0].startsWith("box: The game database in 'levels.dll' cannot be read"));
    EXPECT_EQ(Contents(paths.protectedDb), before);
    EXPECT_FALSE(fs::exists(paths.work));
}

TEST_F(StartTest, TerminationSignalIsANormalExit) {
    player.onWindow = [](ui::TFormVantrel& form) {
        ChoosePuzzle(form, "Extreme", 5);
        std::raise(SIGTERM);
    };
    EXPECT_EQ(StartAndRun(paths), 0);
    EXPECT_FALSE(fs::exists(paths.work));
    EXPECT_EQ(StoredSettings().level, "Extreme");
    EXPECT_EQ(StoredSettings().index, 5);
}

// The window is made while the loading dialog shows; a request then ends start-up as a normal
// exit, and the window that was made never shows nor stores anything.
TEST_F(StartTest, TerminationWhileTheLoadingDialogShowsNeverShowsTheWindow) {
    const storage::Settings before = StoredSettings();
    bool windowMade = false;
    player.onLoading = [&](ui::LoadingDialog&) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            windowMade = windowMade || qobject_cast<ui::TFormVantrel*>(widget) != nullptr;
        }
        if (windowMade) std::raise(SIGTERM);
        return false;
    };
    EXPECT_EQ(StartAndRun(paths), 0);
    EXPECT_TRUE(windowMade);
    EXPECT_TRUE(player.seen.empty()) << player.seen.front().toStdString();
    EXPECT_FALSE(fs::exists(paths.work));
    const storage::Settings after = StoredSettings();
    EXPECT_EQ(
        std::tie(after.left, after.top, after.index, after.lang, after.level, after.help),
        std::tie(before.left, before.top, before.index, before.lang, before.level, before.help));
}

TEST_F(StartTest, ExitUsesTheFolderStartUpMade) {
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    player.onWindow = [&](ui::TFormVantrel& form) {
        ChoosePuzzle(form, "Difficult", 9);
        QDir::setCurrent(elsewhere.path());
        form.close();
    };
    EXPECT_EQ(StartAndRun(paths), 0);
    QDir::setCurrent(before);
    EXPECT_FALSE(fs::exists(paths.work));
    EXPECT_EQ(StoredSettings().index, 9);
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

TEST_F(StartTest, FailedProtectionKeepsTheWorkFolderAndFails) {
    player.onWindow = [&](ui::TFormVantrel& form) {
        ChoosePuzzle(form, "Easy", 3);
        fs::remove(paths.protectedDb);
        fs::create_directory(paths.protectedDb);
        std::ofstream(paths.protectedDb / "keep") << "x";
        form.close();
    };
    EXPECT_EQ(StartAndRun(paths), 1);
    ASSERT_EQ(player.seen.size(), 3u);  // loading, window, the error
    EXPECT_TRUE(player.seen[2].contains("levels.dll"));
    ASSERT_TRUE(fs::exists(paths.plainDb));  // the progress is still there
    storage::GameDb db(paths.plainDb);
    EXPECT_EQ(db.ReadSettings()->index, 3);
}

TEST_F(StartTest, WorkFolderThatIsALinkIsRefusedAndNothingTouched) {
    const fs::path elsewhere = paths.current / "elsewhere";
    fs::create_directory(elsewhere);
    std::ofstream(elsewhere / "English.pdf") << "the player's own";
    fs::create_directory_symlink(elsewhere, paths.work);
    const std::string before = Contents(paths.protectedDb);
    EXPECT_EQ(StartAndRun(paths), 1);
    ASSERT_EQ(player.seen.size(), 1u);
    EXPECT_TRUE(
        player.seen[0].contains("'" + QString::fromStdString(paths.work.string()) + "' is a link"));
    EXPECT_EQ(Contents(elsewhere / "English.pdf"), "the player's own");
    EXPECT_EQ(fs::directory_iterator(elsewhere)->path().filename(), "English.pdf");
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1);
    EXPECT_EQ(Contents(paths.protectedDb), before);
}

TEST_F(StartTest, FaultyDataFilesEndWithAClearMessageAndLevelsDllUntouched) {
    struct Case {
        const char* name;
        std::function<void(const WorkPaths&)> damage;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"one page of levels.dll zeroed",
         [this](const WorkPaths& p) {
             const fs::path plain = dist.DecipheredDatabase();
             std::fstream file(plain, std::ios::in | std::ios::out | std::ios::binary);
             file.seekp(30 * 4096);
             file.write(std::string(4096, '\0').data(), 4096);
             file.close();
             storage::CipherFile(plain, p.protectedDb, storage::DatabaseFile().password, true);
         },
         "The game database in 'levels.dll' cannot be read"},
        {"a folder named levels.dll",
         [](const WorkPaths& p) {
             fs::remove(p.protectedDb);
             fs::create_directory(p.protectedDb);
         },
         "is not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player.seen.clear();
        c.damage(paths);
        const std::string before = fs::is_regular_file(paths.protectedDb)
                                       ? Contents(paths.protectedDb)
                                       : std::string("folder");
        EXPECT_EQ(StartAndRun(paths), 1);
        ASSERT_FALSE(player.seen.empty());
        EXPECT_TRUE(player.seen.back().contains(c.message)) << player.seen.back().toStdString();
        EXPECT_FALSE(player.seen.back().contains("was not founded"));
        EXPECT_EQ(fs::is_regular_file(paths.protectedDb) ? Contents(paths.protectedDb)
                                                         : std::string("folder"),
                  before);
        fs::remove_all(paths.work);
    }
}

TEST_F(StartTest, DamagedLeftoverIsSetAsideWithAMessageAndTheGameGoesOn) {
    MakeWorkFolder(paths);
    // As long as the deciphered database: no partial file, but damaged progress.
    const std::string damaged(fs::file_size(paths.protectedDb), 'x');
    std::ofstream(paths.plainDb) << damaged;
    EXPECT_EQ(StartAndRun(paths), 0);
    ASSERT_GE(player.seen.size(), 2u);
    EXPECT_TRUE(player.seen[0].startsWith("box: The game data left in"));
    EXPECT_TRUE(player.seen[0].contains("is damaged. It was set aside as"));
    int setAside = 0;
    for (const auto& entry : fs::directory_iterator(paths.current)) {
        if (entry.path().filename().string().starts_with("levels.db.damaged-")) {
            ++setAside;
            EXPECT_EQ(Contents(entry.path()), damaged);
        }
    }
    EXPECT_EQ(setAside, 1);
    EXPECT_FALSE(fs::exists(paths.work));
}

TEST_F(StartTest, TerminationDuringTheMissingFileDialogsEndsStartUpNormally) {
    fs::remove(paths.current / "Eng.dll");
    fs::remove(paths.current / "Deu.dll");
    player.onTask = [](ui::TaskDialog&) { std::raise(SIGTERM); };
    EXPECT_EQ(StartAndRun(paths), 0);
    EXPECT_EQ(player.seen,
              (std::vector<QString>{"task: File 'Eng.dll' was not founded on computer."}));
    EXPECT_FALSE(fs::exists(paths.work));
    EXPECT_EQ(StoredSettings().index, 1);  // levels.dll was protected again, whole
}

TEST_F(StartTest, WorkFolderDeletedDuringPlayKeepsTheSolvesOfTheOpenDatabase) {
    player.onWindow = [&](ui::TFormVantrel& form) {
        // Outside the player's own tick, so that it can answer the boxes the solve opens.
        QTimer::singleShot(0, &form, [&] {
            SolveEasy1(form);
            fs::remove_all(paths.work);  // as a cleaner would
            form.close();
        });
    };
    EXPECT_EQ(StartAndRun(paths), 0);
    EXPECT_EQ(SolvedInLevelsDll(), 1);
}

// A full disk from the solve to the exit: nothing can be written, and the exit says so.
TEST_F(StartTest, SolutionThatCannotBeSavedIsReportedAndTheWorkFolderKept) {
    std::signal(SIGXFSZ, SIG_IGN);  // writes past the limit fail instead of ending the process
    rlimit unlimited{};
    ::getrlimit(RLIMIT_FSIZE, &unlimited);
    player.onWindow = [&](ui::TFormVantrel& form) {
        QTimer::singleShot(0, &form, [&] {
            rlimit full = unlimited;
            full.rlim_cur = 1024;  // less than one journal page
            ::setrlimit(RLIMIT_FSIZE, &full);
            SolveEasy1(form);
            form.close();
        });
    };
    const int status = StartAndRun(paths);
    ::setrlimit(RLIMIT_FSIZE, &unlimited);
    EXPECT_EQ(status, 1);
    std::vector<QString> boxes;
    for (const QString& seen : player.seen) {
        if (seen.startsWith("box: ")) boxes.push_back(seen);
    }
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_TRUE(boxes[0].contains("Congratulations!"));
    EXPECT_TRUE(boxes[1].startsWith("box: Your solution could not be saved yet: "));
    EXPECT_TRUE(boxes[2].contains("levels.dll"));  // protecting failed as well
    EXPECT_TRUE(boxes[3].startsWith("box: These solutions could not be saved: Easy 1 (00h"));
    EXPECT_TRUE(fs::exists(paths.plainDb));
    EXPECT_EQ(SolvedInLevelsDll(), 0);
}

// Half a database in "&": only the game's own unfinished decipher is replaced without a word; a
// "levels.db" cut short (it may hold a solve) is set aside with the warning. Returns the files
// set aside.
std::vector<fs::path> StartWithHalfADatabaseIn(const testing::DistFolder& dist, const char* file) {
    MakeWorkFolder(dist.paths);
    const std::string whole = Contents(dist.DecipheredDatabase());
    std::ofstream(dist.paths.work / file, std::ios::binary) << whole.substr(0, whole.size() / 2);
    EXPECT_EQ(StartAndRun(dist.paths), 0);
    std::vector<fs::path> setAside;
    for (const auto& entry : fs::directory_iterator(dist.paths.current)) {
        if (entry.path().filename().string().starts_with("levels.db.damaged-")) {
            setAside.push_back(entry.path());
            EXPECT_EQ(Contents(entry.path()), whole.substr(0, whole.size() / 2));
        }
    }
    EXPECT_FALSE(fs::exists(dist.paths.work));
    return setAside;
}

TEST_F(StartTest, UnfinishedDecipherOfTheGamesOwnIsReplacedSilently) {
    EXPECT_TRUE(StartWithHalfADatabaseIn(dist, ".vantrel-temp.levels.db.decipher").empty());
    EXPECT_EQ(player.seen, (std::vector<QString>{"loading", "window"}));
    EXPECT_EQ(StoredSettings().index, 1);
}

TEST_F(StartTest, DatabaseCutShortIsSetAsideWithTheWarning) {
    EXPECT_EQ(StartWithHalfADatabaseIn(dist, "levels.db").size(), 1u);
    ASSERT_EQ(player.seen.size(), 3u);
    EXPECT_TRUE(player.seen[0].startsWith("box: The game data left in"));
    EXPECT_EQ(StoredSettings().index, 1);
}

// The bytes of every file under a folder, by relative name.
std::map<std::string, std::string> Tree(const fs::path& folder) {
    std::map<std::string, std::string> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[fs::relative(entry.path(), folder).string()] = Contents(entry.path());
        }
    }
    return files;
}

// A game database of schema `version` with `solved` puzzles solved, written to `file`.
void WriteDatabase(const fs::path& file, int version, int solved) {
    storage::WriteNewGameDatabase(file, version);
    SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
    db.exec("UPDATE Level SET Solved = 1, Time = '00:02:00' WHERE Puzzle = 'Easy' AND Number <= " +
            std::to_string(solved));
}

// A database that cannot be brought up to date, or is newer: the player hears what happened and
// what to do, the program ends, and levels.dll and the work folder are exactly as they were.
// No space is made with a file-size limit (RLIMIT_FSIZE, SIGXFSZ ignored as the game does) at
// the size of the file the step must grow.
TEST_F(StartTest, DatabaseThatCannotBeBroughtUpToDateChangesNothing) {
    struct Case {
        const char* name;
        std::function<rlim_t(const WorkPaths&)> arrange;  // returns the file-size limit
        const char* told;
    };
    const std::vector<Case> cases = {
        {"work folder from before table Games, no space",
         [](const WorkPaths& p) {
             MakeWorkFolder(p);
             WriteDatabase(p.plainDb, 0, 3);
             return fs::file_size(p.plainDb);
         },
         "no space left on the disk"},
        {"levels.dll from before table Games, no space, fresh folder",
         [](const WorkPaths& p) {
             WriteDatabase(p.current / "old.db", 0, 3);
             storage::CipherFile(p.current / "old.db", p.protectedDb,
                                 storage::DatabaseFile().password, true);
             fs::remove(p.current / "old.db");
             return fs::file_size(p.protectedDb);
         },
         "no space left on the disk"},
        {"work folder from a newer version",
         [](const WorkPaths& p) {
             MakeWorkFolder(p);
             WriteDatabase(p.plainDb, storage::ProgramSchemaVersion(), 3);
             SQLite::Database(p.plainDb.string(), SQLite::OPEN_READWRITE)
                 .exec("PRAGMA user_version = " + std::to_string(storage::ProgramSchemaVersion() + 1));
             return RLIM_INFINITY;
         },
         "was saved by a newer version of Vantrel"},
    };
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit unlimited{};
    ::getrlimit(RLIMIT_FSIZE, &unlimited);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::DistFolder fresh;
        player.seen.clear();  // every case ends before the window
        const rlim_t size = c.arrange(fresh.paths);
        const auto before = Tree(fresh.paths.current);
        rlimit limit = unlimited;
        limit.rlim_cur = size;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const int status = StartAndRun(fresh.paths);
        ::setrlimit(RLIMIT_FSIZE, &unlimited);
        EXPECT_EQ(status, 1);
        ASSERT_EQ(player.seen.size(), 1u);
        EXPECT_TRUE(player.seen[0].contains(c.told)) << player.seen[0].toStdString();
        EXPECT_TRUE(player.seen[0].contains("Nothing was changed")) << player.seen[0].toStdString();
        EXPECT_FALSE(player.seen[0].contains("damaged"));
        EXPECT_EQ(Tree(fresh.paths.current), before);
        EXPECT_EQ(fs::exists(fresh.paths.work), before.contains("&/levels.db"));
    }
}

// Once there is room again, the same folder starts with its three solves.
TEST_F(StartTest, WorkFolderFromBeforeTableGamesKeepsItsSolvesOnceThereIsRoom) {
    MakeWorkFolder(paths);
    WriteDatabase(paths.plainDb, 0, 3);
    EXPECT_EQ(StartAndRun(paths), 0);
    EXPECT_EQ(player.seen, (std::vector<QString>{"loading", "window"}));
    EXPECT_EQ(SolvedInLevelsDll(), 3);
}

// A database an earlier version set aside as damaged: asked about once when sound (its bytes
// never written, whatever the answer), renamed so the next start does not ask again; an unsound
// one is never asked about and stays as it is.
TEST(SetAsideOfferTest, SoundSetAsideDatabaseIsOfferedBackOnce) {
    struct Case {
        const char* name;
        bool sound;
        std::optional<QMessageBox::StandardButton> answer;  // none: no question expected
        int solvedAfter;
        const char* renamedTo;
    };
    const std::vector<Case> cases = {
        {"taken back", true, QMessageBox::Yes, 3, "levels.db.taken-back-100"},
        {"declined", true, QMessageBox::No, 0, "levels.db.set-aside-100"},
        {"unsound", false, std::nullopt, 0, "levels.db.damaged-100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::DistFolder dist;
        const fs::path setAside = dist.paths.current / "levels.db.damaged-100";
        if (c.sound) {
            WriteDatabase(setAside, 0, 3);  // from before table Games
        } else {
            std::ofstream(setAside) << std::string(40000, 'x');
        }
        const std::string bytes = Contents(setAside);
        {
            Player player;
            player.onBox = [&](QMessageBox& box) { box.button(*c.answer)->click(); };
            EXPECT_EQ(StartAndRun(dist.paths), 0);
            if (c.answer) {
                ASSERT_EQ(player.seen.size(), 3u);
                EXPECT_TRUE(player.seen[0].contains("levels.db.damaged-100"))
                    << player.seen[0].toStdString();
                EXPECT_TRUE(player.seen[0].contains("It is sound: it holds 3 solved puzzles"))
                    << player.seen[0].toStdString();
                EXPECT_TRUE(player.seen[0].contains("levels.db.set-aside-100' and does not ask"))
                    << player.seen[0].toStdString();
            } else {
                EXPECT_EQ(player.seen, (std::vector<QString>{"loading", "window"}));
            }
        }
        EXPECT_EQ(storage::GameDb(dist.DecipheredDatabase()).CountSolved(), c.solvedAfter);
        EXPECT_EQ(Contents(dist.paths.current / c.renamedTo), bytes);
        if (std::string_view(c.renamedTo) != "levels.db.damaged-100") {
            EXPECT_FALSE(fs::exists(setAside));
        }
        Player again;
        EXPECT_EQ(StartAndRun(dist.paths), 0);
        EXPECT_EQ(again.seen, (std::vector<QString>{"loading", "window"}));
        EXPECT_EQ(storage::GameDb(dist.DecipheredDatabase()).CountSolved(), c.solvedAfter);
    }
}

// A termination request during the question ends start-up normally and leaves the file to be
// asked about at the next start.
TEST(SetAsideOfferTest, TerminationDuringTheQuestionEndsStartUpNormally) {
    testing::DistFolder dist;
    const fs::path setAside = dist.paths.current / "levels.db.damaged-7";
    WriteDatabase(setAside, storage::ProgramSchemaVersion(), 2);
    const std::string bytes = Contents(setAside);
    Player player;
    bool raised = false;
    player.onBox = [&](QMessageBox&) {
        if (!raised) std::raise(SIGTERM);
        raised = true;
    };
    EXPECT_EQ(StartAndRun(dist.paths), 0);
    // The question may be looked at again before the request has closed it; no other box comes.
    ASSERT_FALSE(player.seen.empty());
    for (const QString& seen : player.seen) EXPECT_EQ(seen, player.seen[0]);
    EXPECT_TRUE(player.seen[0].contains("holds 2 solved puzzles"));
    EXPECT_EQ(Contents(setAside), bytes);
    EXPECT_FALSE(fs::exists(dist.paths.work));
    EXPECT_EQ(storage::GameDb(dist.DecipheredDatabase()).CountSolved(), 0);
}

// levels.dll as a link: the folder it ends in is checked like the game folder, and the exit
// writes only the file it led to at start, never through a link planted there since.
TEST_F(StartTest, LevelsDllLinkIntoAFolderOthersCanWriteIsRefused) {
    QTemporaryDir shared;
    ASSERT_EQ(::chmod(shared.path().toUtf8().constData(), 0777), 0);  // no sticky bit
    const fs::path target = shared.path().toStdString() + "/levels.dll";
    fs::rename(paths.protectedDb, target);
    fs::create_symlink(target, paths.protectedDb);
    const std::string before = Contents(target);
    const WorkPaths atStart = WorkPaths::At(paths.current);
    EXPECT_EQ(StartAndRun(atStart), 1);
    ASSERT_EQ(player.seen.size(), 1u);
    EXPECT_TRUE(player.seen[0].contains("is a link to")) << player.seen[0].toStdString();
    EXPECT_TRUE(player.seen[0].contains("can be written by other users"));
    EXPECT_TRUE(player.seen[0].contains("cp --remove-destination"));
    EXPECT_FALSE(fs::exists(paths.work));
    EXPECT_EQ(Contents(target), before);
}

TEST_F(StartTest, ExitNeverWritesThroughALinkPlantedSinceTheStart) {
    QTemporaryDir saves;  // the player's own, private
    QTemporaryDir privateFolder;
    const fs::path target = saves.path().toStdString() + "/mine.dll";
    const fs::path victim = privateFolder.path().toStdString() + "/private.txt";
    std::ofstream(victim) << "the player's own";
    fs::rename(paths.protectedDb, target);
    fs::create_symlink(target, paths.protectedDb);
    player.onWindow = [&](ui::TFormVantrel& form) {
        ChoosePuzzle(form, "Easy", 3);
        fs::rename(target, target.string() + ".moved");
        fs::create_symlink(victim, target);
        form.close();
    };
    EXPECT_EQ(StartAndRun(WorkPaths::At(paths.current)), 1);
    EXPECT_EQ(Contents(victim), "the player's own");
    ASSERT_GE(player.seen.size(), 3u);
    EXPECT_TRUE(player.seen[2].contains("no longer leads to")) << player.seen[2].toStdString();
    storage::GameDb db(paths.plainDb);  // the progress stays in "&"
    EXPECT_EQ(db.ReadSettings()->index, 3);
}

// A game folder that others could write into is refused before anything is touched.
TEST_F(StartTest, GameFolderNotThePlayersAloneIsRefusedAndNothingTouched) {
    struct Case {
        const char* what;
        std::function<bool(const fs::path&)> make;  // false: cannot be made by this user
        const char* why;
        const char* fix;
    };
    const std::vector<Case> cases = {
        {"writable by others", [](const fs::path& f) { return ::chmod(f.c_str(), 0703) == 0; },
         "can be written by other users", "chmod go-w"},
        // nogroup is nobody's private group; only root may hand a folder to it.
        {"writable by a shared group",
         [](const fs::path& f) {
             return ::chown(f.c_str(), -1, 65534) == 0 && ::chmod(f.c_str(), 0770) == 0;
         },
         "can be written by its group", "chmod g-w"},
        {"another user's", [](const fs::path& f) { return ::chown(f.c_str(), 65534, -1) == 0; },
         "belongs to another user", "Start the game from a folder of your own."},
    };
    const std::string before = Contents(paths.protectedDb);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player.seen.clear();
        if (!c.make(paths.current)) continue;  // chown needs root; CI runs as root
        ::testing::internal::CaptureStderr();
        const int status = StartAndRun(paths);
        const std::string stderrText = ::testing::internal::GetCapturedStderr();
        ::chmod(paths.current.c_str(), 0700);
        ::chown(paths.current.c_str(), ::geteuid(), ::getegid());
        EXPECT_EQ(status, 1);
        ASSERT_EQ(player.seen.size(), 1u);
        const QString folder = QString::fromStdString(paths.current.string());
        EXPECT_TRUE(player.seen[0].contains("The game folder '" + folder + "' " + c.why))
            << player.seen[0].toStdString();
        EXPECT_TRUE(player.seen[0].contains(c.fix)) << player.seen[0].toStdString();
        EXPECT_TRUE(player.seen[0].contains("No file was changed."));
        EXPECT_NE(stderrText.find("vantrel: " + player.seen[0].mid(5).toStdString()),
                  std::string::npos)
            << "not on standard error: " << stderrText;
        EXPECT_FALSE(fs::exists(paths.work));
        EXPECT_EQ(Contents(paths.protectedDb), before);
    }
}

// During play the folder becomes writable by others and levels.dll a link to the player's
// private file: the exit writes nothing through it, says why and keeps the progress in "&".
TEST_F(StartTest, ExitIntoAFolderOthersCanNowWriteWritesNothing) {
    QTemporaryDir privateFolder;
    const fs::path victim = privateFolder.path().toStdString() + "/private.txt";
    std::ofstream(victim) << "the player's own";
    player.onWindow = [&](ui::TFormVantrel& form) {
        ChoosePuzzle(form, "Easy", 3);
        ::chmod(paths.current.c_str(), 0777);
        fs::remove(paths.protectedDb);
        fs::create_symlink(victim, paths.protectedDb);
        form.close();
    };
    const int status = StartAndRun(paths);
    ::chmod(paths.current.c_str(), 0700);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(Contents(victim), "the player's own");
    ASSERT_GE(player.seen.size(), 3u);
    EXPECT_TRUE(player.seen[2].contains("can be written by other users"))
        << player.seen[2].toStdString();
    ASSERT_TRUE(fs::exists(paths.plainDb));
    storage::GameDb db(paths.plainDb);
    EXPECT_EQ(db.ReadSettings()->index, 3);
}

// The game folder is found as the resolved current folder, so only a folder swapped for a link
// during play is a link: the exit writes nothing through it and keeps the progress in "&".
TEST_F(StartTest, ExitIntoAGameFolderSwappedForALinkWritesNothing) {
    const fs::path moved = paths.current.string() + ".moved";
    const std::string before = Contents(paths.protectedDb);
    player.onWindow = [&](ui::TFormVantrel& form) {
        ChoosePuzzle(form, "Easy", 3);
        fs::rename(paths.current, moved);
        fs::create_directory_symlink(moved, paths.current);
        form.close();
    };
    const int status = StartAndRun(paths);
    fs::remove(paths.current);
    fs::rename(moved, paths.current);
    EXPECT_EQ(status, 1);
    ASSERT_GE(player.seen.size(), 3u);
    EXPECT_TRUE(player.seen[2].contains(
        "The game folder '" + QString::fromStdString(paths.current.string()) + "' is a link"))
        << player.seen[2].toStdString();
    EXPECT_EQ(Contents(paths.protectedDb), before);
    ASSERT_TRUE(fs::exists(paths.plainDb));
    storage::GameDb db(paths.plainDb);
    EXPECT_EQ(db.ReadSettings()->index, 3);
}

// A start with a newer version on offer from a server on 127.0.0.1. The loading dialog runs out
// only a second after the server was asked, so the answer is in when the question comes.
class StartWithUpdateTest : public StartTest {
protected:
    StartWithUpdateTest() {
        // A termination request in an earlier test of this process left every loop told to
        // quit; the application's own loop clears that as it ends.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
    int StartWithOffer() {
        server.Publish("1.0.0.438", {{"mylogo.png", QByteArray(100000, 'n')}});
        player.onLoading = [this](ui::LoadingDialog&) {
            if (server.Requests().isEmpty()) return false;
            if (!asked_.isValid()) asked_.start();
            return asked_.elapsed() > 1000;
        };
        return StartAndRun(paths, server.SettingsFor(program.path()));
    }
    void ExpectNormalExitWithoutWindow(int status, const storage::Settings& before) {
        EXPECT_EQ(status, 0);
        // The loading dialog, then the question (seen at each look while it was open).
        ASSERT_GE(player.seen.size(), 2u);
        EXPECT_EQ(player.seen[0], "loading");
        for (std::size_t i = 1; i < player.seen.size(); ++i) {
            EXPECT_EQ(player.seen[i], player.seen[1]);
        }
        EXPECT_TRUE(player.seen[1].startsWith("box: ")) << player.seen[1].toStdString();
        EXPECT_FALSE(fs::exists(paths.work));
        EXPECT_EQ(StoredSettings().index, before.index);
        // Nothing was installed, nothing left behind.
        EXPECT_TRUE(QDir(program.path()).isEmpty());
    }

    vantrel::testing::UpdateServer server;
    QTemporaryDir program;

private:
    QElapsedTimer asked_;
};

TEST_F(StartWithUpdateTest, TerminationDuringTheUpdateQuestionEndsStartUpNormally) {
    const storage::Settings before = StoredSettings();
    bool raised = false;
    player.onBox = [&](QMessageBox&) {
        if (!raised) std::raise(SIGTERM);
        raised = true;
    };
    ExpectNormalExitWithoutWindow(StartWithOffer(), before);
    EXPECT_TRUE(raised);
    EXPECT_EQ(server.Requests().size(), 1);  // the control file only
}

TEST_F(StartWithUpdateTest, TerminationDuringTheDownloadWindowEndsStartUpNormally) {
    const storage::Settings before = StoredSettings();
    player.onBox = [&](QMessageBox& box) {
        server.SetMode("stall-body");  // the package comes half, then nothing more
        box.button(QMessageBox::Yes)->click();
    };
    bool raised = false;
    player.onOtherModal = [&](QWidget& modal) {
        if (raised || qobject_cast<QProgressDialog*>(&modal) == nullptr) return;
        if (server.Requests().size() < 2) return;  // the package was not asked for yet
        raised = true;
        std::raise(SIGTERM);
    };
    ExpectNormalExitWithoutWindow(StartWithOffer(), before);
    EXPECT_TRUE(raised);
}

}  // namespace
}  // namespace vantrel::app
