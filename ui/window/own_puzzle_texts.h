// What the player reads about a puzzle brought in: the reason of a refusal and the reason a whole
// text was refused, composed from the message table in the active language.
#pragma once

#include <QString>

#include "engine/puzzle_reader.h"
#include "lang/strlist.h"

namespace vantrel::ui {

// "two 4s in row 3", "this puzzle has more than one solution", ...
QString RefusalReason(const Refusal& refusal, const lang::StrList& texts);
// "line 17: two 4s in row 3"
QString RefusalLine(const Refusal& refusal, const lang::StrList& texts);
// Why nothing of the text was read.
QString TextProblemText(TextProblem problem, const ReaderLimits& limits,
                        const lang::StrList& texts);
// The first letter raised and a full stop added, for a reason shown on its own.
QString Sentence(const QString& reason);

}  // namespace vantrel::ui
