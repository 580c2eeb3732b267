// The words of an explained step in the player's language: the headline of the first press
// ("Hidden single in box 4") and the one or two sentences of the second, from the message table.
#pragma once

#include <QString>

#include "engine/logic/explainer.h"
#include "lang/strlist.h"

namespace vantrel::ui {

QString HouseText(int house, const lang::StrList& texts);  // "row 3", "column 4", "box 6"
QString CellText(int cell, const lang::StrList& texts);    // "row 3, column 4"

QString StepHeadline(const logic::Explanation& step, const lang::StrList& texts);
QString StepReason(const logic::Explanation& step, const lang::StrList& texts);

}  // namespace vantrel::ui
