// xwatch: times a program's windows by the X server's own events, so the measurement costs the
// program nothing. It listens on the root window before it starts the program, then timestamps
// each top-level map and unmap and each window's first damage (its first paint) as they arrive.
// With --keys it also sends keys through XTest and times each one to the damage of a cell,
// --pause milliseconds apart. With --idle it then leaves the program alone for that many seconds
// (after sending --idle-key, if given) and counts its context switches over all its threads.
//
//   xwatch [--dialog TITLE] --main TITLE [--keys N --cell X,Y --key A --key B --pause MS]
//          [--idle SECONDS [--idle-key KEY]] -- PROGRAM ARGS...
//
// Prints "name value" lines in milliseconds (kB for memory, switches per second when idle), then
// ends the program with SIGTERM.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <dirent.h>
#include <map>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
Clock::time_point g_start;

double Ms(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(t - g_start).count();
}

struct Options {
    std::string dialog;
    std::string main;
    int keys = 0;
    int cellX = 0, cellY = 0;  // a point inside the cell, relative to the window
    std::vector<std::string> keyNames;
    int pauseMs = 30;
    int idleSeconds = 0;
    std::string idleKey;
    std::vector<char*> command;
};

Options Parse(int argc, char** argv) {
    Options o;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : "";
        if (arg == "--dialog") o.dialog = value, ++i;
        else if (arg == "--main") o.main = value, ++i;
        else if (arg == "--keys") o.keys = std::atoi(value), ++i;
        else if (arg == "--cell") std::sscanf(value, "%d,%d", &o.cellX, &o.cellY), ++i;
        else if (arg == "--key") o.keyNames.emplace_back(value), ++i;
        else if (arg == "--pause") o.pauseMs = std::atoi(value), ++i;
        else if (arg == "--idle") o.idleSeconds = std::atoi(value), ++i;
        else if (arg == "--idle-key") o.idleKey = value, ++i;
    }
    for (++i; i < argc; ++i) o.command.push_back(argv[i]);
    o.command.push_back(nullptr);
    if (o.main.empty() || o.command.size() < 2) {
        std::fprintf(stderr, "usage: xwatch [--dialog T] --main T [--keys N --cell X,Y --key K...] -- PROGRAM...\n");
        std::exit(2);
    }
    return o;
}

std::string Title(Display* display, Window window) {
    Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success && data) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(display, window, &name) && name) {
            title = name;
            XFree(name);
        }
    }
    return title;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return !prefix.empty() && text.compare(0, prefix.size(), prefix) == 0;
}

// A "Field: value kB" line of a file under /proc/PID, such as "status" or "smaps_rollup".
long ProcKb(pid_t pid, const char* file, const char* field) {
    std::ifstream lines("/proc/" + std::to_string(pid) + "/" + file);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field) + 1);
    }
    return -1;
}

// Context switches, voluntary and not, of each thread of a process, by thread id.
std::map<long, long> Switches(pid_t pid) {
    std::map<long, long> switches;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir) return switches;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        std::ifstream status(tasks + "/" + entry->d_name + "/status");
        std::string line;
        long sum = 0;
        while (std::getline(status, line)) {
            const auto colon = line.find(':');
            if (colon != std::string::npos && line.compare(0, colon, "voluntary_ctxt_switches") == 0)
                sum += std::atol(line.c_str() + colon + 1);
            if (colon != std::string::npos &&
                line.compare(0, colon, "nonvoluntary_ctxt_switches") == 0)
                sum += std::atol(line.c_str() + colon + 1);
        }
        switches[std::atol(entry->d_name)] = sum;
    }
    closedir(dir);
    return switches;
}

// A window partly off the screen cannot be read whole (BadMatch); that sample is skipped rather
// than ending the watcher and leaving the program behind.
int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

class Watch {
public:
    explicit Watch(const Options& options) : o_(options) {
        XSetErrorHandler(IgnoreXError);
        display_ = XOpenDisplay(nullptr);
        if (!display_) {
            std::fprintf(stderr, "xwatch: no X display\n");
            std::exit(2);
        }
        int error;
        if (!XDamageQueryExtension(display_, &damageEvent_, &error)) {
            std::fprintf(stderr, "xwatch: no DAMAGE extension\n");
            std::exit(2);
        }
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        XSync(display_, False);
    }

