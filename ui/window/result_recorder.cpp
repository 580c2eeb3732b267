// The recorder asks the database for every write; the database rolls a failed one back whole,
// so writing a kept result again can never count it twice.
#include "ui/window/result_recorder.h"

#include "engine/time_text.h"

namespace vantrel::ui {

bool ResultRecorder::Write(const Result& result) {
    try {
        storage::GameDb& db = dtm_.FDConnectionLevels();
        if (db.RecordSolution(result.level.toStdString(), result.number, result.elapsed) ==
            storage::WriteResult::Committed) {
            return true;
        }
        lastError_ = QString::fromStdString(db.LastError());
    } catch (const std::exception& error) {
        lastError_ = QString::fromUtf8(error.what());
    }
    return false;
}

bool ResultRecorder::Record(const Result& result) {
    RetryPending();
    if (Write(result)) return true;
    pending_.push_back(result);
    return false;
}

bool ResultRecorder::RetryPending() {
    while (!pending_.empty() && Write(pending_.front())) pending_.erase(pending_.begin());
    return pending_.empty();
}

QStringList ResultRecorder::PendingDescriptions() const {
    QStringList lines;
    for (const Result& result : pending_) {
        lines << QString("%1 %2 in %3")
                     .arg(result.level)
                     .arg(result.number)
                     .arg(QString::fromStdString(ClockText(result.elapsed)));
    }
    return lines;
}

QString NotSavedYetText(const ResultRecorder& recorder) {
    return "Your solution could not be saved yet: " + recorder.LastError() +
           ".\r\rThe game keeps it and saves it with your next entry or when it closes.";
}

QString NotSavedAtExitText(const ResultRecorder& recorder, const QString& workFolder) {
    return "These solutions could not be saved: " + recorder.PendingDescriptions().join(", ") +
           " (" + recorder.LastError() + ").\r\rThe work folder '" + workFolder +
           "' is kept with the rest of your progress.";
}

}  // namespace vantrel::ui
