// The `pid` switch in all its spellings, and the wait on a process.
#include "app/pid_switch.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <future>

namespace vantrel::app {
namespace {

TEST(PidSwitch, Spellings) {
    const struct {
        std::vector<std::string> arguments;
        std::optional<long> pid;
    } cases[] = {
        {{"-pid", "4711"}, 4711},
        {{"/PID:4711"}, 4711},
        {{"-pid4711"}, 4711},
        {{"/pid", "4711"}, 4711},
        {{"-PiD:4711", "-pid", "99"}, 4711},
        {{"x", "-pid", "/x"}, std::nullopt},  // a switch is no value
        {{"-pid", "-5"}, std::nullopt},
        {{"-pid"}, std::nullopt},  // no value: ignored
        {{"-pid:"}, std::nullopt},
        {{"-pidabc"}, std::nullopt},  // not a whole number: ignored
        {{"-pid", "12x"}, std::nullopt},
        {{"-pid:0"}, std::nullopt},
        {{"-pidx", "-pid", "7"}, std::nullopt},  // only the first switch counts
        {{"pid", "4711"}, std::nullopt},
        {{"-pi", "4711"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& tc : cases) {
        std::string shown;
        for (const auto& a : tc.arguments) shown += a + " ";
        EXPECT_EQ(PidFromArguments(tc.arguments), tc.pid) << shown;
    }
}

TEST(PidSwitch, WaitEndsWhenTheProcessEnds) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        usleep(300 * 1000);
        _exit(0);
    }
    WaitForProcess(child);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, WNOHANG), child);  // it had ended when the wait returned
}

TEST(PidSwitch, NoSuchProcessIsNoWait) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);  // gone for good
    auto wait = std::async(std::launch::async, [child] { WaitForProcess(child); });
    EXPECT_EQ(wait.wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

}  // namespace
}  // namespace vantrel::app
