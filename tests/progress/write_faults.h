// Faults the progress tests put between the room and its database: a file-size limit, under
// which every write fails as on a full disk, and a database that is not connected.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "storage/game_db.h"
#include "storage/new_database.h"
#include "temp_folder.h"

namespace vantrel::progress {

// Writes past 1 KB fail while it lives (less than one journal page), as a full disk fails them.
class FileSizeLimit {
public:
    FileSizeLimit() {
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending us
        ::getrlimit(RLIMIT_FSIZE, &normal_);
        rlimit limited = normal_;
        limited.rlim_cur = 1024;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &normal_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit normal_{};
};

// A new game database in a private folder, reached the way the window reaches it: through a
// function that throws while disconnected.
class TestDatabase {
public:
    enum class Fault { None, FileSizeLimit, Disconnected };
    static constexpr const char* kDisconnected = "The game database is not connected.";

    TestDatabase() {
        storage::WriteNewGameDatabase(file_);
        db_ = std::make_unique<storage::GameDb>(file_);
    }

    storage::GameDb& Connection() {
        if (fault_ == Fault::Disconnected) throw std::runtime_error(kDisconnected);
        return *db_;
    }
    // The database itself, whatever the fault, for the test's own reads.
    storage::GameDb& Direct() { return *db_; }

    void Set(Fault fault) {
        fault_ = fault;
        limit_.reset();
        if (fault == Fault::FileSizeLimit) limit_.emplace();
    }

private:
    storage_test::TempFolder folder_;
    std::filesystem::path file_ = folder_ / "levels.db";
    std::unique_ptr<storage::GameDb> db_;
    Fault fault_ = Fault::None;
    std::optional<FileSizeLimit> limit_;
};

}  // namespace vantrel::progress
