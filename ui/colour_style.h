// The game's colour style: follow the desktop (the default), light or dark. Applied live to the
// whole program through the application's palette; the board and its panels take their colours
// from the palette they paint with (board_colours.h). Light is the design's look, untouched.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QPalette>

namespace vantrel::ui {

class DesktopColourScheme;

class ColourStyle : public QObject {
    Q_OBJECT
public:
    enum class Choice { FollowDesktop, Light, Dark };

    // Follows the desktop through the settings portal on the session bus.
    explicit ColourStyle(QObject* parent = nullptr);
    // Follows the desktop through the portal on `bus`.
    explicit ColourStyle(const QDBusConnection& bus, QObject* parent = nullptr);
    // The application's palette goes back to the light one it had.
    ~ColourStyle() override;

    Choice choice() const { return choice_; }
    // Takes the choice and applies it at once to every window.
    void SetChoice(Choice choice);
    bool IsDark() const { return dark_; }

signals:
    // The style now shown changed between light and dark.
    void Applied(bool dark);

private:
    void Apply();

    Choice choice_ = Choice::FollowDesktop;
    DesktopColourScheme* desktop_ = nullptr;
    QPalette light_;  // the application's palette as it was before any dark style
    bool dark_ = false;
};

}  // namespace vantrel::ui
