// The print choices: texts in the active language, a set that starts at the board's level and
// number, the choice read back, and a range past the last number refused while the dialog stays.
#include "ui/print/print_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "window_fixture.h"

namespace vantrel::ui {
namespace {

// The board's puzzle as the dialog receives it: level index 1, labelled "Medium", number 37, with
// every other field left at its default. The German case expects "Mittel" although the label reads
// "Medium", so the dialog names the level by its index in the active language.
CurrentPuzzle Medium37() {
    CurrentPuzzle current;
    current.level = 1;
    current.levelLabel = "Medium";
    current.number = 37;
    return current;
}

// The button box's Ok-role button, which the cases below expect to read "Print …" in English.
QPushButton* PrintButton(PrintChoicesDialog& dialog) {
    return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

// Index 5 has no named constant here; its expected texts are Italian. Each case builds fresh
// message rows and a fresh dialog, so no text carries over from the language before.
TEST(PrintDialog, SpeaksTheActiveLanguage) {
    const struct {
        int language;
        const char* caption;
        const char* current;
        const char* level;
        const char* button;
    } cases[] = {
        {lang::kEnglish, "Print", "The puzzle on the board (Medium, no. 37)", "Medium", "Print \u2026"},
        {lang::kGerman, "Drucken", "Das R\u00e4tsel auf dem Spielfeld (Mittel, Nr. 37)", "Mittel",
         "Drucken \u2026"},
        {5, "Stampa", "Il puzzle sulla griglia (Medio, n. 37)", "Medio", "Stampa \u2026"},
    };
    for (const auto& c : cases) {
        const lang::StrList texts(lang::StrList::MessageRows(c.language));
        PrintChoicesDialog dialog(Medium37(), texts);
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(dialog.rbCurrent->text(), QString::fromUtf8(c.current));
        EXPECT_EQ(dialog.cbLevel->currentText(), QString::fromUtf8(c.level));
        EXPECT_EQ(PrintButton(dialog)->text(), QString::fromUtf8(c.button));
        // These two controls are members and compare directly with their message rows. The form's
        // row labels are not members, so they are looked for among all QLabel children by their
        // text.
        EXPECT_EQ(dialog.rbSet->text(), texts[lang::kMsgPrintSet]);
        EXPECT_EQ(dialog.cbSolutions->text(), texts[lang::kMsgPrintSolutions]);
        QStringList labels;
        for (const QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
        for (const int row : {lang::kMsgPrintLevel, lang::kMsgPrintFrom, lang::kMsgPrintCount,
                              lang::kMsgPrintPerPage}) {
            EXPECT_TRUE(labels.contains(texts[row])) << row;
        }
    }
}

// Before anything is touched, the choice mirrors the board: a single puzzle, givens only, at level
// 1 from number 37.
TEST(PrintDialog, StartsOnTheBoardAndReadsTheChoiceBack) {
    const lang::StrList texts(lang::StrList::MessageRows(lang::kEnglish));
    PrintChoicesDialog dialog(Medium37(), texts);
    PrintChoice choice = dialog.Choice();
    EXPECT_FALSE(choice.set);
    EXPECT_FALSE(choice.withEntries);
    EXPECT_EQ(choice.level, 1);
    EXPECT_EQ(choice.from, 37);
    // The options are exclusive. The level, range and per-page parts apply only to a set, and
    // "with entries" applies only to the board's puzzle, so choosing the set swaps which of them
    // are enabled.
    EXPECT_FALSE(dialog.cbLevel->isEnabled());  // the set's part waits until chosen
    EXPECT_TRUE(dialog.rbWithEntries->isEnabled());

    dialog.rbWithEntries->setChecked(true);
    EXPECT_TRUE(dialog.Choice().withEntries);
    dialog.rbSet->setChecked(true);
    EXPECT_TRUE(dialog.cbLevel->isEnabled());
    EXPECT_FALSE(dialog.rbWithEntries->isEnabled());
    dialog.cbLevel->setCurrentIndex(3);
    dialog.seFrom->setValue(100);
    dialog.seCount->setValue(12);
    // The per-page combo maps its indices to counts: index 2 reads back as 4 puzzles per page.
    dialog.cbPerPage->setCurrentIndex(2);
    dialog.cbSolutions->setChecked(false);
    choice = dialog.Choice();
    EXPECT_TRUE(choice.set);
    EXPECT_EQ(choice.level, 3);
    EXPECT_EQ(choice.from, 100);
    EXPECT_EQ(choice.count, 12);
    EXPECT_EQ(choice.perPage, 4);
    EXPECT_FALSE(choice.solutions);
    // "From" stops at 2000 because every level ends at number 2000. The count is capped by
    // kMaxSetCount.
    EXPECT_EQ(dialog.seCount->maximum(), kMaxSetCount);
    EXPECT_EQ(dialog.seFrom->maximum(), 2000);
}

// 1990 + 20 − 1 = 2009, which is past 2000, so pressing Print must show a warning and keep the
// dialog open.
TEST(PrintDialog, ARangePastTheLastNumberIsRefusedAndTheDialogStays) {
    const lang::StrList texts(lang::StrList::MessageRows(lang::kEnglish));
    PrintChoicesDialog dialog(Medium37(), texts);
    dialog.show();
    dialog.rbSet->setChecked(true);
    dialog.seFrom->setValue(1990);
    dialog.seCount->setValue(20);
    {
        // BoxAnswerer records each message box and answers it with Ok. The click is posted with a
        // zero-delay timer, so it runs inside SpinEventLoop while the answerer is already in place
        // to close the modal warning.
        testing::BoxAnswerer answerer(QMessageBox::Ok);
        QTimer::singleShot(0, PrintButton(dialog), &QPushButton::click);
        testing::SpinEventLoop(200);
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].caption, "Print");
        EXPECT_EQ(answerer.seen[0].text,
                  "Puzzles 1990 to 2009 cannot be printed: every level ends at number 2000.");
        EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Warning);
    }
    EXPECT_TRUE(dialog.isVisible());
    // The dialog was never accepted, so result() still holds Rejected.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    // 1990 + 11 − 1 = 2000, the last number, so this time Print accepts and closes the dialog.
    dialog.seCount->setValue(11);  // 1990..2000
    PrintButton(dialog)->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace vantrel::ui
