// Linked windows are kept in the order they linked, so the main window is translated first.
#include "dispatcher.h"

#include <algorithm>

namespace vantrel::lang {

Dispatcher::~Dispatcher() {
    emit destroying();
}

void Dispatcher::setActive(int index) {
    if (!IsLanguageIndex(index) || index == active_) return;
    active_ = index;
    // A copy: translating may create or close windows that link or unlink.
    const std::vector<LinkedWindow*> windows = linked_;
    for (LinkedWindow* window : windows) {
        if (std::find(linked_.begin(), linked_.end(), window) != linked_.end()) {
            window->Translate(index);
        }
    }
    emit languageChanged(index);
}

void Dispatcher::Link(LinkedWindow* window) {
    if (window == nullptr || std::find(linked_.begin(), linked_.end(), window) != linked_.end()) {
        return;
    }
    linked_.push_back(window);
    window->Translate(active_);
}

void Dispatcher::Unlink(LinkedWindow* window) {
    linked_.erase(std::remove(linked_.begin(), linked_.end(), window), linked_.end());
}

}  // namespace vantrel::lang
