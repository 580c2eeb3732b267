// Detached, so the new process outlives this one; it finds the lock free once we are gone.
#include "restart.h"

#include <QCoreApplication>
#include <QProcess>

namespace vantrel::update {

QStringList RestartArguments(qint64 pid) {
    return {"-pid", QString::number(pid)};
}

bool StartNewProgram(const QString& program, const QString& programFolder) {
    return QProcess::startDetached(program, RestartArguments(QCoreApplication::applicationPid()),
                                   programFolder);
}

}  // namespace vantrel::update
