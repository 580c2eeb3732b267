// Announces every switch, even to the language already active, so windows can re-translate.
#include "dispatcher.h"

namespace vantrel::lang {

void Dispatcher::setActive(int index) {
    if (!IsLanguageIndex(index)) return;
    active_ = index;
    emit languageChanged(index);
}

}  // namespace vantrel::lang
