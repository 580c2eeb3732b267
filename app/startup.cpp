// Start-up, in order: catch termination requests, wait for a `pid` process, take the folder's
// lock, make the work folder, decipher the database and check the help documents (reporting
// each missing one), offer back each sound database set aside earlier, create the data module
// with its loading dialog, then show the main window.
// The file work runs on another core while the application object is made, and is reported
// after it in the same order. What the player need not wait for happens while the dialog shows:
// the help documents are deciphered and the window is built and painted once off screen, so it
// shows at once. The exit stores nothing itself: the window's close stored the settings; here the
// database is protected again and the work folder deleted. A termination request at any point
// ends start-up as a normal exit. Before all of it, an update that a kill interrupted is finished
// or undone.
#include "app/startup.h"

#include <QBackingStore>
#include <QMessageBox>
#include <QTimer>
#include <QtGlobal>
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/display_check.h"
#include "app/font_warmup.h"
#include "app/game_folder.h"
#include "app/instance_lock.h"
#include "app/pid_switch.h"
#include "app/set_aside_offer.h"
#include "app/start_files.h"
#include "app/termination.h"
#include "app/work_folder.h"
#include "engine/clock.h"
#include "progress/preferences.h"
#include "storage/game_db.h"
#include "ui/application.h"
#include "ui/colour_style.h"
#include "ui/data_module.h"
#include "ui/dialogs/task_dialog.h"
#include "ui/window/form_vantrel.h"
#include "ui/window/preferences_command.h"
#include "ui/window/progress_texts.h"
#include "update/install_journal.h"

