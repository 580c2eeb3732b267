// The commands of the player's own puzzles: paste (Ctrl+V) and copy (Ctrl+C) on the board, open
// a file (Ctrl+O), type one in (Ctrl+N, and again or Enter on the number box to finish), and the
// collection window (Ctrl+M). While an own puzzle is played the level label shows the
// collection's name and the number label its number; the level the player came from is kept for
// the number box and the stored settings.
#pragma once

#include <QObject>
#include <QSpinBox>
#include <functional>
#include <string>

#include "engine/game.h"
#include "lang/dispatcher.h"
#include "lang/strlist.h"
#include "progress/own_puzzles.h"
#include "ui/anchored_label.h"

namespace vantrel::ui {

class OwnPuzzleCommands : public QObject {
    Q_OBJECT
public:
    // The window's loading of a puzzle: the level label's text, the key its results and kept
    // game are written under, its number and its givens.
    using Load = std::function<void(const QString& shown, const std::string& key, int number,
                                    const TBoard& puzzle)>;

    // Anchored labels: they size themselves to a new text, which QLabel::setText would not.
    struct Labels {
        AnchoredLabel* level;
        AnchoredLabel* number;
        AnchoredLabel* solved;
    };

    OwnPuzzleCommands(QWidget* window, const lang::StrList& texts, Game& game,
                      progress::OwnPuzzles& own, Labels labels, QSpinBox* numberBox, Load load);

    void Paste();
    void Copy();
    void Open();
    // What Open does with the file the player chose.
    void OpenFile(const QString& file);
    void TypeIn();
    void ShowCollection();
    // Plays puzzle `number` of the collection; false when there is none.
    bool Play(int number);

    // The window loaded a puzzle of the catalogue.
    void Left();
    // The language changed: the labels this class set follow it.
    void FollowLanguage(lang::Dispatcher& dispatcher);

    bool InPlay() const { return number_ > 0; }
    bool Typing() const { return typing_; }
    int Number() const { return number_; }
    // The level the number box and the stored settings speak of: the one the player came from
    // while an own puzzle is played or typed in.
    QString CatalogueLevel() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Enter();  // remembers the level the player comes from
    void FinishTypeIn();
    void ShowLabels();

    QWidget* window_;
    const lang::StrList& texts_;
    Game& game_;
    progress::OwnPuzzles& own_;
    Labels labels_;
    QSpinBox* numberBox_;
    Load load_;
    int number_ = 0;
    bool typing_ = false;
    QString leftLevel_;
};

}  // namespace vantrel::ui
