// The game's own modules beside the program (printing, PDF reading) are loaded on first use and
// kept: QLibrary never unloads them here, so later uses pay nothing.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace vantrel::ui {

// The entry `symbol` of `fileName` in the first of `folders` where it loads and has it. Null when
// none has, and `problem` then says why for each folder tried (or names the file).
QFunctionPointer ResolveModule(const QStringList& folders, const QString& fileName,
                               const char* symbol, QString* problem);

}  // namespace vantrel::ui
