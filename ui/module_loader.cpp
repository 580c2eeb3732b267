/*
 * Looks for a library file in each folder in turn and returns the first entry point found, or null
 * with each folder's load error.
 */
#include "ui/module_loader.h"

#include <QDir>
#include <QLibrary>

namespace vantrel::ui {

QFunctionPointer ResolveModule(const QStringList& folders, const QString& fileName,
                               const char* symbol, QString* problem) {
    QStringList problems;
    for (const QString& folder : folders) {
        QLibrary library(QDir(folder).filePath(fileName));
        if (const QFunctionPointer entry = library.resolve(symbol)) return entry;
        problems << library.errorString();
    }
    // With no folders tried, the problem names only the file.
    if (problem) *problem = problems.isEmpty() ? fileName : problems.join("; ");
    return nullptr;
}

}  // namespace vantrel::ui
