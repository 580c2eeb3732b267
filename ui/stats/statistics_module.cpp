// The statistics module: the only code that links Qt Charts. The game loads it when the player
// first opens the statistics, so the library is not in memory before.
#include "ui/stats/statistics_view.h"
#include "ui/stats/statistics_window.h"

extern "C" Q_DECL_EXPORT void VantrelShowStatistics(QWidget* parent,
                                                    const vantrel::ui::StatisticsView* view) {
    vantrel::ui::StatisticsWindow window(*view, parent);
    window.exec();
}
