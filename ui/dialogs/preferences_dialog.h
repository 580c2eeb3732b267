// PreferencesDialog: the player's choices in a small modal window, one row each, laid out by Qt
// layouts so that every language fits. Each change takes effect at once through its row's
// handler; the dialog keeps nothing itself. A choice is on or off (a check box) or one of a few
// (a labelled list).
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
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

// A choice of one among a few, shown as a list box after its caption.
struct PreferenceList {
    QString name;  // object name of its list box
    QString text;  // its caption, "&" before its key letter, which moves to the list
    QStringList items;
    int current = 0;
    std::function<void(int)> changed;  // the index chosen
};

class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    // `closeText` captions the one button, which Enter and Escape also press. Check boxes are
    // and list boxes are named for screen readers after their captions; the first holds the
    // focus. The lists stand below the check boxes.
    PreferencesDialog(QWidget* parent, const QString& title, const QString& closeText,
                      const std::vector<PreferenceCheck>& checks,
                      const std::vector<PreferenceList>& lists = {});
};

}  // namespace vantrel::ui
