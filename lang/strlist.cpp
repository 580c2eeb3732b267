// The message table lives in data/strlist.tsv as the list entries StrList/0..kMessageRows-1,
// one column per language, compiled in and read once.
#include "strlist.h"

#include <stdexcept>

#include "lang/translation_table.h"

namespace vantrel::lang {

void StrList::setRow(int row, const QString& text) {
    if (row < 0 || text.isEmpty()) return;
    while (rows_.size() <= row) rows_.append(QString());
    rows_[row] = text;
}

QStringList StrList::MessageRows(int language) {
    QStringList rows = TranslationTable::Get("strlist").List("StrList", LanguageAt(language).index);
    if (rows.size() != kMessageRows) throw std::runtime_error("The message table is damaged.");
    return rows;
}

QString StrList::Text(int language, int row) {
    if (row < 0 || row >= kMessageRows) return {};
    return MessageRows(language)[row];
}

}  // namespace vantrel::lang
