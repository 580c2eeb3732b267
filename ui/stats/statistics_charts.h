// The two plots of the statistics window on Qt Charts: the puzzles of each level as stacked bars
// (solved, unfinished, not played, of 2000), and the solve times over the days played with each
// level's moving median, on a log scale when the times spread widely.
#pragma once

#include <QtCharts/QChartView>

#include "ui/stats/statistics_view.h"

namespace vantrel::ui {

QChartView* MakeLevelBars(const StatisticsView& view, QWidget* parent);
QChartView* MakeSolveTimes(const StatisticsView& view, QWidget* parent);

// The level's name in the active language.
QString LevelText(const StatisticsView& view, int level);
// "12:05" or "1:02:05"; a dash for no time.
QString DurationText(std::optional<std::chrono::milliseconds> time);

// Slowest over fastest above this, the time axis is logarithmic.
inline constexpr double kLogScaleSpread = 20.0;

}  // namespace vantrel::ui
