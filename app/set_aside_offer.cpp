// The offer is made before the main window reads the database, so what is taken back shows at
// once. The set-aside file is only read (opened read-only) and renamed, never written.
#include "app/set_aside_offer.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel::app {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSetAsidePrefix = "levels.db.damaged-";

QString Quoted(const fs::path& path) {
    return "'" + QString::fromStdString(path.string()) + "'";
}

// "levels.db.<state>-<what followed the prefix>", with a number added if that name is taken.
fs::path FreeName(const fs::path& file, std::string_view state) {
    const std::string stamp = file.filename().string().substr(kSetAsidePrefix.size());
    const std::string base = "levels.db." + std::string(state) + "-" + stamp;
    // Bounded: a folder that cannot be looked into ends with a rename that fails and is told.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const fs::path target =
            file.parent_path() / (attempt == 0 ? base : base + "-" + std::to_string(attempt));
        struct stat entry {};
        if (::lstat(target.c_str(), &entry) != 0 && errno == ENOENT) return target;
    }
    return file.parent_path() / base;
}

// Renamed, never over a file; false after telling the player why not.
bool RenameTo(const fs::path& file, const fs::path& target) {
    if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    const QString why = QString::fromUtf8(std::strerror(errno));
    QMessageBox box(QMessageBox::Warning, "Vantrel",
                    "Vantrel could not rename " + Quoted(file) + " to " + Quoted(target) + " (" +
                        why + "). It stays as it is and is offered again at the next start.",
                    QMessageBox::Ok);
    box.exec();
    return false;
}

QString QuestionText(const fs::path& file, int missing, const fs::path& declined) {
    const QString solved =
        missing == 1 ? "1 solved puzzle" : QString::number(missing) + " solved puzzles";
    return "An earlier version of Vantrel set your game data aside as " + Quoted(file) +
           ", taking it for damaged. It is sound: it holds " + solved +
           " that your current game does not have.\n\nTake its progress back into your game? "
           "Yes adds its solved puzzles, better times and kept games; nothing of your current "
           "game is lost. No leaves the file as " +
           Quoted(declined) + " and does not ask again.";
}

void TellMergeFailed(const fs::path& file, const std::string& why) {
    QMessageBox box(QMessageBox::Warning, "Vantrel",
                    "The progress in " + Quoted(file) + " could not be taken back (" +
                        QString::fromStdString(why) +
                        "). Your game and that file are as they were; it is offered again at "
                        "the next start.",
                    QMessageBox::Ok);
    box.exec();
}

}  // namespace

std::vector<fs::path> FindSetAsideDatabases(const WorkPaths& paths) {
    std::vector<fs::path> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(paths.current, ec)) {
        const fs::path& file = entry.path();
        if (!file.filename().string().starts_with(kSetAsidePrefix)) continue;
        struct stat info {};
        if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != ::geteuid()) {
            continue;
        }
        found.push_back(file);
    }
    std::sort(found.begin(), found.end());
    return found;
}

void OfferSetAsideDatabases(const WorkPaths& paths, storage::GameDb& db,
                            const Termination& termination) {
    for (const fs::path& file : FindSetAsideDatabases(paths)) {
        if (termination.requested()) return;
        std::optional<storage::SavedProgress> saved;
        try {
            saved = storage::ReadSavedProgress(file);
        } catch (const std::exception&) {
            continue;  // unsound, newer, or unreadable now: not offered
        }
        const fs::path declined = FreeName(file, "set-aside");
        QMessageBox box(QMessageBox::Question, "Vantrel",
                        QuestionText(file, db.CountMissingSolves(*saved), declined),
                        QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        const int answer = box.exec();
        // A request during the question closed it: the file stays to be asked about again.
        if (termination.requested()) return;
        if (answer != QMessageBox::Yes) {
            RenameTo(file, declined);
            continue;
        }
        if (db.TakeBack(*saved) != storage::WriteResult::Committed) {
            TellMergeFailed(file, db.LastError());
            continue;
        }
        RenameTo(file, FreeName(file, "taken-back"));
    }
}

}  // namespace vantrel::app
