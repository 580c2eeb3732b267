// Preferences: the player's choices, kept by name in the game database. They are read once when
// the window shows and written the moment one changes; a write that fails keeps the choice in
// force and is tried again at the next change and when the player leaves. A new choice is one
// more constant below, of a kind that reads its stored text safely: no schema change.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "progress/database.h"

namespace vantrel::progress {

// A choice that is on or off; off unless stored as "1".
struct Flag {
    std::string_view name;
};
// A whole number within [least, most]; `fallback` when never made or stored unreadable.
struct Number {
    std::string_view name;
    int fallback;
    int least;
    int most;
};

// The board's choices, each off by default: the described board is what a player sees first.
inline constexpr Flag kMarksInCells{"MarksInCells"};  // black marks shown in closed cells
inline constexpr Flag kHighlight{"Highlight"};        // the current cell's houses and digit
inline constexpr Flag kDeleteClears{"DeleteClears"};  // Delete and Backspace clear like 0

// How the game is coloured: kFollowDesktop (the default), kLight or kDark.
inline constexpr Number kColourStyle{"ColourStyle", 0, 0, 2};
inline constexpr int kFollowDesktop = 0;
inline constexpr int kLight = 1;
inline constexpr int kDark = 2;
// The main window's size in percent of the design's; 100 is the design's window itself.
inline constexpr Number kZoom{"Zoom", 100, 100, 400};

class Preferences {
public:
    // Told why a write failed: once, until a write succeeds again.
    using FailureListener = std::function<void(const std::string& reason)>;

    explicit Preferences(Database db) : db_(std::move(db)) {}

    void OnFailure(FailureListener listener) { onFailure_ = std::move(listener); }

    // Reads every stored choice; one not written yet stays as set. A database that cannot be
    // read leaves the choices as they are.
    void Load();

    bool On(Flag flag) const;
    int Value(Number number) const;
    // In force at once; written now when it differs from what is in force. False when the write
    // could not be made now (it is kept and tried again) or was refused.
    bool Set(Flag flag, bool on);
    bool Set(Number number, int value);

    // Writes the choices not written yet; true when none is left.
    bool RetryPending();
    bool HasPending() const { return !pending_.empty(); }

private:
    bool Store(std::string_view name, std::string value);
    void Failed(const std::string& reason);

    Database db_;
    FailureListener onFailure_;
    std::map<std::string, std::string, std::less<>> values_;   // in force
    std::map<std::string, std::string, std::less<>> pending_;  // in force, not written yet
    bool failureTold_ = false;
};

}  // namespace vantrel::progress
