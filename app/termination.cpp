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

void WakeEventLoop(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_sockets[0], &byte, 1);
}

}  // namespace

Termination::Termination(QObject* parent) : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_sockets) != 0) return;
    notifier_ = new QSocketNotifier(g_sockets[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &Termination::OnSignal);
    struct sigaction action {};
    action.sa_handler = WakeEventLoop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

Termination::~Termination() {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
    for (int& fd : g_sockets) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

void Termination::OnSignal() {
    char byte = 0;
    [[maybe_unused]] const auto read = ::read(g_sockets[1], &byte, 1);
    requested_ = true;
    if (window_ && window_->isVisible()) window_->close();
    // Leaves every loop, a modal box's as well as the main one.
    QCoreApplication::exit(0);
}

}  // namespace vantrel::app
