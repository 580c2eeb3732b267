// Solved puzzles on their way into the game database. A result that cannot be written (a full
// disk, a folder gone) is kept and written again at the next entry and at exit, so the game
// never shows a solve as saved when it is not.
#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <vector>

#include "ui/data_module.h"

namespace vantrel::ui {

class ResultRecorder {
public:
    struct Result {
        QString level;
        int number = 0;
        std::chrono::milliseconds elapsed{0};
    };

    explicit ResultRecorder(TDtM& dtm) : dtm_(dtm) {}

    // Writes the result now; false keeps it for the next try, with the reason in LastError().
    bool Record(const Result& result);
    // Writes the kept results again, oldest first; true when none is left.
    bool RetryPending();

    bool HasPending() const { return !pending_.empty(); }
    const QString& LastError() const { return lastError_; }
    // "Easy 1 in 00h 00m 03s" for each kept result.
    QStringList PendingDescriptions() const;

private:
    bool Write(const Result& result);

    TDtM& dtm_;
    std::vector<Result> pending_;
    QString lastError_;
};

// What the player reads when a solve could not be saved yet, and at exit when it still could not.
QString NotSavedYetText(const ResultRecorder& recorder);
QString NotSavedAtExitText(const ResultRecorder& recorder, const QString& workFolder);

}  // namespace vantrel::ui
