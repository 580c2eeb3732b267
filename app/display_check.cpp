// The choice follows the toolkit's own (Qt 6.4 as Debian builds it): an explicit platform wins,
// else Wayland first in a Wayland session, then X. A server that does not answer, refuses the
// connection or its authorization counts as no display, as it does for the toolkit.
#include "app/display_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QLibraryInfo>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace vantrel::app {

namespace fs = std::filesystem;

namespace {

// An unset variable and an empty one both give "", so callers cannot tell them apart; Current asks
// getenv itself for WAYLAND_DISPLAY, where that difference matters.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Empty parts are kept: "a::b" gives {"a", "", "b"} and "" gives {""}, so each caller skips empty
// entries itself.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// -display wins over DISPLAY. xcb_connect returns a connection object even when it fails, so a
// failed one is still disconnected; with `held`, a working connection passes to it and stays open
// until Release or its destruction.
std::optional<std::string> WhyNoX(const DisplaySetting& setting, HeldDisplay* held) {
    const std::string name =
        !setting.displayOption.empty() ? setting.displayOption : setting.display;
    if (name.empty()) return "no X display is named (DISPLAY is not set)";
    xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return "the X display '" + name + "' cannot be reached";
    }
    if (held != nullptr) {
        held->Hold(connection);
    } else {
        xcb_disconnect(connection);
    }
    return std::nullopt;
}

bool WaylandPluginInstalled(const DisplaySetting& setting) {
    for (const fs::path& folder : setting.pluginFolders) {
        std::error_code ec;
        // A folder that is missing or cannot be read sets ec and is skipped; a file whose name
        // starts with libqwayland, in any folder, counts as the plugin.
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (it->path().filename().string().starts_with("libqwayland")) return true;
        }
    }
    return false;
}

std::optional<std::string> WhyNoWaylandSupport(const DisplaySetting& setting) {
    if (WaylandPluginInstalled(setting)) return std::nullopt;
    return "the toolkit's Wayland support is not installed";
}

// Where the Wayland library would connect: a socket path, as libwayland-client resolves it.
bool WaylandAnswers(const fs::path& socketPath) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = socketPath.string();
    // sun_path needs room for the terminating null as well, so a path of its full size or longer
    // is taken as a display that does not answer.
    if (path.size() >= sizeof(address.sun_path)) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // Only a listening server accepts the connection; the socket is closed at once and nothing is
    // sent.
    const bool answered =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return answered;
}

std::optional<std::string> WhyNoWayland(const DisplaySetting& setting) {
    // WAYLAND_SOCKET names a descriptor already handed over, so there is no socket path to try and
    // only the plugin is looked for.
    if (!setting.waylandSocket.empty()) return WhyNoWaylandSupport(setting);  // taken as it is
    const std::string name = setting.waylandDisplay.value_or("wayland-0");
    fs::path socketPath = name;
    // A relative name lies in XDG_RUNTIME_DIR: "wayland-1" with "/run/user/1000" gives
    // "/run/user/1000/wayland-1"; an absolute name is used as it is.
    if (!socketPath.is_absolute()) {
        if (setting.runtimeDir.empty()) {
            return "no Wayland display can be found (XDG_RUNTIME_DIR is not set)";
        }
        socketPath = fs::path(setting.runtimeDir) / name;
    }
    if (!WaylandAnswers(socketPath)) return "the Wayland display '" + name + "' cannot be reached";
    return WhyNoWaylandSupport(setting);
}

}  // namespace

DisplaySetting DisplaySetting::Current(const std::vector<std::string>& arguments) {
    DisplaySetting setting;
    // Options are read as pairs, so a last "-platform" with no value is ignored; "--platform"
    // counts as "-platform", and a later pair overrides an earlier one.
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        std::string option = arguments[i];
        if (option.starts_with("--")) option.erase(0, 1);
        if (option == "-platform") setting.platformOption = arguments[i + 1];
        if (option == "-display") setting.displayOption = arguments[i + 1];
    }
    setting.qpaPlatform = Environment("QT_QPA_PLATFORM");
    setting.display = Environment("DISPLAY");
    if (std::getenv("WAYLAND_DISPLAY") != nullptr) {
        setting.waylandDisplay = Environment("WAYLAND_DISPLAY");
    }
    setting.waylandSocket = Environment("WAYLAND_SOCKET");
    setting.sessionType = Environment("XDG_SESSION_TYPE");
    setting.runtimeDir = Environment("XDG_RUNTIME_DIR");
    // Plugin folders go in search order: QT_QPA_PLATFORM_PLUGIN_PATH itself, the platforms folder
    // of each QT_PLUGIN_PATH entry, then the toolkit's installed plugin folder.
    if (const std::string own = Environment("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.empty()) {
        setting.pluginFolders.emplace_back(own);
    }
    for (const std::string& folder : Split(Environment("QT_PLUGIN_PATH"), ':')) {
        if (!folder.empty()) setting.pluginFolders.push_back(fs::path(folder) / "platforms");
    }
    setting.pluginFolders.push_back(
        fs::path(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString()) / "platforms");
    return setting;
}

std::vector<std::string> PlatformsTried(const DisplaySetting& setting) {
    const std::string asked =
        !setting.platformOption.empty() ? setting.platformOption : setting.qpaPlatform;
    if (asked.empty()) {
        std::vector<std::string> tried;
        // WAYLAND_DISPLAY set even to an empty value counts, since only its presence is tested.
        if (setting.waylandDisplay || setting.sessionType == "wayland") tried.push_back("wayland");
        tried.push_back("xcb");
        return tried;
    }
    std::vector<std::string> tried;
    for (const std::string& entry : Split(asked, ';')) {
        // Each entry loses its arguments and its case: "Wayland:foo;xcb" gives {"wayland", "xcb"}.
        std::string name = entry.substr(0, entry.find(':'));
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (!name.empty()) tried.push_back(name);
    }
    return tried;
}

// Resetting disconnects any connection held before.
void HeldDisplay::Hold(xcb_connection_t* connection) {
    connection_.reset(connection);
}

void HeldDisplay::Disconnect::operator()(xcb_connection_t* connection) const {
    xcb_disconnect(connection);
}

// Platforms are asked in order and the first without a fault ends the search; one that is neither
// xcb nor wayland-prefixed has no fault. Otherwise reasons are joined with "; ", e.g. no Wayland
// socket and no DISPLAY give both messages in turn.
std::optional<std::string> WhyNoDisplay(const DisplaySetting& setting, HeldDisplay* held) {
    std::string why;
    for (const std::string& platform : PlatformsTried(setting)) {
        std::optional<std::string> fault;
        if (platform == "xcb") {
            fault = WhyNoX(setting, held);
        } else if (platform.starts_with("wayland")) {
            fault = WhyNoWayland(setting);
        }
        if (!fault) return std::nullopt;
        why += (why.empty() ? "" : "; ") + *fault;
    }
    // why stays empty only when no platform was tried, as with QT_QPA_PLATFORM=";" whose entries
    // are all empty.
    if (why.empty()) return "no window system is named (QT_QPA_PLATFORM is empty)";
    return why;
}

}  // namespace vantrel::app
