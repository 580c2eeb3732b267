// One update package: its size and SHA-256 against the signed control file, and its extraction
// into a private folder, refusing any entry that could land outside the program folder or replace
// the player's progress.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "update/control_file.h"

namespace vantrel::update {

struct Result {
    bool ok = true;
    QString message;  // why it failed, for the player

    static Result Fail(const QString& why) { return {false, why}; }
};

// The file the player's progress lives in; no package may name it.
inline constexpr char kProgressFile[] = "levels.dll";

Result CheckPackage(const PackageEntry& entry, const QByteArray& data);

// Why an entry of `package` named `name` is refused; empty when it is a plain program file.
QString EntryRefusal(const QString& package, const QString& name);

// Extracts a checked package into `folder`, appending the names of its files to `names`. Stops at
// the first refused entry or when the files grow beyond the size the control file announces.
Result ExtractPackage(const PackageEntry& entry, const QByteArray& data, const QString& folder,
                      QStringList& names);

}  // namespace vantrel::update
