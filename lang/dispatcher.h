// The one language state of the program: the active language index, 1..6. Windows keep none of
// their own; they follow the dispatcher.
#pragma once

#include <QObject>

#include "lang/languages.h"

namespace vantrel::lang {

class Dispatcher : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // German is the design language, active until the settings restore another.
    int active() const { return active_; }
    // An index outside 1..6 changes nothing.
    void setActive(int index);

signals:
    void languageChanged(int index);

private:
    int active_ = kGerman;
};

}  // namespace vantrel::lang
