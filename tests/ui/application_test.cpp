// An error raised in an event handler is shown in an error box and the program goes on; Qt's own
// button texts follow the desktop's language.
#include "ui/application.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QPushButton>
#include <stdexcept>

#include "window_fixture.h"

namespace vantrel::ui {
namespace {

// Throws from every event it receives, as a failing event handler would.
class Throwing : public QObject {
public:
    bool event(QEvent*) override { throw std::runtime_error("The file could not be read."); }
};

TEST(Application, HandlerErrorIsShownAndTheProgramGoesOn) {
    // Collects each message box shown, with its text and icon, and gives Ok as the answer.
    testing::BoxAnswerer answerer(QMessageBox::Ok);
    Throwing object;
    QEvent event(QEvent::User);
    // The exception is caught and shown rather than passed on, and sendEvent reports the event as
    // unhandled.
    EXPECT_FALSE(QCoreApplication::sendEvent(&object, &event));
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text, "The file could not be read.");
    EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Critical);
    // Still running: another event goes through.
    EXPECT_FALSE(QCoreApplication::sendEvent(&object, &event));
    EXPECT_EQ(answerer.seen.size(), 2u);
}

TEST(Application, StandardButtonsSpeakTheDesktopsLanguage) {
    const struct {
        QLocale locale;
        const char* yes;
        const char* no;
    } cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "Ja", "Nein"},
        {QLocale(QLocale::French, QLocale::France), "Oui", "Non"},
    };
    for (const auto& c : cases) {
        // Returns the installed translator, or null when Qt has no translation for that locale.
        QTranslator* translator = InstallQtTranslations(c.locale);
        ASSERT_NE(translator, nullptr) << "no Qt translation for " << c.locale.name().toStdString();
        QMessageBox box(QMessageBox::Question, "?", "?", QMessageBox::Yes | QMessageBox::No);
        // Mnemonic ampersands are removed, so only the visible word is compared.
        EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove('&'), c.yes);
        EXPECT_EQ(box.button(QMessageBox::No)->text().remove('&'), c.no);
        // Removing and freeing the translator after each case lets the next locale, and the final
        // English box, start from Qt's untranslated texts.
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QMessageBox english(QMessageBox::Question, "?", "?", QMessageBox::Yes);
    // With every translator gone, the buttons fall back to Qt's built-in English.
    EXPECT_EQ(english.button(QMessageBox::Yes)->text().remove('&'), "Yes");
}

}  // namespace
}  // namespace vantrel::ui
