// The install journal: before the first file of an update is renamed into the program folder,
// the staging folder gets a small file naming every file the install replaces or adds. A start
// after an install that was killed reads it and either finishes the install or puts every old
// file back, so the folder never keeps a mix of two versions.
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace vantrel::update {

// Where the staging folders live and what they hold.
inline constexpr char kStagingPrefix[] = ".vantrel-update-";
inline constexpr char kOldPrefix[] = ".old-";  // the old file, kept as a hard link
inline constexpr char kJournalName[] = "journal";

struct JournalEntry {
    QString name;
    bool hadOld = false;  // the file existed; its old contents are at kOldPrefix + name
};

// Writes the journal into `staging`, flushed together with the folder, through a temporary
// name, so it is either whole or absent. False when it cannot be written.
bool WriteJournal(const QString& staging, const std::vector<JournalEntry>& entries);
// The journal's entries; nullopt when there is none or it is not whole.
std::optional<std::vector<JournalEntry>> ReadJournal(const QString& staging);

// Moves every staged file of the journal that is still staged into the program folder. False at
// the first that cannot be moved.
bool FinishInstall(const QString& staging, const std::vector<JournalEntry>& entries,
                   const QString& programFolder);
// Undoes the moves: each old file back over its name, each added file removed again. A file
// that is still staged was never moved and is left alone.
void PutBackOldFiles(const QString& staging, const std::vector<JournalEntry>& entries,
                     const QString& programFolder);

// What a start found in the program folder of an install that did not end.
struct Recovered {
    enum class Outcome { Removed, Finished, PutBack };
    QString staging;  // the staging folder, now removed
    Outcome outcome = Outcome::Removed;
};

// Looks at every staging folder in `programFolder` that is a real folder of this user and that no
// running install holds: one with a journal is finished, or when that fails put back; one without
// is removed (nothing was renamed yet). Runs at start before anything else touches the folder.
std::vector<Recovered> RecoverInterruptedInstalls(const QString& programFolder);

}  // namespace vantrel::update
