// What the game hands the statistics module: the figures ready to show, the message table and
// locale of the active language, and what a click asks of the game. Plain data and callbacks, so
// the module needs nothing of the game's libraries.
#pragma once

#include <QLocale>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "engine/levels.h"
#include "lang/strlist.h"
#include "progress/statistics.h"

namespace vantrel::ui {

struct StatisticsView {
    progress::Figures figures;
    // Per level: the median of each day played and its moving median.
    std::array<std::vector<progress::DayPoint>, kLevels.size()> daily;
    std::array<std::vector<progress::DayPoint>, kLevels.size()> moving;
    lang::StrList texts;  // the message table in the active language
    QLocale locale;       // the active language's: dates and numbers
    // Loads puzzle `number` of level `level` (0..3), continuing its kept game; the window closes.
    std::function<void(int level, int number)> play;
    // Writes the history through the system file dialog, `parent` its owner.
    std::function<void(QWidget* parent)> exportCsv;
};

}  // namespace vantrel::ui

// The module's one entry: builds the statistics window on `view` and shows it modal until the
// player closes it or picks a puzzle.
extern "C" void VantrelShowStatistics(QWidget* parent, const vantrel::ui::StatisticsView* view);
