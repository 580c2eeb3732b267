// Hooked on the dispatcher's aboutToBlock. A handler that changes nothing posts nothing, so the
// loop really goes to sleep; the guard stops a handler's own signals from re-entering.
#include "ui/window/idle_updates.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

namespace vantrel::ui {

IdleUpdates::IdleUpdates(QObject* parent) : QObject(parent) {
    if (auto* dispatcher =
            QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread())) {
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &IdleUpdates::RunAll);
    }
}

void IdleUpdates::RunAll() {
    if (running_) return;
    running_ = true;
    for (const auto& handler : handlers_) handler();
    running_ = false;
}

}  // namespace vantrel::ui
