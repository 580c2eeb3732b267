// The desktop's colour preference, as the freedesktop settings portal gives it on the session
// bus (`org.freedesktop.appearance`, `color-scheme`: 1 prefers dark, 2 light, 0 none), and its
// changes as the portal announces them. With no portal the desktop prefers nothing.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>

class QDBusPendingCallWatcher;

namespace vantrel::ui {

class DesktopColourScheme : public QObject {
    Q_OBJECT
public:
    // Asks the portal on `bus` without waiting; Changed comes when it answers.
    explicit DesktopColourScheme(const QDBusConnection& bus, QObject* parent = nullptr);

    bool PrefersDark() const { return prefersDark_; }

signals:
    void Changed(bool prefersDark);

private slots:
    // The signal taken whole: a slot with a QDBusVariant parameter is not accepted by QtDBus 6.4.
    void SettingChanged(const QDBusMessage& signal);

private:
    void Answered(QDBusPendingCallWatcher* call);
    void Take(const QVariant& value);

    QDBusConnection bus_;
    bool prefersDark_ = false;
};

}  // namespace vantrel::ui
