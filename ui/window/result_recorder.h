// Solved puzzles on their way into the game database. A result that cannot be written for now (a
// full disk, a busy file, a folder gone) is kept and written again at the next entry and at exit,
// so the game never shows a solve as saved when it is not. One the database refuses for its data
// would fail the same way again: it is reported once and not kept.
#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <vector>

#include "lang/strlist.h"
#include "ui/data_module.h"

namespace vantrel::ui {

class ResultRecorder {
public:
    struct Result {
        QString level;
        int number = 0;
        std::chrono::milliseconds elapsed{0};
    };

    enum class Outcome { Saved, Kept, Lost };

    explicit ResultRecorder(TDtM& dtm) : dtm_(dtm) {}

    // Writes the result now; Kept keeps it for the next try, and Kept or Lost leave the reason
    // in LastError().
    Outcome Record(const Result& result);
    // Writes the kept results again, oldest first; true when none is left.
    bool RetryPending();

    bool HasPending() const { return !pending_.empty(); }
    const QString& LastError() const { return lastError_; }
    // "Easy 1 (00h 00m 03s)" for each kept result.
    QStringList PendingDescriptions() const;

private:
    storage::WriteResult Write(const Result& result);

    TDtM& dtm_;
    std::vector<Result> pending_;
    QString lastError_;
};

// What the player reads, in the language of `strList`, when a solve could not be saved yet, when
// it never can be, and at exit when kept ones still could not.
QString NotSavedYetText(const ResultRecorder& recorder, const lang::StrList& strList);
QString NotSavedText(const ResultRecorder& recorder, const lang::StrList& strList);
QString NotSavedAtExitText(const ResultRecorder& recorder, const lang::StrList& strList,
                           const QString& workFolder);

}  // namespace vantrel::ui
