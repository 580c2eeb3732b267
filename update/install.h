// Putting extracted files into the program folder. They wait in a private folder inside the
// program folder, so each one moves into place by a rename: every file is either the old or the
// new one, and a failure part way puts the old ones back.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "update/package.h"

namespace vantrel::update {

class Staging {
public:
    // A fresh folder readable by this user only; invalid when the program folder is read-only.
    explicit Staging(const QString& programFolder);

    bool valid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    // Why the folder could not be made, for the player.
    QString refusal() const;

private:
    QString programFolder_;
    QTemporaryDir dir_;
};

// Renames each staged file over its namesake in the program folder; on any failure the files
// already replaced get their old contents back.
Result InstallFiles(const QString& staging, const QStringList& names, const QString& programFolder);

}  // namespace vantrel::update
