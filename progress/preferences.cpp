// Stored texts come from a file any program may have written: each kind reads its own text and
// falls back to the default on anything else, so a bad row can never stop the game.
#include "progress/preferences.h"

#include <charconv>

namespace vantrel::progress {

void Preferences::Load() {
    try {
        std::map<std::string, std::string> stored = db_().ReadPreferences();
        for (auto& [name, value] : stored) {
            if (!pending_.contains(name)) values_[name] = std::move(value);
        }
    } catch (const std::exception&) {
        // Not connected or unreadable now: the choices in force stay, the defaults at first.
    }
}

bool Preferences::On(Flag flag) const {
    const auto found = values_.find(flag.name);
    return found != values_.end() && found->second == "1";
}

int Preferences::Value(Number number) const {
    const auto found = values_.find(number.name);
    if (found == values_.end()) return number.fallback;
    const std::string& text = found->second;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < number.least ||
        value > number.most) {
        return number.fallback;
    }
    return value;
}

bool Preferences::Set(Flag flag, bool on) {
    if (On(flag) == on) return RetryPending();
    return Store(flag.name, on ? "1" : "0");
}

bool Preferences::Set(Number number, int value) {
    if (value < number.least || value > number.most) return false;
    if (Value(number) == value) return RetryPending();
    return Store(number.name, std::to_string(value));
}

bool Preferences::Store(std::string_view name, std::string value) {
    values_.insert_or_assign(std::string(name), value);
    pending_.insert_or_assign(std::string(name), std::move(value));
    return RetryPending();
}

bool Preferences::RetryPending() {
    bool allWritten = true;
    for (auto it = pending_.begin(); it != pending_.end();) {
        storage::WriteResult written = storage::WriteResult::RolledBack;
        std::string reason;
        try {
            storage::GameDb& db = db_();
            written = db.StorePreference(it->first, it->second);
            reason = db.LastError();
        } catch (const std::exception& error) {
            reason = error.what();  // no connection: a write that may pass later
        }
        if (written == storage::WriteResult::RolledBack) {
            Failed(reason);
            return false;
        }
        // One refused for good is not tried again; it stays in force until the player leaves.
        if (written == storage::WriteResult::Refused) {
            Failed(reason);
            allWritten = false;
        }
        it = pending_.erase(it);
    }
    if (allWritten) failureTold_ = false;
    return allWritten;
}

void Preferences::Failed(const std::string& reason) {
    if (failureTold_) return;
    failureTold_ = true;
    if (onFailure_) onFailure_(reason);
}

}  // namespace vantrel::progress
