// libFuzzer entry for the `pid` switch: the input is a command line, its arguments split at zero
// bytes. A value found is a whole positive number that one of the arguments spells.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/pid_switch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size && arguments.size() <= 64; ++i) {
        if (data[i] == 0) {
            arguments.emplace_back();
        } else {
            arguments.back() += static_cast<char>(data[i]);
        }
    }
    const auto pid = vantrel::app::PidFromArguments(arguments);
    if (!pid) return 0;
    if (*pid <= 0 || *pid > 999999999) std::abort();
    const std::string digits = std::to_string(*pid);
    bool spelled = false;
    for (const std::string& argument : arguments) {
        spelled = spelled || argument.find(digits) != std::string::npos;
    }
    if (!spelled) std::abort();
    return 0;
}
