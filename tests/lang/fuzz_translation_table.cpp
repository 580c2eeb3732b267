// libFuzzer entry for the translation table reader: the input is a data file. A table that reads
// finds each of its entries again, and no list has more rows than the table has lines.
#include <QStringList>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "lang/translation_table.h"

using namespace vantrel::lang;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TranslationTable table;
    try {
        table = TranslationTable::Parse(text);
    } catch (const std::runtime_error&) {
        return 0;
    }
    const qsizetype lines = text.split('\n').size();
    for (const TranslationEntry& entry : table.entries()) {
        if (table.Find(entry.section, entry.key, entry.row) != &entry) std::abort();
        if (entry.section != Section::List) continue;
        for (int language = 0; language <= kLanguageCount + 1; ++language) {
            if (table.List(entry.key, language).size() > lines) std::abort();
        }
    }
    return 0;
}
