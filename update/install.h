// Putting extracted files into the program folder. They wait in a private folder inside the
// program folder, so each one moves into place by a rename: every file is either the old or the
// new one. A journal written before the first rename lets a failure part way, or the next start
// after a kill, put the old ones back or finish the install (install_journal.h).
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "update/package.h"

namespace vantrel::update {

class Staging {
public:
    // A fresh folder readable by this user only, locked for as long as this object lives so a
    // start meanwhile leaves it alone; invalid when the program folder is read-only.
    explicit Staging(const QString& programFolder);
    ~Staging();
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;

    bool valid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    // Why the folder could not be made, for the player.
    QString refusal() const;

private:
    QString programFolder_;
    QTemporaryDir dir_;
    int lock_ = -1;
};

// Renames each staged file over its namesake in the program folder. Each keeps the mode of the
// file it replaces; a new file gets 0755 when `executables` names it, else 0644. On any failure
// the files already replaced get their old contents back.
Result InstallFiles(const QString& staging, const QStringList& names, const QString& programFolder,
                    const QStringList& executables = {});

}  // namespace vantrel::update
