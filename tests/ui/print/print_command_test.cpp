// The print command on the main window: Ctrl+P and a small button in the free place of the
// command row, its tooltip in the active language, and the print choices it opens.
#include <QToolButton>
#include <gtest/gtest.h>

#include "ui/print/print_dialog.h"
#include "window_fixture.h"

namespace vantrel::testing {
namespace {

class PrintCommandTest : public ::testing::Test, public WindowTest {
protected:
    PrintCommandTest() { Load("Difficult", 12); }
    QToolButton* Button() { return form->findChild<QToolButton*>("sbPrint"); }
};

TEST_F(PrintCommandTest, ButtonSitsInTheCommandRowOverlappingNothing) {
    QToolButton* button = Button();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->geometry(), QRect(650, 155, 24, 24));
    EXPECT_EQ(button->defaultAction(), form->ActionPrint);
    EXPECT_EQ(button->focusPolicy(), Qt::TabFocus);  // a click leaves the focus on the board
    EXPECT_TRUE(button->autoRaise());
    EXPECT_FALSE(button->icon().isNull());
    EXPECT_TRUE(QRect(557, 50, 196, 199).contains(button->geometry()));  // the upper frame
    for (QWidget* other : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool bevel = QByteArray(other->metaObject()->className()) == "QFrame";
        if (other == button || bevel || !other->isVisible()) continue;
        EXPECT_FALSE(other->geometry().intersects(button->geometry()))
            << other->objectName().toStdString();
    }
    EXPECT_EQ(form->ActionPrint->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_EQ(form->ActionPrint->objectName(), "ActionPrint");
}

TEST_F(PrintCommandTest, TooltipFollowsTheLanguage) {
    const struct {
        int language;
        const char* hint;
    } cases[] = {{2, "print puzzles"}, {1, "R\u00e4tsel drucken"}, {4, "imprimer des puzzles"}};
    for (const auto& c : cases) {
        form->ActLanguageExecute(c.language);
        EXPECT_EQ(form->ActionPrint->toolTip(), QString::fromUtf8(c.hint)) << c.language;
        EXPECT_EQ(Button()->toolTip(), QString::fromUtf8(c.hint)) << c.language;
    }
}

// The action opens the choices on the board's level and number, in the active language;
// cancelling them prints nothing and asks nothing more.
TEST_F(PrintCommandTest, ActionOpensTheChoicesInTheActiveLanguage) {
    form->ActLanguageExecute(1);
    QString title, current;
    int from = 0;
    int level = -1;
    QTimer::singleShot(50, [&] {
        auto* dialog = qobject_cast<ui::PrintChoicesDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        title = dialog->windowTitle();
        current = dialog->rbCurrent->text();
        from = dialog->seFrom->value();
        level = dialog->cbLevel->currentIndex();
        dialog->reject();
    });
    form->ActionPrint->trigger();
    EXPECT_EQ(title, "Drucken");
    EXPECT_EQ(current, QString::fromUtf8("Das R\u00e4tsel auf dem Spielfeld (Schwierig, Nr. 12)"));
    EXPECT_EQ(from, 12);
    EXPECT_EQ(level, 2);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace vantrel::testing
