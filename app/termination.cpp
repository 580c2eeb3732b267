// The signal handler only writes a byte to a socket pair; the event loop reads it and does the
// real work, where any Qt call is safe.
#include "termination.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>

namespace vantrel::app {

namespace {

int g_sockets[2] = {-1, -1};
volatile std::sig_atomic_t g_requested = 0;
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

void WakeEventLoop(int) {
    g_requested = 1;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_sockets[0], &byte, 1);
}

}  // namespace

void Termination::Install() {
    if (g_sockets[0] >= 0) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_sockets) != 0) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = WakeEventLoop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals) sigaction(signal, &action, nullptr);
}

bool Termination::Requested() { return g_requested != 0; }

int Termination::WakeDescriptor() { return g_sockets[1]; }

Termination::Termination(QObject* parent) : QObject(parent) {
    Install();
    if (g_sockets[1] < 0) return;
    notifier_ = new QSocketNotifier(g_sockets[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &Termination::OnSignal);
}

Termination::~Termination() {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    for (const int signal : kSignals) sigaction(signal, &action, nullptr);
    for (int& fd : g_sockets) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    g_requested = 0;
}

void Termination::OnSignal() {
    char byte = 0;
    while (::read(g_sockets[1], &byte, 1) > 0) {
    }
    if (window_ && window_->isVisible()) window_->close();
    // Leaves every loop, a modal box's as well as the main one.
    QCoreApplication::exit(0);
}

}  // namespace vantrel::app
