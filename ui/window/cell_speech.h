// The words a screen reader says for a board cell, composed from the message table in the
// active language: "row 3, column 5: 7, given" as its name, its black pencil marks as its
// description. While the game is paused every cell says only that, as the cover shows nothing.
#pragma once

#include <QString>

#include "engine/game.h"
#include "lang/strlist.h"

namespace vantrel::ui {

// Cell at the 0-based column c and row r; rows and columns are said counted from 1.
QString CellName(const lang::StrList& strings, const Game& game, int c, int r);
// `marks` holds the marked digits in order ("147"); no marks, no description.
QString CellDescription(const lang::StrList& strings, const Game& game, const QString& marks);

}  // namespace vantrel::ui
