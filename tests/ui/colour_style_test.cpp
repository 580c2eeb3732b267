// The colour style: the desktop's preference read from a settings portal of the test's own on a
// private bus (a dbus-daemon started here), followed live; the player's choice over it; and the
// board painted in the dark set while the light one stays the design's, pixel for pixel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <functional>

#include "ui/board_colours.h"
#include "ui/colour_style.h"
#include "window_fixture.h"

namespace vantrel::testing {
namespace {

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");

// The settings portal's part the game asks: Read, and the SettingChanged signal.
class FakePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    FakePortal(QDBusConnection bus, uint scheme, bool wrapTwice)
        : bus_(bus), scheme_(scheme), wrapTwice_(wrapTwice) {}
    int reads = 0;

    void Change(uint scheme) {
        scheme_ = scheme;
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kSettings, "SettingChanged");
        signal << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
               << QVariant::fromValue(QDBusVariant(scheme));
        bus_.send(signal);
    }

public slots:
    QDBusVariant Read(const QString& group, const QString& key) {
        ++reads;
        if (group != "org.freedesktop.appearance" || key != "color-scheme") {
            sendErrorReply("org.freedesktop.portal.Error.NotFound", "no such setting");
            return {};
        }
        // Portals before version 2 wrap the value in one more variant.
        const QVariant value = QVariant::fromValue(scheme_);
        return wrapTwice_ ? QDBusVariant(QVariant::fromValue(QDBusVariant(value)))
                          : QDBusVariant(value);
    }

private:
    QDBusConnection bus_;
    uint scheme_;
    bool wrapTwice_;
};

