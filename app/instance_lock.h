// One running game per folder: an exclusive lock on the folder itself, which the system drops
// when the process ends, however it ends. Taking it writes no file.
#pragma once

#include <filesystem>

namespace vantrel::app {

class InstanceLock {
public:
    explicit InstanceLock(const std::filesystem::path& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // False when another game holds the folder.
    bool acquired() const { return acquired_; }

private:
    int fd_ = -1;
    bool acquired_ = false;
};

}  // namespace vantrel::app
