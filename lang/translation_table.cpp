// Parsing is strict about sections, keys and row numbers, so a damaged data file fails on the
// first window that uses it rather than leaving texts silently untranslated.
#include "translation_table.h"

#include <QFile>
#include <QHash>
#include <QStringList>
#include <map>
#include <mutex>
#include <stdexcept>

namespace vantrel::lang {

namespace {

// The match is exact and case-sensitive; on a miss `section` is left as it was and the caller
// reports the line.
bool SectionNamed(const QString& name, Section& section) {
    static const QHash<QString, Section> names{{"caption", Section::Caption},
                                               {"hint", Section::Hint},
                                               {"font", Section::Font},
                                               {"list", Section::List}};
    const auto it = names.find(name);
    if (it == names.end()) return false;
    section = *it;
    return true;
}

// Callers pass n + 1, the 1-based line of the whole file, blank and comment lines included.
[[noreturn]] void Damaged(int line, const char* what) {
    throw std::runtime_error(
        QString("Translation table, line %1: %2.").arg(line).arg(what).toStdString());
}

}  // namespace

QString TranslationEntry::Cell(int language) const {
    return IsLanguageIndex(language) ? cells[static_cast<std::size_t>(language - 1)] : QString();
}

TranslationTable TranslationTable::Parse(const QString& text) {
    TranslationTable table;
    const QStringList lines = text.split('\n');
    for (int n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        // Splitting on '\n' alone and chopping a trailing '\r' lets files with CR LF endings parse
        // the same as LF.
        if (line.endsWith('\r')) line.chop(1);
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QStringList fields = line.split('\t');
        TranslationEntry entry{};
        // A line with no tab has one field and is reported as an unknown section.
        if (fields.size() < 2 || !SectionNamed(fields[0], entry.section)) {
            Damaged(n + 1, "unknown section");
        }
        // Fewer cells than languages is allowed: the rest stay empty from entry{}, which keeps the
        // item's current value.
        if (fields.size() > 2 + kLanguageCount) Damaged(n + 1, "too many cells");
        entry.key = fields[1];
        if (entry.section == Section::List) {
            const qsizetype slash = entry.key.lastIndexOf('/');
            bool ok = false;
            // "StrList/3" gives slash 7, row 3 and key "StrList"; a key with no slash, or a slash
            // first as in "/3", fails the check below.
            entry.row = slash > 0 ? entry.key.mid(slash + 1).toInt(&ok) : -1;
            if (!ok || entry.row < 0) Damaged(n + 1, "a list entry needs a row: name/row");
            // A list has no more rows than the table has lines; a larger row would only make
            // List() build that many empty texts.
            if (entry.row >= lines.size()) Damaged(n + 1, "a row beyond the table's rows");
            entry.key.truncate(slash);
        }
        // For list entries slash > 0 leaves at least one character, so only other sections can
        // reach this with an empty key.
        if (entry.key.isEmpty()) Damaged(n + 1, "no key");
        // Each check scans all entries read so far, so parsing grows quadratically with the
        // table's size.
        if (table.Find(entry.section, entry.key, entry.row) != nullptr) {
            Damaged(n + 1, "entry given twice");
        }
        for (int c = 2; c < fields.size(); ++c)
            entry.cells[static_cast<std::size_t>(c - 2)] = fields[c];
        table.entries_.push_back(std::move(entry));
    }
    return table;
}

const TranslationTable& TranslationTable::Get(const QString& name) {
    static std::mutex mutex;
    static std::map<QString, TranslationTable> tables;
    const std::lock_guard lock(mutex);
    auto it = tables.find(name);
    // If opening or Parse throws, nothing is stored, so the next call for this name tries again.
    if (it == tables.end()) {
        QFile file(":/lang/" + name + ".tsv");
        if (!file.open(QIODevice::ReadOnly)) {
            throw std::runtime_error(
                ("The translation table " + name + " is missing.").toStdString());
        }
        it = tables.emplace(name, Parse(QString::fromUtf8(file.readAll()))).first;
    }
    // std::map keeps its elements in place when others are added later, so this reference stays
    // valid for the program's run.
    return it->second;
}

const TranslationEntry* TranslationTable::Find(Section section, const QString& key, int row) const {
    for (const TranslationEntry& entry : entries_) {
        // Entries of sections other than List keep row -1, which is what the default argument of
        // Find matches.
        if (entry.section == section && entry.key == key && entry.row == row) return &entry;
    }
    return nullptr;
}

QStringList TranslationTable::List(const QString& key, int language) const {
    QStringList rows;
    for (const TranslationEntry& entry : entries_) {
        if (entry.section != Section::List || entry.key != key) continue;
        while (rows.size() <= entry.row) rows.append(QString());
        rows[entry.row] = entry.Cell(language);
    }
    return rows;
}

}  // namespace vantrel::lang
