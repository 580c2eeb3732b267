// The command table walked row by row on a real window: every key triggers its action where it
// acts, every tooltip shows its key in each language, the tab chain runs in the table's order and
// every control is named; the help documents' key tables list exactly the table's keys; a key
// with Alt, Ctrl or Meta never types into the board.
#include "ui/window/commands.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFile>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <map>
#include <set>

#include "engine/solver.h"
#include "lang/translation_table.h"
#include "ui/application.h"
#include "window_fixture.h"

namespace vantrel::testing {
namespace {

using ui::Command;
using ui::Commands;

constexpr int kToolRowFirstPlace = 29;

class CommandsTest : public ::testing::Test, public WindowTest {
protected:
    CommandsTest() {
        Load("Easy", 1);
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        grid()->setFocus();
    }
    ui::BoardGrid* grid() { return form->AdvStringGrid(); }
    QWidget* Control(const Command& row) { return form->findChild<QWidget*>(row.control); }
    QString ShownTip(QWidget* widget) {
        QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(widget, &event);
        const QString text = QToolTip::text();
        QToolTip::hideText();
        return text;
    }
    static QString Hint(const Command& row, int language) {
        const auto* entry =
            lang::TranslationTable::Get("form_vantrel").Find(lang::Section::Hint, row.hint);
        return entry ? entry->Cell(language) : QString();
    }
    static std::vector<const Command*> TabChain() {
        std::vector<const Command*> chain;
        for (const Command& row : Commands()) {
            if (row.tab > 0) chain.push_back(&row);
        }
        std::sort(chain.begin(), chain.end(),
                  [](const Command* a, const Command* b) { return a->tab < b->tab; });
        return chain;
    }
};

TEST_F(CommandsTest, EveryKeyTriggersItsActionWhereItActs) {
    QWidget* elsewhere = form->findChild<QWidget*>("sbAbout");
    for (const Command& row : Commands()) {
        if (row.action.isEmpty()) continue;
        auto* action = form->findChild<QAction*>(row.action);
        ASSERT_NE(action, nullptr) << qPrintable(row.action);
        EXPECT_FALSE(row.keys.isEmpty()) << qPrintable(row.action) << " has no key";
        // Only the binding is under test here: boxes and windows the handlers open would wait.
        QObject::disconnect(action, &QAction::triggered, form.get(), nullptr);
        QSignalSpy triggered(action, &QAction::triggered);
        for (const QKeySequence& key : row.keys) {
            SCOPED_TRACE(qPrintable(row.action + " " + key.toString()));
            action->setEnabled(true);
            grid()->setFocus();
            QTest::keySequence(grid(), key);
            EXPECT_EQ(triggered.count(), 1) << "from the board";
            elsewhere->setFocus(Qt::TabFocusReason);
            QTest::keySequence(elsewhere, key);
            const int fromElsewhere = row.scope == Command::Scope::Window ? 2 : 1;
            EXPECT_EQ(triggered.count(), fromElsewhere) << "from a button";
            triggered.clear();
        }
    }
}

TEST_F(CommandsTest, NoKeyBelongsToTwoCommands) {
    std::map<QString, QString> owner;
    for (const Command& row : Commands()) {
        for (const QKeySequence& key : row.keys) {
            const auto [it, fresh] = owner.emplace(key.toString(), row.action);
            EXPECT_TRUE(fresh) << qPrintable(key.toString()) << ": " << qPrintable(it->second)
                               << " and " << qPrintable(row.action);
        }
    }
}

// The tooltip shows the command's keys, with the modifier as the language writes it; the
// control's own hint is the table's hint row, and its accessible name follows it.
TEST_F(CommandsTest, TooltipsAndNamesFollowTheTableInEveryLanguage) {
    const std::map<int, QString> ctrlWord = {{1, "Strg"}, {2, "Ctrl"}, {3, "Ctrl"},
                                             {4, "Ctrl"}, {5, "Ctrl"}, {6, "Ctrl"}};
    for (int language = 1; language <= lang::kLanguageCount; ++language) {
        form->ActLanguageExecute(language);
        for (const Command* row : TabChain()) {
            QWidget* control = Control(*row);
            SCOPED_TRACE(qPrintable(row->control + " in language " + QString::number(language)));
            ASSERT_NE(control, nullptr);
            const QString hint = Hint(*row, language);
            EXPECT_EQ(row->hint.isEmpty(), hint.isEmpty())
                << "its hint row " << qPrintable(row->hint);
            if (!hint.isEmpty()) {
                EXPECT_EQ(control->toolTip(), hint);
            }
            QStringList keys;
            for (const QKeySequence& sequence : row->keys) {
                QString key = sequence.toString(QKeySequence::PortableText);
                keys << key.replace(QRegularExpression("^Ctrl\\+"), ctrlWord.at(language) + "+");
            }
            const QString expected = keys.isEmpty()
                                         ? control->toolTip()
                                         : control->toolTip() + " (" + keys.join(", ") + ")";
            if (!control->toolTip().isEmpty()) {
                EXPECT_EQ(ShownTip(control), expected);
            }
            const QString name =
                QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
            EXPECT_FALSE(name.isEmpty());
            // A hint that follows the command's state (the pause's) names it all the same.
            EXPECT_EQ(name, !row->name.isEmpty() ? row->name
                            : row->hint.isEmpty() ? control->toolTip()
                                                  : hint);
        }
    }
}

TEST_F(CommandsTest, TabRunsThroughTheControlsInTheTablesOrder) {
    const std::vector<const Command*> chain = TabChain();
    // Places 1, 2, ... without gaps, except in the tool row under the number pad, whose
    // columns (places 29 to 32) each keep their place whether or not the others are there.
    int expected = 1;
    for (const Command* row : chain) {
        if (expected >= kToolRowFirstPlace && row->tab > expected) expected = row->tab;
        EXPECT_EQ(row->tab, expected++) << "places are 1, 2, ... without gaps";
    }
    for (const Command* row : chain) {
        QWidget* control = Control(*row);
        if (!control->isEnabled()) continue;  // a disabled control is passed over
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(control->hasFocus())
            << qPrintable(row->control) << " expected, "
            << qPrintable(QApplication::focusWidget()->objectName()) << " has it";
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(grid()->hasFocus()) << "the chain closes on the board";
}

// On the level a key would choose, its action is disabled, so the key is no shortcut there and
// reaches the board as a key press carrying its digit.
TEST_F(CommandsTest, AModifiedDigitNeverTypesIntoTheBoard) {
    BoxAnswerer answerer(QMessageBox::Ok);
    QSignalSpy beeps(ui::App(), &ui::Application::beeped);
    const struct {
        const char* level;
        int action;  // index of the level action that is disabled there
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {
        {"Easy", 0, Qt::Key_1, Qt::AltModifier},
        {"Medium", 1, Qt::Key_2, Qt::AltModifier},
        {"Difficult", 2, Qt::Key_3, Qt::AltModifier},
        {"Extreme", 3, Qt::Key_4, Qt::AltModifier},
        {"Easy", 0, Qt::Key_1, Qt::AltModifier | Qt::ShiftModifier},
        {"Easy", 0, Qt::Key_1, Qt::ControlModifier | Qt::AltModifier},  // AltGr on Windows
        {"Medium", 1, Qt::Key_2, Qt::MetaModifier},
        {"Extreme", 3, Qt::Key_7, Qt::AltModifier},
    };
    int number = 0;  // a puzzle of its own for each case, so none finds another's moves kept
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " +
                     QKeySequence(c.key | c.modifiers).toString().toStdString());
        Load(c.level, ++number);
        SpinEventLoop(5);
        ASSERT_FALSE(form->LevelActions[c.action]->isEnabled());
        // An empty cell whose answer is the digit: typed bare, the digit would be taken.
        const TBoard solution = SolvePuzzle(form->game().origboard()).board;
        int cell = 0;
        while (Value(cell % 9, cell / 9) != 0 ||
               solution[cell % 9 + 1][cell / 9 + 1].Value != c.key - Qt::Key_0) {
            ASSERT_LT(++cell, kCellCount);
        }
        const int col = cell % 9, row = cell / 9;
        grid()->setFocus();
        grid()->SetCurrent(col, row);
        QTest::keyClick(grid(), c.key, c.modifiers);
        EXPECT_EQ(Value(col, row), 0);
        EXPECT_EQ(form->game().Usermovecount(), 0);
        EXPECT_EQ(form->CurrentLevel(), c.level);
    }
    EXPECT_TRUE(answerer.seen.empty()) << "a dead-end box was raised";
    EXPECT_EQ(beeps.count(), 0);
}

TEST_F(CommandsTest, ARefusedMarkBeepsThroughTheApplication) {
    QSignalSpy beeps(ui::App(), &ui::Application::beeped);
    grid()->SetCurrent(1, 0);  // empty; no panel is open, so a mark is refused
    QTest::keyClick(grid(), Qt::Key_5, Qt::ControlModifier);
    EXPECT_EQ(beeps.count(), 1);
    form->cbHints->setChecked(true);
    QTest::keyClick(grid(), Qt::Key_Return);
    QTest::keyClick(grid(), Qt::Key_5, Qt::ControlModifier);
    EXPECT_EQ(beeps.count(), 1) << "a mark set in the open panel is no refusal";
    EXPECT_EQ(form->Candidates()->MarkedDigits(1, 0), "5");
}

// --- The help documents' key tables against the command table ---

// Key names as the help documents write them, in Qt's portable spelling.
const std::map<QString, QString>& HelpKeyNames() {
    static const std::map<QString, QString> names = [] {
        const struct {
            const char* portable;
            std::vector<const char*> written;
        } groups[] = {
            {"Ctrl", {"Strg"}},
            {"Shift", {"Umschalt", "May\u00fas", "Maj", "Maiusc"}},
            {"Return", {"Enter", "Eingabetaste", "Intro", "Entr\u00e9e", "Invio"}},
            {"Pause", {"Pausa"}},
            {"Space",
             {"Space bar", "Leertaste", "Barra espaciadora", "Barre d\u2019espace",
              "Barra spaziatrice", "Barra de espa\u00e7o"}},
            {"Home", {"Pos1", "Inicio", "Origine"}},
            {"End", {"Ende", "Fin", "Fine"}},
            {"PgUp", {"Page Up", "Bild auf", "Re P\u00e1g", "Page pr\u00e9c.", "Pag su"}},
            {"PgDown", {"Page Down", "Bild ab", "Av P\u00e1g", "Page suiv.", "Pag gi\u00f9"}},
            {"Esc", {"\u00c9chap"}},
            {"Del", {"Delete", "Entf", "Supr", "Suppr", "Canc"}},
            {"Backspace", {"R\u00fccktaste", "Retroceso", "Retour arri\u00e8re", "Retrocesso"}},
            // One entry for the four arrows: HelpKeys lists each of them.
            {"Arrows",
             {"Arrow keys", "Pfeiltasten", "Flechas", "Fl\u00e8ches", "Tasti freccia", "Setas"}},
        };
        std::map<QString, QString> map;
        for (const auto& group : groups) {
            for (const char* name : group.written) map[QString::fromUtf8(name)] = group.portable;
        }
        return map;
    }();
    return names;
}

// One key as a help document writes it ("Strg+Umschalt+Z"), in Qt's portable text; empty for
// a name the map does not know.
QString PortableKey(const QString& written) {
    QStringList parts;
    for (const QString& part : written.split('+')) {
        const auto it = HelpKeyNames().find(part);
        parts << (it != HelpKeyNames().end() ? it->second : part);
    }
    const QKeySequence key = QKeySequence::fromString(parts.join('+'), QKeySequence::PortableText);
    if (key.count() != 1 || key[0].key() == Qt::Key_unknown) return {};
    return key.toString(QKeySequence::PortableText);
}

// The keys in the first column of the document's table "keys": joined spans ("Ctrl</span>+<span
// class="key">Z") are one key, and "A … B" is every key from A to B.
std::set<QString> HelpKeys(const QString& html, QStringList& unknown) {
    std::set<QString> keys;
    const QRegularExpression table("<table id=\"keys\".*?</table>",
                                   QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression cell("<tr><td>(.*?)</td>");
    const QRegularExpression key(
        "<span class=\"key\">([^<]+)</span>((?:\\+<span class=\"key\">[^<]+</span>)*)");
    const QString list = table.match(html).captured(0);
    for (const auto& row : cell.globalMatch(list)) {
        const QString text = row.captured(1);
        QString previous;
        qsizetype previousEnd = -1;
        for (const auto& match : key.globalMatch(text)) {
            QString written = match.captured(1) + match.captured(2);
            written.remove("<span class=\"key\">").remove("</span>");
            const auto named = HelpKeyNames().find(written);
            if (named != HelpKeyNames().end() && named->second == "Arrows") {
                keys.insert({"Left", "Right", "Up", "Down"});
                continue;
            }
            const QString portable = PortableKey(written);
            if (portable.isEmpty()) unknown << written;
            const bool range =
                previousEnd >= 0 &&
                text.mid(previousEnd, match.capturedStart() - previousEnd).trimmed() ==
                    QString::fromUtf8("\u2026");
            if (range && !portable.isEmpty() && !previous.isEmpty()) {
                const QString stem = portable.chopped(1);
                for (QChar c = previous.back(); c <= portable.back(); c = QChar(c.unicode() + 1)) {
                    keys.insert(stem + c);
                }
            } else if (!portable.isEmpty()) {
                keys.insert(portable);
            }
            previous = portable;
            previousEnd = match.capturedEnd();
        }
    }
    return keys;
}

TEST(HelpKeyListTest, EveryDocumentListsExactlyTheTablesKeys) {
    // The keypad's Enter is the Enter key to a player.
    std::set<QString> table;
    for (const Command& row : Commands()) {
        for (const QKeySequence& key : row.keys) {
            table.insert(key[0].key() == Qt::Key_Enter
                             ? QKeySequence(key[0].keyboardModifiers() | Qt::Key_Return)
                                   .toString(QKeySequence::PortableText)
                             : key.toString(QKeySequence::PortableText));
        }
    }
    // The board's own keys (typed digits and the moves of the current cell) and the focus keys.
    const std::set<QString> board = {
        "0",    "1",   "2",    "3",      "4",         "5",        "6",    "7",     "8",
        "9",    "Space", "Home", "End",  "PgUp",      "PgDown",   "Left", "Right", "Up",
        "Down", "Ctrl+Home", "Ctrl+End", "Tab", "Esc", "Del", "Backspace"};
    for (const char* language : {"de", "en", "es", "fr", "it", "pt"}) {
        SCOPED_TRACE(language);
        QFile file(QString(VANTREL_HELP_SOURCE_DIR "/%1.html").arg(language));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList unknown;
        const std::set<QString> help = HelpKeys(QString::fromUtf8(file.readAll()), unknown);
        EXPECT_TRUE(unknown.isEmpty()) << "key names unknown: " << qPrintable(unknown.join(", "));
        ASSERT_FALSE(help.empty()) << "no table with id \"keys\"";
        for (const QString& key : table) {
            EXPECT_TRUE(help.count(key)) << qPrintable(key) << " is a command's key, not listed";
        }
        for (const QString& key : help) {
            EXPECT_TRUE(table.count(key) || board.count(key))
                << qPrintable(key) << " is listed, but no command has it";
        }
    }
}

// The reader of the help's key table, on small documents where the answer is known.
TEST(HelpKeyListTest, ReadsJoinedKeysRangesAndLocalNames) {
    const struct {
        const char* cell;
        std::set<QString> keys;
    } cases[] = {
        {R"(<span class="key">Strg</span>+<span class="key">Umschalt</span>+<span class="key">Z</span>)",
         {"Ctrl+Shift+Z"}},
        {R"(<span class="key">Alt+1</span> … <span class="key">Alt+3</span>)",
         {"Alt+1", "Alt+2", "Alt+3"}},
        {R"(<span class="key">F4</span>, <span class="key">Pausa</span>)", {"F4", "Pause"}},
        {R"(Flechas, <span class="key">Re Pág</span>)", {"PgUp"}},
        {R"(Clic izquierdo)", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        QStringList unknown;
        const QString html = QString::fromUtf8("<table id=\"keys\"><tr><td>") +
                             QString::fromUtf8(c.cell) + "</td><td>x</td></tr></table>";
        EXPECT_EQ(HelpKeys(html, unknown), c.keys);
        EXPECT_TRUE(unknown.isEmpty());
    }
    QStringList unknown;
    HelpKeys(R"(<table id="keys"><tr><td><span class="key">Bildschirm</span></td></tr></table>)",
             unknown);
    EXPECT_EQ(unknown, QStringList{"Bildschirm"});
}

}  // namespace
}  // namespace vantrel::testing
