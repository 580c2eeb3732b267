// Whether the toolkit will find a window system for the game's window, decided before the
// application object is made: finding none, the toolkit ends the program on the spot (an abort),
// so a start without a display is told here, before any file is touched.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct xcb_connection_t;

namespace vantrel::app {

// The check's own X connection, kept open until the toolkit has made its own: when the last
// client leaves, a bare X server (no desktop, as under Xvfb) resets, and a connection made just
// then is refused.
class HeldDisplay {
public:
    void Hold(xcb_connection_t* connection);
    void Release() { connection_.reset(); }

private:
    struct Disconnect {
        void operator()(xcb_connection_t* connection) const;
    };
    std::unique_ptr<xcb_connection_t, Disconnect> connection_;
};

// What the toolkit's choice of window system depends on: its options, the environment, and the
// platform plugins installed.
struct DisplaySetting {
    std::string platformOption;                        // -platform
    std::string displayOption;                         // -display, for X
    std::string qpaPlatform;                           // QT_QPA_PLATFORM
    std::string display;                               // DISPLAY
    std::optional<std::string> waylandDisplay;         // WAYLAND_DISPLAY
    std::string waylandSocket;                         // WAYLAND_SOCKET, a descriptor handed over
    std::string sessionType;                           // XDG_SESSION_TYPE
    std::string runtimeDir;                            // XDG_RUNTIME_DIR
    std::vector<std::filesystem::path> pluginFolders;  // where platform plugins are looked for

    static DisplaySetting Current(const std::vector<std::string>& arguments);
};

// The window systems the toolkit tries, in its order: the one asked for by option or
// environment (a ';'-separated list, arguments after ':' dropped), or else Wayland when the
// session or WAYLAND_DISPLAY names it, then X.
std::vector<std::string> PlatformsTried(const DisplaySetting& setting);

// Nothing when one of the platforms tried can open a window; otherwise why none can, for the
// player. X and Wayland are asked by connecting to their server; any other platform (offscreen,
// a frame buffer, VNC) is the toolkit's own and taken as usable.
// With `held`, an X server that answered keeps the check's connection there.
std::optional<std::string> WhyNoDisplay(const DisplaySetting& setting,
                                        HeldDisplay* held = nullptr);

}  // namespace vantrel::app
