// A window's translation table: one entry per translated item, keyed by object name, with one
// cell per language in list order. An empty cell keeps the item's current value. The tables are
// data files under lang/data/, compiled in.
#pragma once

#include <QString>
#include <array>
#include <vector>

#include "lang/languages.h"

namespace vantrel::lang {

// What an entry sets: the shown text, the tooltip, the font family, or one row of a string list.
enum class Section { Caption, Hint, Font, List };

struct TranslationEntry {
    Section section;
    QString key;   // object name; a font key may hold the wildcards * and ?
    int row = -1;  // for list entries: "StrList/3" is row 3 of StrList
    std::array<QString, kLanguageCount> cells;

    // The cell for language 1..6; empty for an index outside.
    QString Cell(int language) const;
};

class TranslationTable {
public:
    // Lines "section<TAB>key<TAB>Deutsch<TAB>...<TAB>Português"; missing trailing cells are
    // empty; a list row is below the number of lines. Throws std::runtime_error naming the line
    // for anything else.
    static TranslationTable Parse(const QString& text);
    // The compiled-in table lang/data/<name>.tsv, read once. Throws when there is none.
    static const TranslationTable& Get(const QString& name);

    const std::vector<TranslationEntry>& entries() const { return entries_; }
    // The entry of this section and key (and row, for lists), or nullptr.
    const TranslationEntry* Find(Section section, const QString& key, int row = -1) const;
    // The rows of list `key` in one language, in row order; missing rows are empty.
    QStringList List(const QString& key, int language) const;

private:
    std::vector<TranslationEntry> entries_;
};

}  // namespace vantrel::lang
