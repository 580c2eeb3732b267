// The recorder asks the database for every write; the database rolls a failed one back whole,
// so writing a kept result again can never count it twice.
#include "ui/window/result_recorder.h"

#include "engine/time_text.h"

namespace vantrel::ui {

storage::WriteResult ResultRecorder::Write(const Result& result) {
    try {
        storage::GameDb& db = dtm_.FDConnectionLevels();
        const storage::WriteResult written =
            db.RecordSolution(result.level.toStdString(), result.number, result.elapsed);
        if (written != storage::WriteResult::Committed) {
            lastError_ = QString::fromStdString(db.LastError());
        }
        return written;
    } catch (const std::exception& error) {
        // No connection: the database itself is out of reach, not the result's fault.
        lastError_ = QString::fromUtf8(error.what());
        return storage::WriteResult::RolledBack;
    }
}

ResultRecorder::Outcome ResultRecorder::Record(const Result& result) {
    RetryPending();
    switch (Write(result)) {
        case storage::WriteResult::Committed:
            return Outcome::Saved;
        case storage::WriteResult::Refused:
            return Outcome::Lost;
        case storage::WriteResult::RolledBack:
            break;
    }
    pending_.push_back(result);
    return Outcome::Kept;
}

bool ResultRecorder::RetryPending() {
    // Oldest first; one that may pass later stops the round, one refused for good is dropped.
    while (!pending_.empty()) {
        if (Write(pending_.front()) == storage::WriteResult::RolledBack) break;
        pending_.erase(pending_.begin());
    }
    return pending_.empty();
}

QStringList ResultRecorder::PendingDescriptions() const {
    QStringList lines;
    for (const Result& result : pending_) {
        lines << QString("%1 %2 (%3)")
                     .arg(result.level)
                     .arg(result.number)
                     .arg(QString::fromStdString(ClockText(result.elapsed)));
    }
    return lines;
}

QString NotSavedYetText(const ResultRecorder& recorder, const lang::StrList& strList) {
    return strList[lang::kMsgNotSavedYet].arg(recorder.LastError()) + "\r\r" +
           strList[lang::kMsgKeptForLater];
}

QString NotSavedText(const ResultRecorder& recorder, const lang::StrList& strList) {
    return strList[lang::kMsgNotSaved].arg(recorder.LastError());
}

QString NotSavedAtExitText(const ResultRecorder& recorder, const lang::StrList& strList,
                           const QString& workFolder) {
    return strList[lang::kMsgNotSavedAtExit].arg(recorder.PendingDescriptions().join(", "),
                                                 recorder.LastError()) +
           "\r\r" + strList[lang::kMsgWorkFolderKept].arg(workFolder);
}

}  // namespace vantrel::ui
