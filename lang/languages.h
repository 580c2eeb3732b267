// The six interface languages, with fixed indexes counted from 1 in this order. The index is
// what the settings store, so the order never changes.
#pragma once

#include <QString>
#include <array>

namespace vantrel::lang {

struct Language {
    int index;             // 1..6
    QString listName;      // "DEUTSCH", ...
    QString nativeName;    // hint of its button, the same in every language
    QString helpDocument;  // the help file of this language
    const char* action;    // object names in the main window
    const char* button;
    int glyph;  // item of the glyph list
};

inline constexpr int kGerman = 1;
inline constexpr int kEnglish = 2;
inline constexpr int kLanguageCount = 6;

const std::array<Language, kLanguageCount>& Languages();
// The language with this index; German for an index outside 1..6.
const Language& LanguageAt(int index);
bool IsLanguageIndex(int index);

}  // namespace vantrel::lang
