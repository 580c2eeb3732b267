// The portal's Read answers a variant that older portals wrap once more in a variant; both are
// taken. A portal that is missing, or answers with an error, leaves the preference at none.
#include "ui/desktop_colour_scheme.h"

#include <QDBusVariant>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace vantrel::ui {

namespace {

// The portal's service, object path and interface, and the one setting that is read: the
// appearance group's color-scheme key.
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");
// Only this value means dark. Any other value, or an answer that is no number, counts as not dark.
constexpr uint kPrefersDark = 1;

}  // namespace

DesktopColourScheme::DesktopColourScheme(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), bus_(bus) {
    // With no connected bus nothing is subscribed or asked, so prefersDark_ stays false and
    // Changed never fires.
    if (!bus_.isConnected()) return;
    // Subscribes before the Read is sent, so a change announced while the answer is pending still
    // arrives.
    bus_.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                 SLOT(SettingChanged(QDBusMessage)));
    QDBusMessage read = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                       QStringLiteral("Read"));
    read << kGroup << kKey;
    // The watcher is a child of this object, and Answered schedules its deletion once the reply
    // arrives.
    auto* call = new QDBusPendingCallWatcher(bus_.asyncCall(read), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, &DesktopColourScheme::Answered);
}

void DesktopColourScheme::Answered(QDBusPendingCallWatcher* call) {
    call->deleteLater();
    const QDBusPendingReply<QDBusVariant> reply = *call;
    // An error reply leaves the preference as it was.
    if (reply.isError()) return;
    Take(reply.value().variant());
}

void DesktopColourScheme::SettingChanged(const QDBusMessage& signal) {
    // SettingChanged carries group, key and value. Any other setting, or a different argument
    // count, is ignored.
    const QList<QVariant> arguments = signal.arguments();
    if (arguments.size() == 3 && arguments[0].toString() == kGroup &&
        arguments[1].toString() == kKey) {
        Take(arguments[2]);
    }
}

void DesktopColourScheme::Take(const QVariant& value) {
    QVariant inner = value;
    // Unwraps as many QDBusVariant layers as are present, so a value wrapped twice is unwrapped
    // twice.
    while (inner.canConvert<QDBusVariant>() && inner.userType() == qMetaTypeId<QDBusVariant>()) {
        inner = qvariant_cast<QDBusVariant>(inner).variant();
    }
    bool ok = false;
    const uint scheme = inner.toUInt(&ok);
    const bool dark = ok && scheme == kPrefersDark;
    // Emits only on a real change. Because the start value is false, a first answer of 0 or 2
    // emits nothing, while 1 emits Changed(true).
    if (dark == prefersDark_) return;
    prefersDark_ = dark;
    emit Changed(dark);
}

}  // namespace vantrel::ui
