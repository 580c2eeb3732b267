// The old files are kept as hard links in the staging folder until every rename succeeded;
// the staging folder and those links go when the Staging object does.
#include "install.h"

#include <filesystem>
#include <system_error>

namespace vantrel::update {

namespace fs = std::filesystem;

namespace {

fs::path PathOf(const QString& text) {
    return fs::path(text.toStdU16String());
}

// Keeps the current file at `backup`; false when there was none.
bool KeepOld(const fs::path& target, const fs::path& backup, std::error_code& error) {
    if (!fs::exists(fs::symlink_status(target))) return false;
    fs::create_hard_link(target, backup, error);
    if (error) {
        error.clear();
        fs::copy_file(target, backup, error);
    }
    return true;
}

void PutBack(const std::vector<std::pair<fs::path, fs::path>>& replaced) {
    for (auto it = replaced.rbegin(); it != replaced.rend(); ++it) {
        std::error_code ignored;
        if (it->second.empty()) {
            fs::remove(it->first, ignored);
        } else {
            fs::rename(it->second, it->first, ignored);
        }
    }
}

}  // namespace

Staging::Staging(const QString& programFolder)
    : programFolder_(programFolder), dir_(programFolder + "/.vantrel-update-XXXXXX") {}

QString Staging::refusal() const {
    return QString(
               "The program folder %1 cannot be written to, so the update cannot be "
               "installed. Nothing was installed.")
        .arg(programFolder_);
}

Result InstallFiles(const QString& staging, const QStringList& names,
                    const QString& programFolder) {
    std::vector<std::pair<fs::path, fs::path>> replaced;  // target, its kept old file or empty
    for (const QString& name : names) {
        const fs::path target = PathOf(programFolder + "/" + name);
        const fs::path backup = PathOf(staging + "/.old-" + name);
        std::error_code error;
        const bool hadOld = KeepOld(target, backup, error);
        if (!error) fs::rename(PathOf(staging + "/" + name), target, error);
        if (error) {
            PutBack(replaced);
            return Result::Fail(QString("The file %1 in the program folder cannot be replaced "
                                        "(%2). The program was left as it was.")
                                    .arg(name, QString::fromStdString(error.message())));
        }
        replaced.emplace_back(target, hadOld ? backup : fs::path());
    }
    return {};
}

}  // namespace vantrel::update