    int Run() {
        g_start = Clock::now();
        child_ = fork();
        if (child_ == 0) {
            execvp(o_.command[0], o_.command.data());
            _exit(127);
        }
        if (!WaitUntil([&] { return mainPainted_ > 0; }, 120000)) return Fail("no main window paint");
        const double dialogPart = o_.dialog.empty() ? 0 : dialogMapped_;
        const double windowPart = mainPainted_ - (o_.dialog.empty() ? 0 : dialogUnmapped_);
        std::printf("dialog_mapped %.1f\n", dialogMapped_);
        std::printf("dialog_unmapped %.1f\n", dialogUnmapped_);
        std::printf("main_mapped %.1f\n", mainMapped_);
        std::printf("main_first_paint %.1f\n", mainPainted_);
        std::printf("dialog_to_main_mapped %.1f\n", mainMapped_ - dialogUnmapped_);
        std::printf("own_work_to_map %.1f\n", dialogPart + mainMapped_ - (o_.dialog.empty() ? 0 : dialogUnmapped_));
        std::printf("own_work_to_paint %.1f\n", dialogPart + windowPart);
        WaitUntil([] { return false; }, 500);
        std::printf("rss_kb %ld\n", ProcKb(child_, "status", "VmRSS:"));
        std::printf("hwm_kb %ld\n", ProcKb(child_, "status", "VmHWM:"));
        std::printf("pss_kb %ld\n", ProcKb(child_, "smaps_rollup", "Pss:"));
        if (o_.keys > 0) Keys();
        if (o_.idleSeconds > 0) Idle();
        kill(child_, SIGTERM);
        int status = 0;
        waitpid(child_, &status, 0);
        return 0;
    }

private:
    // Handles events until done() or the time is up; false on time-out.
    template <class Done>
    bool WaitUntil(Done done, int timeoutMs) {
        const auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!done()) {
            while (XPending(display_)) Handle();
            if (done()) break;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0) return false;
            pollfd fd{ConnectionNumber(display_), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(std::min<long long>(left, 50)));
            if (XPending(display_) == 0 && fd.revents) XSync(display_, False);
        }
        return true;
    }

    void Handle() {
        XEvent event;
        XNextEvent(display_, &event);
        const double now = Ms(Clock::now());
        if (event.type == MapNotify) {
            const Window w = event.xmap.window;
            const std::string title = Title(display_, w);
            if (!o_.dialog.empty() && dialog_ == 0 && StartsWith(title, o_.dialog)) {
                dialog_ = w;
                dialogMapped_ = now;
            } else if (main_ == 0 && StartsWith(title, o_.main)) {
                main_ = w;
                mainMapped_ = now;
                XDamageCreate(display_, w, XDamageReportRawRectangles);
                mapSample_ = Sample();
            }
        } else if (event.type == UnmapNotify) {
            if (event.xunmap.window == dialog_ && dialogUnmapped_ == 0) dialogUnmapped_ = now;
        } else if (event.type == damageEvent_ + XDamageNotify) {
            const auto* d = reinterpret_cast<XDamageNotifyEvent*>(&event);
            if (d->drawable != main_) return;
            // Mapping itself raises a damage while the window still shows what lay beneath;
            // the first paint is the first damage after which its pixels differ from those.
            // Its time is the server's stamp relative to that first damage's stamp, so the time
            // this watcher spends reading pixels never adds to the figure.
            if (firstDamageStamp_ == 0) firstDamageStamp_ = d->timestamp;
            if (mainPainted_ == 0 && Sample() != mapSample_) {
                mainPainted_ = mainMapped_ + static_cast<double>(d->timestamp - firstDamageStamp_);
            }
            if (Contains(d->area, o_.cellX, o_.cellY)) {
                cellDamageAt_ = now;
                ++cellDamageCount_;
            }
        }
    }

    void Keys() {
        XSetInputFocus(display_, main_, RevertToParent, CurrentTime);
        int x = 0, y = 0;
        Window child;
        XTranslateCoordinates(display_, main_, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
        XTestFakeMotionEvent(display_, -1, x + o_.cellX, y + o_.cellY, CurrentTime);
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        XFlush(display_);
        WaitUntil([] { return false; }, 300);
        std::vector<double> times;
        for (int i = 0; i < o_.keys; ++i) {
            const std::string& name = o_.keyNames[static_cast<std::size_t>(i) % o_.keyNames.size()];
            const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(name.c_str()));
            WaitUntil([] { return false; }, o_.pauseMs);  // let earlier paints settle
            const int before = cellDamageCount_;
            const double sent = Ms(Clock::now());
            XTestFakeKeyEvent(display_, code, True, CurrentTime);
            XTestFakeKeyEvent(display_, code, False, CurrentTime);
            XFlush(display_);
            if (WaitUntil([&] { return cellDamageCount_ > before; }, 2000)) {
                times.push_back(cellDamageAt_ - sent);
            }
        }
        std::sort(times.begin(), times.end());
        if (times.empty()) {
            std::printf("key_to_repaint_median none\n");
            return;
        }
        std::printf("key_to_repaint_median %.2f\n", times[times.size() / 2]);
        std::printf("key_to_repaint_min %.2f\n", times.front());
        std::printf("key_to_repaint_max %.2f\n", times.back());
        std::printf("key_to_repaint_count %zu\n", times.size());
    }

    // Switches over the idle time: a thread that ended meanwhile is not counted, one that was
    // born is counted whole. The threads alive at the end are reported too.
    void Idle() {
        if (!o_.idleKey.empty()) {
            XSetInputFocus(display_, main_, RevertToParent, CurrentTime);
            const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(o_.idleKey.c_str()));
            XTestFakeKeyEvent(display_, code, True, CurrentTime);
            XTestFakeKeyEvent(display_, code, False, CurrentTime);
            XFlush(display_);
            WaitUntil([] { return false; }, 1000);
        }
        const auto before = Switches(child_);
        WaitUntil([] { return false; }, o_.idleSeconds * 1000);
        const auto after = Switches(child_);
        long total = 0;
        for (const auto& [thread, count] : after) {
            const auto earlier = before.find(thread);
            total += count - (earlier == before.end() ? 0 : earlier->second);
        }
        std::printf("idle_switches_per_s %.2f\n", static_cast<double>(total) / o_.idleSeconds);
        std::printf("idle_threads %zu\n", after.size());
    }

    // A coarse sample of the window's pixels: three rows across it, cheap enough to read at
    // every damage.
    std::vector<unsigned long> Sample() {
        XWindowAttributes attributes;
        XGetWindowAttributes(display_, main_, &attributes);
        std::vector<unsigned long> pixels;
        for (const int y : {attributes.height / 10, attributes.height / 2,
                            attributes.height * 9 / 10}) {
            XImage* image =
                XGetImage(display_, main_, 0, y, attributes.width, 1, AllPlanes, ZPixmap);
            if (!image) continue;
            for (int x = 0; x < attributes.width; x += 2) pixels.push_back(XGetPixel(image, x, 0));
            XDestroyImage(image);
        }
        return pixels;
    }

    static bool Contains(const XRectangle& area, int x, int y) {
        return area.x <= x && x < area.x + area.width && area.y <= y && y < area.y + area.height;
    }

    int Fail(const char* what) {
        std::fprintf(stderr, "xwatch: %s\n", what);
        if (child_ > 0) {
            kill(child_, SIGTERM);
            waitpid(child_, nullptr, 0);
        }
        return 1;
    }

    const Options& o_;
    Display* display_ = nullptr;
    int damageEvent_ = 0;
    pid_t child_ = -1;
    Window dialog_ = 0, main_ = 0;
    double dialogMapped_ = 0, dialogUnmapped_ = 0, mainMapped_ = 0, mainPainted_ = 0;
    Time firstDamageStamp_ = 0;  // server milliseconds
    std::vector<unsigned long> mapSample_;
    double cellDamageAt_ = 0;
    int cellDamageCount_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const Options options = Parse(argc, argv);
    return Watch(options).Run();
}
