// Start-up, in order: catch termination requests, wait for a `pid` process, take the folder's
// lock, make the work folder, decipher the data files (reporting each missing one), create the
// data module with its loading dialog, then the main window. The exit stores nothing itself:
// the window's close stored the settings; here the database is protected again and the work
// folder deleted. A termination request at any point ends start-up as a normal exit.
#include "vantrel.h"

#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/instance_lock.h"
#include "app/pid_switch.h"
#include "app/termination.h"
#include "app/work_folder.h"
#include "engine/clock.h"
#include "storage/game_db.h"
#include "ui/application.h"
#include "ui/dtm.h"
#include "ui/form_vantrel.h"
#include "ui/task_dialog.h"

namespace vantrel::app {

namespace fs = std::filesystem;

namespace {

void Tell(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, "Vantrel", text, QMessageBox::Ok);
    box.exec();
}

QString Path(const fs::path& path) { return QString::fromStdString(path.string()); }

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

// Checks levels.dll, then deciphers it and the help documents; false ends start-up.
bool PrepareDataFiles(const WorkPaths& paths, const Termination& termination) {
    std::error_code ec;
    const fs::file_status status = fs::status(paths.protectedDb, ec);
    if (!fs::exists(status)) {
        ui::ShowMissingFileDialog("levels.dll", true);
        return false;
    }
    if (!fs::is_regular_file(status)) {
        Tell(QMessageBox::Critical, "'" + Path(paths.protectedDb) +
                                        "' is not a file, so the game data cannot be read.\n\nThe "
                                        "program will be closed; nothing was changed.");
        return false;
    }
    const PreparedDatabase prepared = PrepareDatabase(paths);
    if (!prepared.setAsideAs.empty()) {
        Tell(QMessageBox::Warning,
             "The game data left in '" + Path(paths.plainDb) +
                 "' by a run that did not end normally is damaged. It was set aside as '" +
                 Path(prepared.setAsideAs) + "', and the game goes on from 'levels.dll'.");
    }
    DecipherHelpDocuments(paths, [&](std::string_view name) {
        ui::ShowMissingFileDialog(QString::fromUtf8(name.data(), static_cast<int>(name.size())),
                                  false);
        return !termination.requested();
    });
    return true;
}

int Run(const WorkPaths& paths, Termination& termination, const update::Settings& updates) {
    const InstanceLock lock(paths.current);
    if (!lock.acquired()) {
        Tell(QMessageBox::Information, "Vantrel is already running in this folder.");
        return 1;
    }
    if (termination.requested()) return 0;
    MakeWorkFolder(paths);
    if (!PrepareDataFiles(paths, termination)) return termination.requested() ? 0 : 1;

    // The update request goes out once the loading dialog shows, so its answer is ready when
    // the window asks and costs the start nothing.
    update::TWebUpdate webUpdate(updates);
    QTimer::singleShot(0, &webUpdate, &update::TWebUpdate::StartCheck);
    ui::TDtM dtm;
    if (!termination.requested()) {
        try {
            dtm.DataModuleCreate(paths.plainDb);
        } catch (const storage::NotAGameDatabase&) {
            Tell(QMessageBox::Critical,
                 "The game database in 'levels.dll' cannot be read: the file is damaged or does "
                 "not belong to this program.\n\nThe program will be closed; 'levels.dll' is left "
                 "as it was.");
            DeleteWorkFolder(paths);
            return 1;
        }
    }
    QString unsaved;
    if (!termination.requested()) {
        SystemTimeSource time;
        ui::TFormVantrel form(dtm, time, &webUpdate);
        termination.SetWindow(&form);
        if (!webUpdate.restartStarted()) {
            form.show();
            QApplication::exec();
            if (form.Results().HasPending()) {
                unsaved = ui::NotSavedAtExitText(form.Results(), Path(paths.work));
            }
        }
    }
    return FormDestroy(dtm, paths, unsaved) ? 0 : 1;
}

}  // namespace

int StartAndRun(const WorkPaths& paths) {
    return StartAndRun(paths, update::Settings::Built());
}

int StartAndRun(const WorkPaths& paths, const update::Settings& updates) {
    Termination termination;
    try {
        return Run(paths, termination, updates);
    } catch (const std::exception& error) {
        Tell(QMessageBox::Critical, QString::fromUtf8(error.what()));
        return 1;
    }
}

int Vantrel(int argc, char** argv, const std::optional<QString>& updateHost) {
    Termination::Install();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const auto pid = PidFromArguments(arguments)) {
        WaitForProcess(*pid, Termination::WakeDescriptor());
    }
    if (Termination::Requested()) return 0;

    ui::Application app(argc, argv);
    app.setApplicationName("Vantrel");
    update::Settings updates = update::Settings::Built();
    if (updateHost) updates.host = *updateHost;
    return StartAndRun(WorkPaths::At(fs::current_path()), updates);
}

}  // namespace vantrel::app
