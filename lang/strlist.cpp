// The table lives in data/strlist.tsv (one row per message, one column per language in list
// order), compiled in as a resource and read once.
#include "strlist.h"

#include <QFile>
#include <QStringList>
#include <stdexcept>

namespace vantrel::lang {

namespace {

using Table = std::array<std::array<QString, kMessageRows>, kLanguageCount>;

Table LoadTable() {
    QFile file(":/lang/strlist.tsv");
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("The message table is missing.");
    Table table;
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        if (line.startsWith('#')) continue;
        const QStringList cells = line.split('\t');
        bool ok = false;
        const int row = cells.value(0).toInt(&ok);
        if (!ok || row < 0 || row >= kMessageRows || cells.size() != kLanguageCount + 1) {
            throw std::runtime_error("The message table is damaged.");
        }
        for (int language = 0; language < kLanguageCount; ++language) {
            table[language][row] = cells[language + 1];
        }
    }
    return table;
}

}  // namespace

QString StrList::Text(int language, int row) {
    static const Table table = LoadTable();
    if (row < 0 || row >= kMessageRows) return {};
    return table[static_cast<std::size_t>(LanguageAt(language).index - 1)][row];
}

}  // namespace vantrel::lang
