// The six languages on the real main window: the switch re-translates captions, hints, fonts and
// the message table, recomposes the caption, and the flag of the active language is disabled.
#include <gtest/gtest.h>

#include <QTest>
#include <QToolButton>

#include "ui/window_translator.h"
#include "window_fixture.h"

namespace vantrel::testing {
namespace {

class LanguageTest : public ::testing::Test, public WindowTest {
protected:
    LanguageTest() { Load("Easy", 1); }
    QString Hint(const char* name) {
        QObject* object = form->objectName() == name ? form.get() : form->findChild<QObject*>(name);
        if (auto* action = qobject_cast<QAction*>(object)) return action->toolTip();
        if (auto* widget = qobject_cast<QWidget*>(object)) return widget->toolTip();
        return "<no " + QString(name) + ">";
    }
    // Candidate panels are looked up through their owner, which makes them on first use.
    QString Family(const char* name) {
        QWidget* widget = form->findChild<QWidget*>(name);
        if (widget == nullptr) widget = form->Candidates()->Named(name);
        return widget->font().family();
    }
    int Active() { return dtm->siLangDispatcher.active(); }
};

TEST_F(LanguageTest, EachActionTranslatesTheWindowAndRecomposesTheCaption) {
    using Execute = void (ui::TFormVantrel::*)();
    const struct {
        Execute execute;
        int language;
        const char* caption;
        const char* help;
        const char* restart;  // the action's hint, shown by its button too
        const char* clear;    // Number_0
        const char* hints;    // cbHints caption and hint
        const char* hintsHint;
        const char* total;    // message row 17
        const char* spanish;  // the Spanish flag's hint: always the native name
    } cases[] = {
        {&ui::TFormVantrel::ActFrenchExecute, 4, "Vantrel (Version 1.0.0, build 437)",
         "Fran\u00e7ais.pdf", "recommencer le puzzle", "vider une cellule", "Allusions",
         "afficher / masquer les allusions", "Total r\u00e9solu\u00a0:", "Espa\u00f1ol"},
        {&ui::TFormVantrel::ActDeutschExecute, 1, "Vantrel (Ausf\u00fchrung 1.0.0, build 437)",
         "Deutsch.pdf", "starten Sie das R\u00e4tsel neu", "eine Zelle r\u00e4umen", "Hinweise",
         "Hinweise ein-/ ausblenden", "Insgesamt gel\u00f6st:", "Espa\u00f1ol"},
        {&ui::TFormVantrel::ActSpanishExecute, 3, "Vantrel (Versi\u00f3n 1.0.0, build 437)",
         "Espa\u00f1ol.pdf", "reiniciar el puzzle", "borrar una celda", "Sugerencias",
         "mostrar / ocultar sugerencias", "Total resuelto:", "Espa\u00f1ol"},
        {&ui::TFormVantrel::ActItalianExecute, 5, "Vantrel (Versione 1.0.0, build 437)",
         "Italiano.pdf", "riavviare il puzzle", "cancellare una cella", "Suggerimenti",
         "mostra / nascondi suggerimenti", "Totale risolto:", "Espa\u00f1ol"},
        {&ui::TFormVantrel::ActPortugueseExecute, 6, "Vantrel (Vers\u00e3o 1.0.0, build 437)",
         "Portugu\u00eas.pdf", "reiniciar o puzzle", "limpar uma c\u00e9lula", "Sugest\u00f5es",
         "mostrar / esconder sugest\u00f5es", "Total resolvidos:", "Espa\u00f1ol"},
        {&ui::TFormVantrel::ActEnglishExecute, 2, "Vantrel (Version 1.0.0, build 437)",
         "English.pdf", "restart the puzzle", "clear a cell", "Hints", "show / hide hints",
         "Total solved:", "Espa\u00f1ol"},
    };
    for (const auto& c : cases) {
        (form.get()->*c.execute)();
        const QString lang = QString::number(c.language);
        EXPECT_EQ(Active(), c.language);
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(c.caption)) << lang.toStdString();
        EXPECT_EQ(form->sHelp, QString::fromUtf8(c.help));
        EXPECT_EQ(Hint("ActionRestart"), QString::fromUtf8(c.restart));
        EXPECT_EQ(Hint("sbRestart"), QString::fromUtf8(c.restart));
        EXPECT_EQ(Hint("Number_0"), QString::fromUtf8(c.clear));
        EXPECT_EQ(form->cbHints->text(), QString::fromUtf8(c.hints));
        EXPECT_EQ(Hint("cbHints"), QString::fromUtf8(c.hintsHint));
        EXPECT_EQ(Hint("sbSpanish"), QString::fromUtf8(c.spanish));
        EXPECT_EQ(form->StrList[lang::kMsgTotalSolved], QString::fromUtf8(c.total));
        EXPECT_EQ(form->StrList[lang::kMsgVersion],
                  lang::StrList::Text(c.language, lang::kMsgVersion));
        for (int row = 0; row < lang::kMessageRows; ++row) {
            ASSERT_EQ(form->StrList[row], lang::StrList::Text(c.language, row)) << row;
        }
    }
}

TEST_F(LanguageTest, HintsOfLevelsUpdateAndNumber) {
    form->ActItalianExecute();
    const struct {
        const char* name;
        const char* hint;
    } cases[] = {{"ActionEasy", "Facile"},
                 {"sbEvil", "Estremo"},
                 {"sbMedium", "Medio"},
                 {"sbDifficult", "Difficile"},
                 {"sbUpdate", "cercare aggiornamenti"},
                 {"LMDSpinEdit", "numero del puzzle"},
                 {"sbAbout", "sul programma..."},
                 {"sbHowTo", "file PDF"},
                 {"sbPortuguese", "Portugu\u00eas"},
                 {"FormVantrel", "sudoku"}};
    for (const auto& c : cases) EXPECT_EQ(Hint(c.name), QString::fromUtf8(c.hint)) << c.name;
}

// The window's own hint is named in German and English only; the others keep it.
TEST_F(LanguageTest, EmptyCellKeepsTheCurrentValue) {
    form->setToolTip("kept");
    form->ActPortugueseExecute();
    EXPECT_EQ(form->toolTip(), "kept");
    form->ActDeutschExecute();
    EXPECT_EQ(form->toolTip(), "sudoku");
}

TEST_F(LanguageTest, IndexOutsideTheListOrTheActiveOneChangesNothing) {
    form->ActSpanishExecute();
    form->setWindowTitle("changed");
    form->Number[0]->setToolTip("changed");
    for (const int index : {0, 7, -1, 3}) {
        dtm->siLangDispatcher.setActive(index);
        EXPECT_EQ(Active(), 3) << index;
        EXPECT_EQ(form->Number[0]->toolTip(), "changed") << index;
        EXPECT_EQ(form->windowTitle(), "changed") << index;
        EXPECT_EQ(form->StrList[lang::kMsgSum], "suma:") << index;
    }
    // The action of the active language still recomposes the caption.
    form->ActSpanishExecute();
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Vantrel (Versi\u00f3n 1.0.0, build 437)"));
    EXPECT_EQ(form->Number[0]->toolTip(), "changed");
}

TEST_F(LanguageTest, UpdateHandlersDisableExactlyTheActiveLanguageOnceIdle) {
    for (const int language : {2, 4, 1, 6}) {
        form->ActLanguageExecute(language);
        SpinEventLoop();
        for (const lang::Language& l : lang::Languages()) {
            const bool active = l.index == language;
            EXPECT_EQ(form->findChild<QAction*>(l.action)->isEnabled(), !active) << language;
            EXPECT_EQ(form->findChild<QToolButton*>(l.button)->isEnabled(), !active) << language;
        }
    }
    // Clicking the disabled flag does nothing; clicking another switches.
    form->sHelp = "kept.pdf";
    QTest::mouseClick(form->findChild<QToolButton*>("sbPortuguese"), Qt::LeftButton);
    EXPECT_EQ(form->sHelp, "kept.pdf");
    QTest::mouseClick(form->findChild<QToolButton*>("sbFrench"), Qt::LeftButton);
    EXPECT_EQ(Active(), 4);
    EXPECT_EQ(form->sHelp, QString::fromUtf8("Fran\u00e7ais.pdf"));
}

// German and English name fonts; the other four keep the last of those two choices. Panels made
// before a switch follow it, and those made after take the family of the language.
TEST_F(LanguageTest, FontsFollowTheLastGermanOrEnglishChoice) {
    const char* const controls[] = {"pnl00",    "pnl48",       "pnl88",
                                    "cbHints",  "LMDSpinEdit", "lblNumber",
                                    "lblLevel", "lblSolved",   "lblTotSolved"};
    const struct {
        int from;
        const char* family;
    } cases[] = {{2, "Tahoma"}, {1, "Segoe UI"}};
    for (const auto& c : cases) {
        form->ActLanguageExecute(c.from);
        form->ActSpanishExecute();
        for (const char* control : controls) EXPECT_EQ(Family(control), c.family) << control;
        EXPECT_EQ(form->siLang->FontFamily("WebUpdateWizard"), c.from == 2 ? "Tahoma" : "Verdana");
        form->ActItalianExecute();
        EXPECT_EQ(Family("pnl37"), c.family);
        EXPECT_EQ(form->font().family(), "Segoe UI");
    }
    // The labels that grow from a right edge keep it with the new font.
    form->ActEnglishExecute();
    EXPECT_EQ(form->lblTotSolved->geometry().right() + 1, 543);
    // A candidate button inside a panel inherits the panel's family.
    EXPECT_EQ(form->Candidates()->Named("tb37_5")->font().family(), "Tahoma");
    // The number-pad and level buttons are not in the list.
    EXPECT_EQ(Family("sbEasy"), "Segoe UI");
}

// The hints check box shows its whole caption in every language without reaching the about
// button, and takes the design size back when a short caption returns.
TEST_F(LanguageTest, HintsCheckBoxShowsItsWholeCaption) {
    for (const int language : {5, 3, 1, 6, 4, 2}) {
        form->ActLanguageExecute(language);
        QCheckBox* box = form->cbHints;
        EXPECT_GE(box->width(), box->sizeHint().width()) << language;
        EXPECT_GE(box->width(), 71) << language;
        EXPECT_LE(box->geometry().right(), 670) << language;
        EXPECT_GE(box->font().pixelSize(), 10) << language;
    }
    EXPECT_EQ(form->cbHints->font().pixelSize(), 13);
    EXPECT_EQ(form->cbHints->geometry(), QRect(569, 100, 71, 20));
    EXPECT_EQ(form->cbHints->font().family(), "Tahoma");
}

// Composed labels keep their language until they are next composed.
TEST_F(LanguageTest, ComposedLabelsKeepTheOldWordUntilComposedAgain) {
    EXPECT_EQ(form->lblFilled->text(), "Filled: 32");
    form->ActDeutschExecute();
    EXPECT_EQ(form->lblFilled->text(), "Filled: 32");
    EXPECT_EQ(form->lblMissing->text(), "Missing: 49");
    EXPECT_EQ(form->Number[5]->toolTip(), "sum: 5");
    EXPECT_EQ(form->lblTotSolved->text(), "Total solved: 0");
    int cell = 0;
    while (Value(cell % 9, cell / 9) != 0) ++cell;
    form->AdvStringGrid()->SetCurrent(cell % 9, cell / 9);
    QTest::keyClick(form->AdvStringGrid(), kEasy0001Solution[cell]);
    EXPECT_EQ(form->lblFilled->text(), QString::fromUtf8("Gef\u00fcllt: 33"));
    EXPECT_EQ(form->lblMissing->text(), "Fehlen: 48");
}

// The clock shows the same text in every language; a switch leaves a stopped time standing.
TEST_F(LanguageTest, SwitchKeepsTheClockText) {
    time.Advance(83000);
    form->ChronoTimer();
    form->Chrono->stop();
    const QString shown = form->lblTime->text();
    EXPECT_EQ(shown, "00h 01m 23s");
    form->ActDeutschExecute();
    form->ActSpanishExecute();
    EXPECT_EQ(form->lblTime->text(), shown);
}

TEST_F(LanguageTest, WindowMadeAfterASwitchComesUpTranslated) {
    form->ActFrenchExecute();
    ui::TFormVantrel second(*dtm, time);
    EXPECT_EQ(second.findChild<QAction*>("ActionUpdate")->toolTip(),
              "rechercher des mises \u00e0 jour");
    EXPECT_EQ(second.cbHints->text(), "Allusions");
    EXPECT_EQ(second.StrList[lang::kMsgFilled], "Remplies:");
    // A window made in French keeps its design fonts.
    EXPECT_EQ(second.Candidates()->Named("pnl00")->font().family(), "Segoe UI");
    EXPECT_EQ(dtm->siLangDispatcher.linkedCount(), 2u);
}

TEST_F(LanguageTest, ClosedWindowLeavesTheDispatcher) {
    EXPECT_EQ(dtm->siLangDispatcher.linkedCount(), 1u);
    form.reset();
    EXPECT_EQ(dtm->siLangDispatcher.linkedCount(), 0u);
    dtm->siLangDispatcher.setActive(5);  // nothing left to translate, nothing breaks
    EXPECT_EQ(dtm->siLangDispatcher.active(), 5);
}

TEST_F(LanguageTest, StoredLanguageAndHelpAfterANormalExit) {
    form->ActItalianExecute();
    form->close();
    const std::optional<storage::Settings> stored = dtm->FDConnectionLevels().ReadSettings();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->lang, 5);
    EXPECT_EQ(stored->help, "Italiano.pdf");

