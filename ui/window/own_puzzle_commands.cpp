// Every way in ends in OwnPuzzleIntake, so pasted, opened and typed puzzles are checked and told
// about alike; a refusal changes nothing on the board.
#include "ui/window/own_puzzle_commands.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <algorithm>

#include "engine/time_text.h"
#include "ui/dialogs/message_box.h"
#include "ui/window/my_puzzles_window.h"
#include "ui/window/own_puzzle_intake.h"

namespace vantrel::ui {

namespace {

// Turns a givens line into a board indexed [column][row] from 1: cell 10 goes to board[2][2].
// Anything other than '1' to '9' is an empty cell, and cells past a short line stay empty from the
// zeroed board.
TBoard BoardOf(const std::string& givens) {
    TBoard board{};
    for (int cell = 0; cell < 81 && cell < static_cast<int>(givens.size()); ++cell) {
        const char c = givens[static_cast<std::size_t>(cell)];
        board[cell % 9 + 1][cell / 9 + 1].Value = c >= '1' && c <= '9' ? c - '0' : 0;
    }
    return board;
}

// The reverse of BoardOf: 81 cell values, 0 for empty, read row by row through the board's
// [column][row] indexes.
Givens GivensOf(const TBoard& board) {
    Givens givens{};
    for (int cell = 0; cell < 81; ++cell) {
        givens[static_cast<std::size_t>(cell)] =
            static_cast<std::uint8_t>(board[cell % 9 + 1][cell / 9 + 1].Value);
    }
    return givens;
}

}  // namespace

OwnPuzzleCommands::OwnPuzzleCommands(QWidget* window, const lang::StrList& texts, Game& game,
                                     progress::OwnPuzzles& own, Labels labels,
                                     QSpinBox* numberBox, Load load)
    : QObject(window),
      window_(window),
      texts_(texts),
      game_(game),
      own_(own),
      labels_(labels),
      numberBox_(numberBox),
      load_(std::move(load)) {
    numberBox_->installEventFilter(this);
}

void OwnPuzzleCommands::Paste() {
    // The clipboard's text is measured in characters before it is converted: a text past the
    // reader's limit is refused by the reader without a copy of it all.
    const QString text = QApplication::clipboard()->text();
    OwnPuzzleIntake intake(window_, texts_, own_);
    if (static_cast<std::size_t>(text.size()) > ReaderLimits{}.maxBytes) {
        intake.Refuse(TextProblem::TooLarge);
        return;
    }
    const QByteArray bytes = text.toUtf8();
    if (const std::optional<int> number = intake.Take({bytes.constData(), std::size_t(bytes.size())})) {
        Play(*number);
    }
}

void OwnPuzzleCommands::Copy() {
    QApplication::clipboard()->setText(QString::fromStdString(GivensLine(GivensOf(game_.origboard()))));
}

void OwnPuzzleCommands::Open() {
    const QString file = QFileDialog::getOpenFileName(window_, texts_[lang::kMsgOpenPuzzles],
                                                      QString(), texts_[lang::kMsgPuzzleFiles]);
    // A cancelled file dialog gives an empty name, and nothing happens.
    if (!file.isEmpty()) OpenFile(file);
}

void OwnPuzzleCommands::OpenFile(const QString& file) {
    QFile in(file);
    const ReaderLimits limits;
    OwnPuzzleIntake intake(window_, texts_, own_);
    // A file that cannot be opened is told about and changes nothing.
    if (!in.open(QIODevice::ReadOnly)) {
        ShowMessage(window_, texts_[lang::kMsgMyPuzzles],
                    texts_[lang::kMsgFileNotRead].arg(in.errorString()), QMessageBox::Warning);
        return;
    }
    // One byte past the limit is enough to refuse it; a larger file is never read whole.
    const QByteArray bytes = in.read(static_cast<qint64>(limits.maxBytes) + 1);
    // A read error after the open is reported the same way, before any text reaches the intake.
    if (in.error() != QFileDevice::NoError) {
        ShowMessage(window_, texts_[lang::kMsgMyPuzzles],
                    texts_[lang::kMsgFileNotRead].arg(in.errorString()), QMessageBox::Warning);
        return;
    }
    if (const std::optional<int> number = intake.Take({bytes.constData(), std::size_t(bytes.size())})) {
        Play(*number);
    }
}

void OwnPuzzleCommands::TypeIn() {
    // A second TypeIn while typing finishes the puzzle instead of starting over.
    if (typing_) {
        FinishTypeIn();
        return;
    }
    // Enter() runs before load_, so the level it keeps is still the catalogue's and not the text
    // load_ puts on the label.
    Enter();
    // A blank board under an empty key and number 0, for the player to fill.
    load_(texts_[lang::kMsgMyPuzzles], std::string(), 0, TBoard{});
    game_.StartCreate();
    // number_ 0 with typing_ true: InPlay() is false, but ShowLabels still runs and shows the
    // type-in hint.
    number_ = 0;
    typing_ = true;
    ShowLabels();
}

void OwnPuzzleCommands::FinishTypeIn() {
    OwnPuzzleIntake intake(window_, texts_, own_);
    const std::string line = GivensLine(GivensOf(game_.origboard()));
    // Nothing changes on a refusal: the player goes on typing.
    if (const std::optional<int> number = intake.Take(line)) Play(*number);
}

void OwnPuzzleCommands::ShowCollection() {
    MyPuzzlesWindow collection(window_, texts_, own_);
    collection.exec();
    // Chosen() holds a number only when the window closed by playing a row; closing it any other
    // way leaves the board as it was.
    if (collection.Chosen()) Play(*collection.Chosen());
}

bool OwnPuzzleCommands::Play(int number) {
    std::optional<storage::OwnPuzzleRow> row;
    try {
        // A store that fails to read is treated as a puzzle not found.
        row = own_.Find(number);
    } catch (const std::exception&) {
        row.reset();
    }
    // No puzzle: false, and the board, labels and state stay as they were.
    if (!row) return false;
    // Coming from a catalogue puzzle, Enter() keeps its level; from another own puzzle InPlay() is
    // already true, so the level first left stays kept.
    Enter();
    typing_ = false;
    // number_ is set before ShowLabels, which does nothing unless a puzzle is played or typed in.
    number_ = number;
    load_(texts_[lang::kMsgMyPuzzles], std::string(progress::kOwnPuzzlesLevel), number,
          BoardOf(row->givens));
    ShowLabels();
    // Set after ShowLabels, which leaves this label alone now that typing_ is false: the best time
    // once solved, empty otherwise.
    labels_.solved->setText(
        row->best ? texts_[lang::kMsgSolved] + " (" + QString::fromStdString(ClockText(*row->best)) + ")"
                  : QString());
    return true;
}

void OwnPuzzleCommands::Left() {
    // With number_ 0 and typing_ false, CatalogueLevel returns the level label's text again and
    // ShowLabels does nothing.
    number_ = 0;
    typing_ = false;
    // Undoes the move ShowLabels made to the number label.
    labels_.number->Reanchor();
}

void OwnPuzzleCommands::FollowLanguage(lang::Dispatcher& dispatcher) {
    // Queued: the window's message table is replaced by the same signal first.
    connect(&dispatcher, &lang::Dispatcher::languageChanged, this, &OwnPuzzleCommands::ShowLabels,
            Qt::QueuedConnection);
}

QString OwnPuzzleCommands::CatalogueLevel() const {
    return InPlay() || typing_ ? leftLevel_ : labels_.level->text();
}

bool OwnPuzzleCommands::eventFilter(QObject* watched, QEvent* event) {
    // Only while typing in: Return or the keypad's Enter on the number box finishes the puzzle,
    // and the key is consumed so the spin box does not act on it.
    if (typing_ && watched == numberBox_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            FinishTypeIn();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void OwnPuzzleCommands::Enter() {
    // The level is kept only on the way in from the catalogue; moving between own puzzles keeps
    // the first one.
    if (!InPlay() && !typing_) leftLevel_ = labels_.level->text();
}

void OwnPuzzleCommands::ShowLabels() {
    if (!InPlay() && !typing_) return;
    labels_.level->setText(texts_[lang::kMsgMyPuzzles]);
    // The collection's name is longer than a level's: the number moves along, never under it.
    const int after = labels_.level->x() + labels_.level->width() + 6;
    labels_.number->move(std::max(labels_.number->AnchorX(), after), labels_.number->y());
    // While typing, the solved label shows the hint on how to finish.
    if (typing_) labels_.solved->setText(texts_[lang::kMsgTypeInHint]);
}

}  // namespace vantrel::ui
