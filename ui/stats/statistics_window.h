// StatisticsWindow: the history of games at a glance, in the active language. Per level the
// puzzles solved of 2000, best, median and last-ten median times and the games left; the solve
// times over the days played; a map of each level's numbers where a click plays that puzzle;
// the unfinished games, a click from being continued; streaks, totals and the CSV export.
#pragma once

#include <QDialog>

#include "ui/stats/statistics_view.h"

class QListWidget;
class QTableWidget;

namespace vantrel::ui {

class StatisticsWindow : public QDialog {
public:
    StatisticsWindow(const StatisticsView& view, QWidget* parent);

private:
    QWidget* MakeFigures();
    QWidget* MakeMaps();
    QWidget* MakeUnfinished();
    QString Summary() const;
    void Play(int level, int number);

    const StatisticsView& view_;
};

}  // namespace vantrel::ui