    // The next window starts in Italian, with the stored help document.
    dtm->siLangDispatcher.setActive(1);
    form = std::make_unique<ui::TFormVantrel>(*dtm, time);
    form->show();
    EXPECT_EQ(Active(), 5);
    EXPECT_EQ(form->sHelp, "Italiano.pdf");
    EXPECT_EQ(form->windowTitle(), "Vantrel (Versione 1.0.0, build 437)");
    EXPECT_EQ(Hint("Number_0"), "cancellare una cella");
}

TEST(WildcardMatches, QuestionMarkIsOneCharacterAndStarAnyRun) {
    const struct {
        const char* name;
        const char* key;
        bool matches;
    } cases[] = {
        {"pnl00", "pnl??", true},
        {"pnl0", "pnl??", false},
        {"pnl000", "pnl??", false},
        {"Jvpnl00", "pnl??", false},
        {"tb43_5", "tb*_5", true},
        {"tb43_5", "tb*_?", true},
        {"tb43_5", "tb*_6", false},
        {"lblLevel", "*", true},
        {"", "*", true},
        {"", "?", false},
        {"lblLevel", "lbl*l", true},
        {"lblLevel", "lbl*x*", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::WildcardMatches(QString(c.name), QString(c.key)), c.matches)
            << c.name << " " << c.key;
    }
}

}  // namespace
}  // namespace vantrel::testing
