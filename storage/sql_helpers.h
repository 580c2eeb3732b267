// Small helpers the storage files share over SQLiteCpp: a statement's reset after each use, and
// text lengths counted the way the tables' CHECK constraints count them. Internal to storage/.
#pragma once

#include <SQLiteCpp/Statement.h>

#include <cstddef>
#include <string_view>

namespace vantrel::storage {

// Length in characters of UTF-8 text, as SQLite's length() counts it.
inline std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

// Leaves a statement ready for its next use and lets go of its read lock.
class Use {
public:
    explicit Use(SQLite::Statement& statement) : statement_(statement) {}
    ~Use() { statement_.tryReset(); }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    SQLite::Statement* operator->() { return &statement_; }
    SQLite::Statement& operator*() { return statement_; }

private:
    SQLite::Statement& statement_;
};

}  // namespace vantrel::storage
