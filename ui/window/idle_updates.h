// Update handlers that run whenever the event loop is about to go idle, as actions expect: each
// only enables or disables its action, so running them often is cheap.
#pragma once

#include <QObject>
#include <functional>
#include <vector>

namespace vantrel::ui {

class IdleUpdates : public QObject {
    Q_OBJECT
public:
    explicit IdleUpdates(QObject* parent = nullptr);

    void Add(std::function<void()> handler) { handlers_.push_back(std::move(handler)); }
    // Runs every handler now; also what the idle hook calls.
    void RunAll();

private:
    std::vector<std::function<void()>> handlers_;
    bool running_ = false;
};

}  // namespace vantrel::ui
