// The collection window: the player's own puzzles, one row each (number, a thumbnail of the
// givens, rating and level, the date taken in, solves and best time). Enter or a double click
// plays the row's puzzle; Delete removes it after a question.
#pragma once

#include <QDialog>
#include <optional>

#include "lang/strlist.h"
#include "progress/own_puzzles.h"

class QTableView;

namespace vantrel::ui {

class OwnPuzzleModel;

class MyPuzzlesWindow : public QDialog {
    Q_OBJECT
public:
    MyPuzzlesWindow(QWidget* parent, const lang::StrList& texts, progress::OwnPuzzles& own);

    // The number of the puzzle chosen to play, once the window closed with one.
    std::optional<int> Chosen() const { return chosen_; }
    QTableView* Table() const { return table_; }

    // The row's puzzle is chosen and the window closes; Delete asks, then removes.
    void PlayCurrent();
    void RemoveCurrent();

private:
    const lang::StrList& texts_;
    progress::OwnPuzzles& own_;
    OwnPuzzleModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    std::optional<int> chosen_;
};

}  // namespace vantrel::ui
