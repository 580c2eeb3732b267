// The language list as the game has always numbered it.
#include "languages.h"

namespace vantrel::lang {

// The array is a function-local static, built on the first call and shared by every later one;
// element i-1 holds the language with index i, which LanguageAt relies on.
const std::array<Language, kLanguageCount>& Languages() {
    static const std::array<Language, kLanguageCount> languages{{
        {1, "DEUTSCH", "Deutsch", "Deutsch.pdf", "ActDeutsch", "sbDeutsch", 20},
        {2, "ENGLISH", "English", "English.pdf", "ActEnglish", "sbEnglish", 21},
        {3, "ESPAÑOL", "Español", "Español.pdf", "ActSpanish", "sbSpanish", 22},
        {4, "FRANÇAIS", "Français", "Français.pdf", "ActFrench", "sbFrench", 23},
        {5, "ITALIANO", "Italiano", "Italiano.pdf", "ActItalian", "sbItalian", 24},
        {6, "PORTUGUÊS", "Português", "Português.pdf", "ActPortuguese", "sbPortuguese", 25},
    }};
    return languages;
}

bool IsLanguageIndex(int index) {
    return index >= 1 && index <= kLanguageCount;
}

const Language& LanguageAt(int index) {
    // An index outside 1..6 reads element 0, so LanguageAt(0) and LanguageAt(7) both give German.
    return Languages()[static_cast<std::size_t>(IsLanguageIndex(index) ? index - 1 : 0)];
}

}  // namespace vantrel::lang