namespace vantrel::app {

namespace fs = std::filesystem;

namespace {

void Tell(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, "Vantrel", text, QMessageBox::Ok);
    box.exec();
}

QString Path(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// What the window's destroy step does: disconnect, protect, clean up. The database is taken
// from the open connection, so a work folder deleted meanwhile loses nothing. If protecting
// fails, or a solution is still unsaved, the work folder stays and the exit reports failure.
bool FormDestroy(ui::TDtM& dtm, const WorkPaths& paths, const QString& unsaved) {
    std::optional<std::vector<std::uint8_t>> snapshot;
    try {
        snapshot = dtm.FDConnectionLevels().Snapshot();
    } catch (const std::exception&) {
        // Not connected: the plain file, if any, is all there is.
    }
    dtm.Disconnect();
    bool protectedAgain = true;
    try {
        if (snapshot) {
            ProtectDatabase(paths, *snapshot);
        } else if (fs::is_regular_file(fs::symlink_status(paths.plainDb))) {
            ProtectDatabase(paths);
        }
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, "Vantrel", QString::fromUtf8(error.what()));
        protectedAgain = false;
    }
    if (!unsaved.isEmpty()) Tell(QMessageBox::Critical, unsaved);
    if (!protectedAgain || !unsaved.isEmpty()) return false;
    DeleteWorkFolder(paths);
    return true;
}

// Paints every control once, while the loading dialog shows, into the window's own backing
// store at the screen's pixel ratio: the pictures and glyphs drawn are kept at the size the
// screen asks for, and the store's memory is in place, so the first paint on screen finds every
// page of it ready (megabytes on a high-density screen).
void PaintOffScreen(QWidget& window) {
    window.winId();  // the native window, unmapped, owns the store
    QBackingStore* store = window.backingStore();
    const QRect whole(QPoint(), window.size());
    store->resize(window.size());
    store->beginPaint(whole);
    window.render(store->paintDevice(), QPoint(), whole);
    store->endPaint();
}

// The game database is sound but cannot be used now, or was written by a newer program: what
// happened, what to do, and that nothing was changed. `where` holds the player's progress.
// Nothing for a failure of another kind.
std::optional<QString> UnusableDatabaseText(const std::exception_ptr& failure,
                                            const fs::path& where) {
    const QString file = "'" + Path(where) + "'";
    const QString closed = "\n\nThe program will be closed. Nothing was changed: your progress is "
                           "kept in " + file + ".";
    try {
        std::rethrow_exception(failure);
    } catch (const storage::DatabaseTooNew& tooNew) {
        return "The game data in " + file + " was saved by a newer version of Vantrel (data " +
               "version " + QString::number(tooNew.fileVersion()) + "; this version reads up " +
               "to " + QString::number(storage::ProgramSchemaVersion()) +
               ").\n\nStart the game with that newer version." + closed;
    } catch (const storage::DatabaseUnavailable& unavailable) {
        using Cause = storage::DatabaseUnavailable::Cause;
        const QString folder = "'" + Path(where.parent_path()) + "'";
        QString what;
        QString fix;
        switch (unavailable.cause()) {
            case Cause::NoSpace:
                what = "there is no space left on the disk, or a file-size limit was reached";
                fix = "Free some space on the disk (or raise the limit), then start the game "
                      "again.";
                break;
            case Cause::ReadOnly:
                what = "the file or its folder cannot be written";
                fix = "Make " + folder + " and the files in it writable for you, then start "
                      "the game again.";
                break;
            case Cause::Busy:
                what = "another program is using it";
                fix = "Close that program, then start the game again.";
                break;
            case Cause::IoError:
                what = "the system reported an error reading or writing the disk (" +
                       QString::fromUtf8(unavailable.what()) + ")";
                fix = "Check the disk, then start the game again.";
                break;
        }
        return "Vantrel cannot open its game data in " + file + ": " + what + ".\n\n" + fix +
               closed;
    } catch (...) {
        return std::nullopt;
    }
}

// Says what the file work of start-up found, in the order it has always been found: false ends
// start-up. A termination request ends the missing-file dialogs early.
bool ReportStartFiles(const WorkPaths& paths, const StartFiles& files,
                      const Termination& termination) {
    if (files.workFolderFailed) std::rethrow_exception(files.workFolderFailed);
    if (files.levelsDll == StartFiles::LevelsDll::Missing) {
        ui::ShowMissingFileDialog("levels.dll", true);
        return false;
    }
    if (files.levelsDll == StartFiles::LevelsDll::NotAFile) {
        Tell(QMessageBox::Critical, "'" + Path(paths.protectedDb) +
                                        "' is not a file, so the game data cannot be read.\n\nThe "
                                        "program will be closed; nothing was changed.");
        return false;
    }
    // A failed start, shown where start-up shows its errors: the exit status says so even when
    // a termination request comes while the box is open.
    if (files.databaseFailed) {
        if (const auto text = UnusableDatabaseText(files.databaseFailed, paths.plainDb)) {
            throw std::runtime_error(text->toStdString());
        }
        try {
            std::rethrow_exception(files.databaseFailed);
        } catch (const storage::FileError& error) {
            throw std::runtime_error(
                "The game data could not be made ready from 'levels.dll': " +
                std::string(error.what()) +
                "\n\nMake room on the disk or mend the cause named, then start the game again. "
                "The program will be closed; 'levels.dll' was not changed.");
        }
    }
    if (!files.prepared.setAsideAs.empty()) {
        Tell(QMessageBox::Warning,
             "The game data left in '" + Path(paths.plainDb) +
                 "' by a run that did not end normally is damaged. It was set aside as '" +
                 Path(files.prepared.setAsideAs) + "', and the game goes on from 'levels.dll'.");
    }
    for (const std::string_view name : files.missingHelp) {
        ui::ShowMissingFileDialog(QString::fromUtf8(name.data(), static_cast<int>(name.size())),
                                  false);
        if (termination.requested()) return true;
    }
    if (files.helpFailed) std::rethrow_exception(files.helpFailed);
    return true;
}

// The player's colour choice, in force before the first box or window shows; with no database
// (it failed to open) the desktop is followed.
void ApplyStoredColourChoice(ui::ColourStyle& style, storage::GameDb* db) {
    progress::Preferences stored([db]() -> storage::GameDb& {
        if (db == nullptr) throw std::runtime_error("no game database");
        return *db;
    });
    stored.Load();
    ui::ApplyColourChoice(style, stored);
}

// The start-up update offer, then the window and its message loop, unless an update restarts
// the game. Returns the report of solutions still unsaved, if any.
QString Play(ui::TFormVantrel& form, const update::TWebUpdate& webUpdate, Termination& termination,
             const WorkPaths& paths) {
    termination.SetWindow(&form);
    form.UpdateCheckAtStart();
    // A request during the question or the download ended their loops; it ends start-up too.
    if (webUpdate.restartStarted() || termination.requested()) return {};
    form.show();
    QApplication::exec();
    if (!form.Results().HasPending()) return {};
    return ui::NotSavedAtExitText(form.Results(), form.StrList, Path(paths.work));
}

int Run(const WorkPaths& paths, Termination& termination, const update::Settings& updates,
        StartFiles files) {
    if (files.failed) std::rethrow_exception(files.failed);
    if (files.folderRefused) std::rethrow_exception(files.folderRefused);
    if (!files.lock->acquired()) {
        Tell(QMessageBox::Information, "Vantrel is already running in this folder.");
        return 1;
    }
    if (files.stoppedEarly) return 0;
    // Follows the desktop's light or dark preference from here on: the start-up's boxes, the
    // loading dialog and the windows.
    ui::ColourStyle colourStyle;
    ApplyStoredColourChoice(colourStyle, files.db.get());
    if (!ReportStartFiles(paths, files, termination)) return termination.requested() ? 0 : 1;
    // Before the window reads the database, so progress taken back shows at once.
    if (files.db && !termination.requested()) {
        OfferSetAsideDatabases(paths, *files.db, termination);
    }

    // The update request goes out once the loading dialog shows, so its answer is ready when
    // the window asks and costs the start nothing.
    update::TWebUpdate webUpdate(updates);
    QTimer::singleShot(0, &webUpdate, &update::TWebUpdate::StartCheck);
    ui::TDtM dtm;
    dtm.colourStyle = &colourStyle;
    SystemTimeSource time;
    std::unique_ptr<ui::TFormVantrel> form;
    std::exception_ptr failed;  // raised where start-up has always raised it: after the dialog
    bool loaded = false;
    const auto whileLoading = [&] {
        loaded = true;
        try {
            DecipherHelpDocuments(paths, files.soundHelp);
            if (termination.requested()) return;
            form = std::make_unique<ui::TFormVantrel>(dtm, time, &webUpdate);
            PaintOffScreen(*form);
        } catch (...) {
            failed = std::current_exception();
        }
    };
    if (!termination.requested()) {
        try {
            if (files.openFailed) std::rethrow_exception(files.openFailed);
            if (files.db) dtm.Connect(std::move(files.db));
            dtm.DataModuleCreate(paths.plainDb, whileLoading);
        } catch (const storage::NotAGameDatabase&) {
            Tell(QMessageBox::Critical,
                 "The game database in 'levels.dll' cannot be read: the file is damaged or does "
                 "not belong to this program.\n\nThe program will be closed; 'levels.dll' is left "
                 "as it was.");
            // A work folder whose database holds progress is never deleted.
            if (!files.prepared.keptLeftover) DeleteWorkFolder(paths);
            return 1;
        } catch (const std::exception&) {
            const fs::path where =
                files.prepared.keptLeftover ? paths.plainDb : paths.protectedDb;
            const auto text = UnusableDatabaseText(std::current_exception(), where);
            if (!text) throw;
            Tell(QMessageBox::Critical, *text);
            return 1;
        }
    }
    // A dialog that ended before it was ever painted leaves the work to be done now.
    if (!loaded && !termination.requested()) whileLoading();
    if (failed) std::rethrow_exception(failed);
    QString unsaved;
    if (form && !termination.requested()) unsaved = Play(*form, webUpdate, termination, paths);
    form.reset();
    return FormDestroy(dtm, paths, unsaved) ? 0 : 1;
}

// While the application object is made, the toolkit ends the program with a fatal message when
// it finds no display; the file work done meanwhile must not stay behind.
std::function<void()> g_abandonStartFiles;
QtMessageHandler g_toolkitMessages = nullptr;

void AbandonStartFilesWhenFatal(QtMsgType type, const QMessageLogContext& context,
                                const QString& message) {
    if (g_toolkitMessages != nullptr) {
        g_toolkitMessages(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
    if (type == QtFatalMsg && g_abandonStartFiles) g_abandonStartFiles();
}

// The file work comes from `prepareFiles`: done here, or taken from another core.
int StartAndRunWith(const WorkPaths& paths, const update::Settings& updates,
                    const std::function<StartFiles(const Termination&)>& prepareFiles) {
    Termination termination;
    try {
        return Run(paths, termination, updates, prepareFiles(termination));
    } catch (const GameFolderRefused& refused) {
        // Started from a terminal or a script, the refusal is read there too.
        std::fprintf(stderr, "vantrel: %s\n", refused.what());
        Tell(QMessageBox::Critical, QString::fromUtf8(refused.what()));
        return 1;
    } catch (const std::exception& error) {
        Tell(QMessageBox::Critical, QString::fromUtf8(error.what()));
        return 1;
    }
}

}  // namespace

int StartAndRun(const WorkPaths& paths) {
    return StartAndRun(paths, update::Settings::Built());
}

int StartAndRun(const WorkPaths& paths, const update::Settings& updates) {
    return StartAndRunWith(paths, updates, [&](const Termination& termination) {
        return PrepareStartFiles(paths, [&] { return termination.requested(); });
    });
}

int Vantrel(int argc, char** argv, const std::optional<QString>& updateHost) {
    // A write beyond a file-size limit then fails like one to a full disk, which every writer
    // reports, instead of ending the game at once.
    std::signal(SIGXFSZ, SIG_IGN);
    Termination::Install();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const auto pid = PidFromArguments(arguments)) {
        WaitForProcess(*pid, Termination::WakeDescriptor());
    }
    if (Termination::Requested()) return 0;
    // Without a window system the toolkit would abort; nothing is touched before this is known.
    HeldDisplay display;
    if (const auto why = WhyNoDisplay(DisplaySetting::Current(arguments), &display)) {
        std::fprintf(stderr,
                     "vantrel: cannot open the game's window: %s. Start the game on a desktop, "
                     "or name its display in DISPLAY. No file was changed.\n",
                     why->c_str());
        return 1;
    }
    // An update killed part way is finished or undone before anything else touches the folder.
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        update::RecoverInterruptedInstalls(QString::fromStdString(program.parent_path().string()));
    }

    // The files and the font configuration are made ready on other cores meanwhile.
    const WorkPaths paths = WorkPaths::At(fs::current_path());
    StartFilesOnAnotherCore files(paths, [] { return Termination::Requested(); });
    std::optional<FontWarmup> fonts(std::in_place);
    g_abandonStartFiles = [&] { AbandonStartFiles(paths, files.Take()); };
    g_toolkitMessages = qInstallMessageHandler(AbandonStartFilesWhenFatal);
    ui::Application::PrepareEnvironment();
    ui::Application app(argc, argv);
    display.Release();
    qInstallMessageHandler(g_toolkitMessages);
    g_abandonStartFiles = nullptr;
    fonts.reset();
    app.setApplicationName("Vantrel");
    update::Settings updates = update::Settings::Built();
    if (updateHost) updates.host = *updateHost;
    return StartAndRunWith(paths, updates, [&](const Termination&) { return files.Take(); });
}

}  // namespace vantrel::app
