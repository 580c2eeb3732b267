// The restart after an update: the program file in the program folder is started again with
// "-pid <this process>", so the new process waits until this one has ended normally.
#pragma once

#include <QString>
#include <QStringList>

namespace vantrel::update {

// The arguments the new process gets.
QStringList RestartArguments(qint64 pid);

// Starts `program` from `programFolder` as its current folder; false when it cannot be started.
bool StartNewProgram(const QString& program, const QString& programFolder);

}  // namespace vantrel::update
