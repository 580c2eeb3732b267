// Rows of the message table are read at the moment of use, so each text comes in the language
// active when its box opens.
#include "ui/window/progress_texts.h"

#include <QStringList>

namespace vantrel::ui {

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

QString NotSavedYetText(const progress::ResultRecorder& recorder, const lang::StrList& strList) {
    return strList[lang::kMsgNotSavedYet].arg(Text(recorder.LastError())) + "\r\r" +
           strList[lang::kMsgKeptForLater];
}

QString NotSavedText(const progress::ResultRecorder& recorder, const lang::StrList& strList) {
    return strList[lang::kMsgNotSaved].arg(Text(recorder.LastError()));
}

QString NotSavedAtExitText(const progress::ResultRecorder& recorder, const lang::StrList& strList,
                           const QString& workFolder) {
    QStringList pending;
    for (const std::string& line : recorder.PendingDescriptions()) pending << Text(line);
    return strList[lang::kMsgNotSavedAtExit].arg(pending.join(", "), Text(recorder.LastError())) +
           "\r\r" + strList[lang::kMsgWorkFolderKept].arg(workFolder);
}

QString GameNotKeptText(const std::string& reason, const lang::StrList& strList) {
    return strList[lang::kMsgGameNotKept].arg(Text(reason)) + "\r\r" +
           strList[lang::kMsgGameKeptLater];
}

}  // namespace vantrel::ui
