// PreferencesDialog: the player's choices in a small modal window, one row each, laid out by Qt
// layouts so that every language fits. Each change takes effect at once through its row's
// handler; the dialog keeps nothing itself. Another kind of choice (a list, a number) becomes
// another kind of row here.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

namespace vantrel::ui {

// A choice that is on or off, shown as a check box.
struct PreferenceCheck {
    QString name;  // object name of its check box
    QString text;  // its caption, "&" before its key letter
    bool checked = false;
    std::function<void(bool)> changed;
};

class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    // `closeText` captions the one button, which Enter and Escape also press. Check boxes are
    // named for screen readers after their captions; the first holds the focus.
    PreferencesDialog(QWidget* parent, const QString& title, const QString& closeText,
                      const std::vector<PreferenceCheck>& checks);
};

}  // namespace vantrel::ui
