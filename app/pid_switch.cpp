// The wait uses a process file descriptor and poll, which sleeps until the process is gone; on
// a kernel without pidfd_open it falls back to asking every 100 ms.
#include "pid_switch.h"

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <thread>

namespace vantrel::app {

namespace {

bool IsSwitchCharacter(char ch) {
    return ch == '-' || ch == '/';
}

bool IsPidSwitch(const std::string& argument) {
    if (argument.size() < 4 || !IsSwitchCharacter(argument[0])) return false;
    const char* pid = "pid";
    for (int i = 0; i < 3; ++i) {
        if (std::tolower(static_cast<unsigned char>(argument[i + 1])) != pid[i]) return false;
    }
    return true;
}

std::optional<long> WholeNumber(const std::string& text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    long value = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9') return std::nullopt;
        value = value * 10 + (ch - '0');
    }
    if (value <= 0) return std::nullopt;
    return value;
}

}  // namespace

std::optional<long> PidFromArguments(const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (!IsPidSwitch(arguments[i])) continue;
        std::string value = arguments[i].substr(4);
        if (!value.empty() && value[0] == ':') value.erase(0, 1);
        if (arguments[i].size() == 4) {  // the switch alone: its value is the next argument
            const bool next = i + 1 < arguments.size();
            const bool nextIsSwitch =
                next && !arguments[i + 1].empty() && IsSwitchCharacter(arguments[i + 1][0]);
            value = next && !nextIsSwitch ? arguments[i + 1] : std::string();
        }
        return WholeNumber(value);  // only the first switch counts
    }
    return std::nullopt;
}

void WaitForProcess(long pid, int wake) {
    if (pid == ::getpid()) return;  // waiting for ourselves would never end
    pollfd wakeWatch{wake, POLLIN, 0};
#ifdef SYS_pidfd_open
    const int fd = static_cast<int>(syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
    if (fd >= 0) {
        pollfd watch[2] = {{fd, POLLIN, 0}, wakeWatch};
        while (poll(watch, wake >= 0 ? 2 : 1, -1) < 0 && errno == EINTR) {
        }
        close(fd);
        return;
    }
    if (errno != ENOSYS) return;  // no such process, or not ours to watch
#endif
    while (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) {
        if (wake >= 0 && poll(&wakeWatch, 1, 100) > 0) return;
        if (wake < 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

}  // namespace vantrel::app
