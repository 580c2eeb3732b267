// The colour style chosen in the preferences window: worked by keyboard, in force while the
// dialog is still open, stored, and in force again at the next start before any window shows;
// a stored value the game cannot read follows the desktop.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDBusConnection>
#include <QLabel>
#include <QTest>

#include "ui/colour_style.h"
#include "ui/window/preferences_command.h"
#include "window_fixture.h"

namespace vantrel::testing {
namespace {

class ColourChoiceTest : public ::testing::Test, public WindowTest {
protected:
    ColourChoiceTest() : style(QDBusConnection(QString())) {  // no portal: the desktop is light
        dtm->colourStyle = &style;
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->AdvStringGrid()->setFocus();
    }

    // Opens the dialog by its key and runs `drive` on its colour list.
    void WithColourList(const std::function<void(QWidget*, QComboBox*)>& drive) {
        bool driven = false;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || dialog->objectName() != "PreferencesDialog") return;
            auto* list = dialog->findChild<QComboBox*>("cmbColourStyle");
            if (list == nullptr) {
                dialog->close();
                return;
            }
            QApplication::setActiveWindow(dialog);
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            drive(dialog, list);
            driven = true;
            dialog->close();
        });
        // Offscreen, no window manager gives the window back its activation after a dialog.
        QApplication::setActiveWindow(form.get());
        form->AdvStringGrid()->setFocus();
        QTest::keyClick(form->AdvStringGrid(), Qt::Key_Comma, Qt::ControlModifier);
        EXPECT_TRUE(driven) << "no colour list in the dialog";
    }

    ui::ColourStyle style;
};

TEST_F(ColourChoiceTest, TheDialogSetsTheStyleLiveAndItIsInForceAtTheNextStart) {
    const QColor lightWindow = QApplication::palette().color(QPalette::Window);
    WithColourList([&](QWidget* dialog, QComboBox* list) {
        EXPECT_EQ(list->currentIndex(), 0) << "follows the desktop at first";
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(list->itemText(0), "Follow the desktop");
        EXPECT_EQ(list->itemText(2), "Dark");
        EXPECT_EQ(list->accessibleName(), "Colour style");
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            if (label->buddy() == list) {
                EXPECT_GE(label->width(), label->sizeHint().width());
            }
        }
        EXPECT_GE(list->width(), list->sizeHint().width()) << "every item fits";
        // Its letter reaches it; Down picks the next item without opening it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        ASSERT_EQ(QApplication::focusWidget(), list);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(list->currentIndex(), 2);
        EXPECT_TRUE(style.IsDark()) << "in force with the dialog still open";
        EXPECT_NE(QApplication::palette().color(QPalette::Window), lightWindow);
    });
    EXPECT_EQ(dtm->FDConnectionLevels().ReadPreferences().at("ColourStyle"), "2");

    // Light again from the dialog.
    WithColourList([&](QWidget*, QComboBox* list) {
        EXPECT_EQ(list->currentIndex(), 2);
        list->setCurrentIndex(1);
        EXPECT_FALSE(style.IsDark());
        EXPECT_EQ(style.choice(), ui::ColourStyle::Choice::Light);
        list->setCurrentIndex(2);
    });

    // The next start: a style of its own, given the stored choice before the window is made.
    form->close();
    form.reset();
    dtm->colourStyle = nullptr;
    style.SetChoice(ui::ColourStyle::Choice::FollowDesktop);
    ASSERT_FALSE(style.IsDark());
    ui::ColourStyle next{QDBusConnection(QString())};
    progress::Preferences stored([this]() -> storage::GameDb& { return dtm->FDConnectionLevels(); });
    stored.Load();
    ui::ApplyColourChoice(next, stored);
    EXPECT_EQ(next.choice(), ui::ColourStyle::Choice::Dark);
    EXPECT_TRUE(next.IsDark());
}

TEST_F(ColourChoiceTest, AStoredValueTheGameCannotReadFollowsTheDesktop) {
    for (const char* bad : {"3", "-1", "x", "", "1.5", "2 "}) {
        SCOPED_TRACE(bad);
        ASSERT_EQ(dtm->FDConnectionLevels().StorePreference("ColourStyle", bad),
                  storage::WriteResult::Committed);
        progress::Preferences stored(
            [this]() -> storage::GameDb& { return dtm->FDConnectionLevels(); });
        stored.Load();
        style.SetChoice(ui::ColourStyle::Choice::Dark);
        ui::ApplyColourChoice(style, stored);
        EXPECT_EQ(style.choice(), ui::ColourStyle::Choice::FollowDesktop);
        EXPECT_FALSE(style.IsDark());
        // The dialog shows it as the default too.
        form->Choices().Load();
        WithColourList([](QWidget*, QComboBox* list) { EXPECT_EQ(list->currentIndex(), 0); });
    }
}

}  // namespace
}  // namespace vantrel::testing
