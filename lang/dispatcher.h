// The one language state of the program: the active language index, 1..6, and the windows linked
// to it. Windows keep no language of their own; a switch re-translates every linked window.
#pragma once

#include <QObject>
#include <vector>

#include "lang/languages.h"

namespace vantrel::lang {

// What a window hands the dispatcher: something that applies its table for one language.
class LinkedWindow {
public:
    virtual ~LinkedWindow() = default;
    virtual void Translate(int language) = 0;
};

class Dispatcher : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~Dispatcher() override;

    // German is the design language, active until the settings restore another.
    int active() const { return active_; }
    // Re-translates every linked window. An index outside 1..6 or equal to the active one
    // changes nothing.
    void setActive(int index);

    // A window links itself while it is built and is translated into the active language at
    // once, so it is first shown in it. Unlink before the window goes.
    void Link(LinkedWindow* window);
    void Unlink(LinkedWindow* window);
    std::size_t linkedCount() const { return linked_.size(); }

signals:
    // After every linked window was translated.
    void languageChanged(int index);
    // Lets linked windows drop their pointer when the dispatcher goes first.
    void destroying();

private:
    int active_ = kGerman;
    std::vector<LinkedWindow*> linked_;
};

}  // namespace vantrel::lang
