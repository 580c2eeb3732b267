// Start-up, in order: wait for a `pid` process, take the folder's lock, make the work folder,
// decipher the data files (reporting each missing one), create the data module with its loading
// dialog, then the main window. The exit stores nothing itself: the window's close stored the
// settings; here the database is protected again and the work folder deleted.
#include "vantrel.h"

#include <QMessageBox>
#include <QTimer>
#include <filesystem>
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

namespace {

void Tell(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, "Vantrel", text, QMessageBox::Ok);
    box.exec();
}

// What the window's destroy step does: disconnect, protect, clean up. If protecting fails the
// work folder stays, so the progress in it is not lost.
void FormDestroy(ui::TDtM& dtm, const WorkPaths& paths) {
    dtm.Disconnect();
    if (std::filesystem::is_regular_file(paths.plainDb)) {
        try {
            ProtectDatabase(paths);
        } catch (const std::exception& error) {
            QMessageBox::critical(nullptr, "Vantrel", QString::fromUtf8(error.what()));
            return;
        }
    }
    DeleteWorkFolder(paths);
}

}  // namespace

int StartAndRun(const WorkPaths& paths) {
    return StartAndRun(paths, update::Settings::Built());
}

int StartAndRun(const WorkPaths& paths, const update::Settings& updates) {
    const InstanceLock lock(paths.current);
    if (!lock.acquired()) {
        Tell(QMessageBox::Information, "Vantrel is already running in this folder.");
        return 1;
    }
    MakeWorkFolder(paths);
    if (!std::filesystem::is_regular_file(paths.protectedDb)) {
        ui::ShowMissingFileDialog("levels.dll", true);
        return 1;
    }
    PrepareDatabase(paths);
    DecipherHelpDocuments(paths, [](std::string_view name) {
        ui::ShowMissingFileDialog(QString::fromUtf8(name.data(), static_cast<int>(name.size())),
                                  false);
    });

    Termination termination;
    // The update request goes out once the loading dialog shows, so its answer is ready when
    // the window asks and costs the start nothing.
    update::TWebUpdate webUpdate(updates);
    QTimer::singleShot(0, &webUpdate, &update::TWebUpdate::StartCheck);
    ui::TDtM dtm;
    try {
        dtm.DataModuleCreate(paths.plainDb);
    } catch (const storage::NotAGameDatabase&) {
        Tell(QMessageBox::Critical,
             "The game database in 'levels.dll' cannot be read: the file is damaged or does not "
             "belong to this program.\n\nThe program will be closed; 'levels.dll' is left as it "
             "was.");
        DeleteWorkFolder(paths);
        return 1;
    }
    if (!termination.requested()) {
        SystemTimeSource time;
        ui::TFormVantrel form(dtm, time, &webUpdate);
        termination.SetWindow(&form);
        if (!webUpdate.restartStarted()) {
            form.show();
            QApplication::exec();
        }
    }
    FormDestroy(dtm, paths);
    return 0;
}

int Vantrel(int argc, char** argv, const std::optional<QString>& updateHost) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const auto pid = PidFromArguments(arguments)) WaitForProcess(*pid);

    ui::Application app(argc, argv);
    app.setApplicationName("Vantrel");
    try {
        update::Settings updates = update::Settings::Built();
        if (updateHost) updates.host = *updateHost;
        return StartAndRun(WorkPaths::At(std::filesystem::current_path()), updates);
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, "Vantrel", QString::fromUtf8(error.what()));
        return 1;
    }
}

}  // namespace vantrel::app