// Runs the event loop for `ms` milliseconds.
void Wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Spins the event loop until `done` or two seconds have passed.
bool SpinUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 2000) {
        QEventLoop().processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

class ColourStyleTest : public ::testing::Test {
protected:
    ColourStyleTest() {
        daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        EXPECT_TRUE(daemon.waitForStarted(5000));
        EXPECT_TRUE(daemon.waitForReadyRead(5000));
        address = QString::fromUtf8(daemon.readLine()).trimmed();
    }
    ~ColourStyleTest() override {
        if (portal) portalBus().unregisterService(kPortal);
        QDBusConnection::disconnectFromBus("portal");
        QDBusConnection::disconnectFromBus("game");
        daemon.kill();
        daemon.waitForFinished();
    }
    QDBusConnection portalBus() { return QDBusConnection::connectToBus(address, "portal"); }
    QDBusConnection gameBus() { return QDBusConnection::connectToBus(address, "game"); }
    void StartPortal(uint scheme, bool wrapTwice = true) {
        portal = std::make_unique<FakePortal>(portalBus(), scheme, wrapTwice);
        ASSERT_TRUE(portalBus().registerObject(kPath, portal.get(), QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(portalBus().registerService(kPortal));
    }
    static bool WindowIsDark() {
        return QApplication::palette().color(QPalette::Window).lightness() < 128;
    }

    QProcess daemon;
    QString address;
    std::unique_ptr<FakePortal> portal;
};

TEST_F(ColourStyleTest, FollowsThePortalsPreferenceAtStart) {
    const struct {
        const char* what;
        uint scheme;
        bool wrapTwice;
        bool dark;
    } cases[] = {{"prefers dark", 1, true, true},
                 {"prefers dark, a version 2 portal", 1, false, true},
                 {"prefers light", 2, true, false},
                 {"no preference", 0, true, false},
                 {"a value outside the three", 7, true, false}};
    const QPalette light = QApplication::palette();
    for (const auto& c : cases) {
        StartPortal(c.scheme, c.wrapTwice);
        {
            ui::ColourStyle style(gameBus());
            ASSERT_TRUE(SpinUntil([&] { return portal->reads == 1; })) << c.what;
            SpinUntil([&] { return style.IsDark() == c.dark; });
            EXPECT_EQ(style.IsDark(), c.dark) << c.what;
            EXPECT_EQ(WindowIsDark(), c.dark) << c.what;
            EXPECT_EQ(style.choice(), ui::ColourStyle::Choice::FollowDesktop);
        }
        EXPECT_EQ(QApplication::palette(), light) << c.what << ": the style ended, light again";
        portalBus().unregisterObject(kPath);
        portalBus().unregisterService(kPortal);
        portal.reset();
    }
}

TEST_F(ColourStyleTest, NoPortalOrNoBusIsLight) {
    const QPalette light = QApplication::palette();
    ui::ColourStyle onBus(gameBus());  // a bus with no portal on it
    ui::ColourStyle noBus{QDBusConnection(QString())};
    Wait(300);  // the bus's answer that no portal is there
    EXPECT_FALSE(onBus.IsDark());
    EXPECT_FALSE(noBus.IsDark());
    EXPECT_EQ(QApplication::palette(), light);
}

TEST_F(ColourStyleTest, ChangesLiveAndTheChoiceWinsOverTheDesktop) {
    StartPortal(0);
    const QPalette light = QApplication::palette();
    ui::ColourStyle style(gameBus());
    ASSERT_TRUE(SpinUntil([&] { return portal->reads == 1; }));
    int applied = 0;
    QObject::connect(&style, &ui::ColourStyle::Applied, [&] { ++applied; });

    portal->Change(1);
    EXPECT_TRUE(SpinUntil([&] { return style.IsDark(); })) << "the desktop turned dark";
    EXPECT_TRUE(WindowIsDark());
    portal->Change(2);
    EXPECT_TRUE(SpinUntil([&] { return !style.IsDark(); })) << "the desktop turned light";
    EXPECT_EQ(QApplication::palette(), light);
    EXPECT_EQ(applied, 2);

    style.SetChoice(ui::ColourStyle::Choice::Dark);
    EXPECT_TRUE(style.IsDark());
    portal->Change(2);  // the desktop's light does not override the player's dark
    Wait(200);
    EXPECT_TRUE(style.IsDark());
    style.SetChoice(ui::ColourStyle::Choice::Light);
    EXPECT_FALSE(style.IsDark());
    EXPECT_EQ(QApplication::palette(), light);
    portal->Change(1);  // nor the desktop's dark the player's light
    Wait(200);
    EXPECT_FALSE(style.IsDark());
    style.SetChoice(ui::ColourStyle::Choice::FollowDesktop);
    EXPECT_TRUE(SpinUntil([&] { return style.IsDark(); })) << "following the desktop again";
}

// The board, its frame and a candidate panel in the dark set; back in light, the window is the
// same picture as before it ever went dark.
TEST_F(ColourStyleTest, BoardInBothStyles) {
    WindowTest window;
    window.Load("Easy", 1);
    QWidget* board = window.form->findChild<QWidget*>("AdvStringGrid");
    ASSERT_NE(board, nullptr);
    Wait(50);  // the window takes the focus first
    const QImage before = window.form->grab().toImage();
    ui::ColourStyle style{QDBusConnection(QString())};

    style.SetChoice(ui::ColourStyle::Choice::Dark);
    Wait(50);  // the palette reaches the children
    const QImage dark = board->grab().toImage();
    const ui::BoardColours& colours = ui::BoardColours::Dark();
    const QRect corner = ui::BoardGrid::CellRect(1, 0);   // an empty cell of a light box
    const QRect edge = ui::BoardGrid::CellRect(3, 1);     // an empty cell of a blue box
    EXPECT_EQ(dark.pixelColor(corner.center()), colours.boxLight);
    EXPECT_EQ(dark.pixelColor(edge.center()), colours.boxBlue);
    EXPECT_EQ(dark.pixelColor(corner.topLeft()), colours.gridLine);
    EXPECT_EQ(dark.pixelColor(0, dark.height() / 2),
              board->hasFocus() ? colours.focus : colours.border);

    style.SetChoice(ui::ColourStyle::Choice::Light);
    Wait(50);
    EXPECT_EQ(window.form->grab().toImage(), before);
}

}  // namespace
}  // namespace vantrel::testing

#include "colour_style_test.moc"
