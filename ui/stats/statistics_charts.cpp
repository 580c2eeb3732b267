// Daily medians are drawn as one thin line with its points, not as scatter items: a line series
// paints its points in one pass, where a scatter series makes an item of each, and a long
// history has thousands of days.
#include "ui/stats/statistics_charts.h"

#include <QDateTime>
#include <QGraphicsLayout>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QHorizontalStackedBarSeries>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <optional>

#include "ui/stats/puzzle_map.h"

namespace vantrel::ui {

namespace {

using progress::PuzzleState;

// One colour per level, indexed by level: each moving-median line uses it whole, and the daily
// line uses it at alpha 90, so the two lines of a level share a hue.
const QColor kLevelColors[kLevels.size()] = {QColor(0x36, 0xa0, 0x47), QColor(0x2f, 0x6f, 0xd6),
                                             QColor(0xe0, 0x84, 0x1b), QColor(0xc8, 0x32, 0x3c)};

// Settings shared by both plots: the chart's locale formats axis numbers in the active language,
// animation is off, and the margins are zero so the chart fills its view.
QChart* NewChart(const StatisticsView& view, const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setLocale(view.locale);
    chart->setLocalizeNumbers(true);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

// Wraps the chart in a view that owns it, with antialiasing on so the thin lines and round points
// draw smoothly.
QChartView* ViewOf(QChart* chart, QWidget* parent) {
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

// Local noon of each day, counted from one conversion: a local conversion reads the zone's file
// every time, and a long history has thousands of days. A daylight-saving change moves noon by an
// hour at most, never into another day.
class NoonOfDay {
public:
    // Runs the only calendar conversion: the day becomes a QDate, then local noon of that date in
    // milliseconds since the epoch.
    explicit NoonOfDay(progress::Days day) : day_(day) {
        const auto ymd = std::chrono::year_month_day(day);
        const QDate date(static_cast<int>(ymd.year()), static_cast<int>(unsigned(ymd.month())),
                         static_cast<int>(unsigned(ymd.day())));
        noon_ = QDateTime(date, QTime(12, 0)).toMSecsSinceEpoch();
    }
    // Every other day is the anchor plus whole days of 86,400,000 ms, so three days after the
    // anchor gives noon_ + 259,200,000; days before the anchor give negative offsets.
    qint64 operator()(progress::Days day) const {
        return noon_ + static_cast<qint64>((day - day_).count()) * 24 * 3600 * 1000LL;
    }

private:
    progress::Days day_;
    qint64 noon_ = 0;
};

// Milliseconds to fractional minutes: 90,000 ms gives 1.5.
double Minutes(std::chrono::milliseconds time) { return time.count() / 60000.0; }

// Above this many days, a level's daily series is drawn as a line without point markers.
constexpr std::size_t kDaysWithPoints = 300;

}  // namespace

// Level names must sit consecutively in the message table from the Easy entry, so level 2 reads
// kMsgLevelEasy + 2; `level` must be a valid level index.
QString LevelText(const StatisticsView& view, int level) {
    return view.texts[lang::kMsgLevelEasy + level];
}

// Adding 500 before dividing rounds to the nearest second: 65,499 ms gives 65 s and "1:05", and
// 3,725,400 ms gives 3725 s and "1:02:05". Minutes carry no leading zero below an hour.
QString DurationText(std::optional<std::chrono::milliseconds> time) {
    if (!time) return QStringLiteral("–");
    const qint64 seconds = (time->count() + 500) / 1000;
    const auto two = [](qint64 n) { return QString::number(n).rightJustified(2, '0'); };
    if (seconds < 3600) return QString::number(seconds / 60) + ':' + two(seconds % 60);
    return QString::number(seconds / 3600) + ':' + two(seconds / 60 % 60) + ':' + two(seconds % 60);
}

// Builds one bar set per state, each holding one count per level, so the stacked bars of a level
// add up to the size of its map.
QChartView* MakeLevelBars(const StatisticsView& view, QWidget* parent) {
    QChart* chart = NewChart(view, view.texts[lang::kMsgStatsLevelsTitle]);
    auto* series = new QHorizontalStackedBarSeries;
    const struct {
        lang::Msg name;
        PuzzleState state;
    } parts[] = {{lang::kMsgStatsStateSolved, PuzzleState::Solved},
                 {lang::kMsgStatsStateLeft, PuzzleState::Left},
                 {lang::kMsgStatsStateUntouched, PuzzleState::Untouched}};
    // Each set takes PuzzleMap's colour for its state, so the bars and the maps below agree; a
    // border of the same colour leaves no outline between the parts.
    for (const auto& part : parts) {
        auto* set = new QBarSet(view.texts[part.name]);
        set->setColor(PuzzleMap::ColorOf(part.state));
        set->setBorderColor(PuzzleMap::ColorOf(part.state));
        // Bars run from the bottom up: the last level first puts Easy on top.
        for (int level = static_cast<int>(kLevels.size()) - 1; level >= 0; --level) {
            const auto& map = view.figures.levels[static_cast<std::size_t>(level)].map;
            *set << static_cast<qreal>(std::count(map.begin(), map.end(), part.state));
        }
        series->append(set);
    }
    // Each bar fills 60% of its category's height.
    series->setBarWidth(0.6);
    chart->addSeries(series);
    auto* levels = new QBarCategoryAxis;
    // Categories go in the same reversed order as the values above; otherwise each bar would stand
    // beside another level's name.
    for (int level = static_cast<int>(kLevels.size()) - 1; level >= 0; --level) {
        levels->append(LevelText(view, level));
    }
    chart->addAxis(levels, Qt::AlignLeft);
    series->attachAxis(levels);
    auto* count = new QValueAxis;
    // A fixed scale from 0 to the level size makes the levels comparable and keeps full levels
    // from stretching the axis.
    count->setRange(0, kPuzzlesPerLevel);
    count->setTickCount(5);
    count->setLabelFormat("%.0f");
    count->setTitleText(view.texts[lang::kMsgStatsPuzzles]);
    chart->addAxis(count, Qt::AlignBottom);
    series->attachAxis(count);
    return ViewOf(chart, parent);
}

// Builds a daily line and a moving line for each level that has solves, pushed into `all` in that
// order, so even indices are daily series. The extremes of time and day are gathered from the
// daily points of all levels together.
QChartView* MakeSolveTimes(const StatisticsView& view, QWidget* parent) {
    QChart* chart = NewChart(view, view.texts[lang::kMsgStatsTimesTitle]);
    double fastest = 0;
    double slowest = 0;
    qint64 first = 0;
    qint64 last = 0;
    bool any = false;
    std::vector<QAbstractSeries*> all;
    // Optional because no level may have a point; it is anchored at the first point found, and any
    // anchor works since the functor counts days relative to it.
    std::optional<NoonOfDay> noonOf;
    for (std::size_t level = 0; level < kLevels.size(); ++level) {
        if (view.daily[level].empty()) continue;
        if (!noonOf) noonOf.emplace(view.daily[level].front().day);
        auto* daily = new QLineSeries;
        auto* moving = new QLineSeries;
        moving->setName(LevelText(view, static_cast<int>(level)));
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(view.daily[level].size()));
        for (const progress::DayPoint& point : view.daily[level]) {
            // A floor of one second (1/60 minute) keeps every value positive for a log axis and
            // keeps `fastest` above zero for the spread test below.
            const double minutes = std::max(Minutes(point.time), 1.0 / 60);
            const qint64 at = (*noonOf)(point.day);
            points.append(QPointF(static_cast<qreal>(at), minutes));
            // On the first point `any` is still false, so each extreme takes that point's value
            // instead of comparing against the zero it started with.
            fastest = any ? std::min(fastest, minutes) : minutes;
            slowest = any ? std::max(slowest, minutes) : minutes;
            first = any ? std::min(first, at) : at;
            last = any ? std::max(last, at) : at;
            any = true;
        }
        // One replace() hands the series all its points at once rather than one append per point.
        daily->replace(points);
        points.clear();
        // The moving median uses the same noon anchor, so both lines of a level sit at the same x
        // for a day.
        for (const progress::DayPoint& point : view.moving[level]) {
            points.append(QPointF(static_cast<qreal>((*noonOf)(point.day)),
                                  std::max(Minutes(point.time), 1.0 / 60)));
        }
        moving->replace(points);
        QColor light = kLevelColors[level];
        light.setAlpha(90);
        daily->setPen(QPen(light, 1));
        // Past a few hundred days the points are closer than pixels: the line alone shows them.
        daily->setPointsVisible(view.daily[level].size() <= kDaysWithPoints);
        daily->setMarkerSize(4);
        moving->setPen(QPen(kLevelColors[level], 2.5));
        all.push_back(daily);
        all.push_back(moving);
    }
    // With no solve at all the chart keeps only a title telling so, with no series, axes or
    // legend.
    if (!any) {
        chart->setTitle(view.texts[lang::kMsgStatsTimesTitle] + " — " +
                        view.texts[lang::kMsgStatsNoSolves]);
        chart->legend()->hide();
        return ViewOf(chart, parent);
    }
    // The series go into the chart before the legend markers are looked up and before any axis is
    // attached, since both need them in place.
    for (QAbstractSeries* series : all) chart->addSeries(series);
    // The legend names each level once, on its moving median; the window's caption says what
    // the points and the lines are.
    for (std::size_t i = 0; i < all.size(); i += 2) {
        for (QLegendMarker* marker : chart->legend()->markers(all[i])) marker->setVisible(false);
    }
    auto* days = new QDateTimeAxis;
    days->setFormat(view.locale.dateFormat(QLocale::ShortFormat));
    days->setTickCount(6);
    // A single day still gets a span to stand in.
    const qint64 day = 24 * 3600 * 1000LL;
    days->setRange(QDateTime::fromMSecsSinceEpoch(first - day),
                   QDateTime::fromMSecsSinceEpoch(last + day));
    days->setTitleText(view.texts[lang::kMsgStatsDay]);
    chart->addAxis(days, Qt::AlignBottom);
    QAbstractAxis* time = nullptr;
    // Example: a fastest of 0.5 min and a slowest of 15 min give a spread of 30, above 20, so a
    // log axis from about 0.33 to 22.5; a smaller spread gets a linear axis from 0 to 110% of the
    // slowest, rounded to nice ticks.
    if (slowest / fastest > kLogScaleSpread) {
        auto* log = new QLogValueAxis;
        log->setBase(10);
        log->setRange(fastest / 1.5, slowest * 1.5);
        log->setLabelFormat("%g");
        log->setMinorTickCount(8);
        time = log;
    } else {
        auto* linear = new QValueAxis;
        linear->setRange(0, slowest * 1.1);
        linear->setLabelFormat("%.0f");
        linear->applyNiceNumbers();
        time = linear;
    }
    time->setTitleText(view.texts[lang::kMsgStatsMinutes]);
    // The name records which axis was chosen, using the same test as above.
    time->setObjectName(slowest / fastest > kLogScaleSpread ? "logTimeAxis" : "timeAxis");
    chart->addAxis(time, Qt::AlignLeft);
    // Both axes have already been added to the chart, which attaching requires.
    for (QAbstractSeries* series : all) {
        series->attachAxis(days);
        series->attachAxis(time);
    }
    return ViewOf(chart, parent);
}

}  // namespace vantrel::ui
