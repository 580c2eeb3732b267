// Which window system the toolkit will try, and whether it can open a window there: X and
// Wayland servers that are missing, and a Wayland server of the test's own on a socket.
#include "app/display_check.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cstring>
#include <fstream>

namespace vantrel::app {
namespace {

namespace fs = std::filesystem;

// Each case gives the platforms `PlatformsTried` should return, in order. With nothing set only
// xcb is tried. A Wayland session or a set WAYLAND_DISPLAY puts wayland before xcb. A `-platform`
// option replaces the QT_QPA_PLATFORM list.
TEST(DisplayCheckTest, PlatformsTriedFollowOptionEnvironmentAndSession) {
    struct Case {
        const char* what;
        DisplaySetting setting;
        std::vector<std::string> tried;
    };
    DisplaySetting waylandSession;
    waylandSession.sessionType = "wayland";
    DisplaySetting waylandDisplay;
    waylandDisplay.waylandDisplay = "wayland-1";
    DisplaySetting environment;
    // The entries are split at ';'. The expected result turns "Wayland:nodecorations" into plain
    // "wayland", so each entry is lower-cased and loses its ':' arguments.
    environment.qpaPlatform = "Wayland:nodecorations;xcb";
    // The option case starts from the environment case, so it shows that the option wins over that
    // same QT_QPA_PLATFORM list.
    DisplaySetting option = environment;
    option.platformOption = "offscreen";
    DisplaySetting empty;
    // A list holding only a separator is expected to yield no platform at all, not the xcb
    // default.
    empty.qpaPlatform = ";";
    const std::vector<Case> cases = {
        {"nothing set", {}, {"xcb"}},
        {"a Wayland session", waylandSession, {"wayland", "xcb"}},
        {"WAYLAND_DISPLAY alone", waylandDisplay, {"wayland", "xcb"}},
        {"QT_QPA_PLATFORM list with arguments", environment, {"wayland", "xcb"}},
        {"-platform over the environment", option, {"offscreen"}},
        {"an empty list", empty, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(PlatformsTried(c.setting), c.tried) << c.what;
}

TEST(DisplayCheckTest, OptionsAreReadWithOneOrTwoDashes) {
    const DisplaySetting setting =
        DisplaySetting::Current({"-pid", "7", "--platform", "minimal", "-display", ":5"});
    EXPECT_EQ(setting.platformOption, "minimal");
    EXPECT_EQ(setting.displayOption, ":5");
}

// A listening socket in a runtime folder of the test's own stands for a Wayland server.
class WaylandServer {
public:
    // `listening_` is true only when both bind and listen succeed. The test asserts it before any
    // case relies on the socket.
    explicit WaylandServer(const fs::path& path) {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // `address` is zero-filled, and copying at most one byte less than its size keeps the path
        // terminated. A path that is too long is cut short rather than left unterminated.
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        listening_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                     ::listen(fd_, 4) == 0;
    }
    ~WaylandServer() { ::close(fd_); }
    bool listening() const { return listening_; }

private:
    int fd_ = -1;
    bool listening_ = false;
};

// An X display number that no server on this machine holds: no socket, no lock file.
std::string FreeXDisplay() {
    // Starts at display 99 and counts up until neither the socket file nor the lock file exists.
    // For example, if only /tmp/.X11-unix/X99 exists, it returns ":100".
    for (int number = 99;; ++number) {
        const std::string n = std::to_string(number);
        if (!fs::exists("/tmp/.X11-unix/X" + n) && !fs::exists("/tmp/.X" + n + "-lock")) {
            return ":" + n;
        }
    }
}

TEST(DisplayCheckTest, NoDisplayIsFoundWhereNoServerAnswers) {
    QTemporaryDir dir;
    const fs::path runtime = dir.path().toStdString();
    const fs::path plugins = runtime / "platforms";
    fs::create_directory(plugins);
    // The cases expect an empty file with the Wayland plugin's name to count as installed Wayland
    // support. The `noPlugins` folder has no such file.
    std::ofstream(plugins / "libqwayland-generic.so") << "";
    const fs::path noPlugins = runtime / "none";
    fs::create_directory(noPlugins);
    // Only "wayland-7" has a socket in `runtime`. Cases that name "wayland-8" point at a path
    // where nothing listens.
    WaylandServer server(runtime / "wayland-7");
    ASSERT_TRUE(server.listening());
    const std::string freeX = FreeXDisplay();

    struct Case {
        const char* what;
        std::string platform;  // QT_QPA_PLATFORM
        std::string display;
        std::optional<std::string> waylandDisplay;
        fs::path pluginFolder;
        std::string why;  // empty: a window can be opened
    };
    // The cases expect a relative WAYLAND_DISPLAY to be looked up in the runtime folder and an
    // absolute one to be used as it is. When both platforms fail, the reasons are joined with ";
    // ", Wayland first.
    const std::vector<Case> cases = {
        {"no DISPLAY", "", "", std::nullopt, plugins, "no X display is named (DISPLAY is not set)"},
        {"a DISPLAY with no server", "", freeX, std::nullopt, plugins,
         "the X display '" + freeX + "' cannot be reached"},
        {"offscreen needs no server", "offscreen", "", std::nullopt, plugins, ""},
        {"Wayland answers though X does not", "", freeX, "wayland-7", plugins, ""},
        {"Wayland by absolute path", "wayland", "", (runtime / "wayland-7").string(), plugins, ""},
        {"Wayland asked for, no server", "wayland", "", "wayland-8", plugins,
         "the Wayland display 'wayland-8' cannot be reached"},
        {"Wayland server, toolkit support missing", "wayland", "", "wayland-7", noPlugins,
         "the toolkit's Wayland support is not installed"},
        {"both tried, neither answers", "", freeX, "wayland-8", plugins,
         "the Wayland display 'wayland-8' cannot be reached; the X display '" + freeX +
             "' cannot be reached"},
    };
    for (const Case& c : cases) {
        DisplaySetting setting;
        setting.qpaPlatform = c.platform;
        setting.display = c.display;
        setting.waylandDisplay = c.waylandDisplay;
        // Every case uses the test's own runtime folder, so the only server that can answer is the
        // socket made above.
        setting.runtimeDir = runtime.string();
        setting.pluginFolders = {c.pluginFolder};
        // A missing reason becomes "", which matches the cases whose `why` says a window can be
        // opened.
        EXPECT_EQ(WhyNoDisplay(setting).value_or(""), c.why) << c.what;
    }
}

}  // namespace
}  // namespace vantrel::app
