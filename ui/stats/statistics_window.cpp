// Built whole when it opens and never updated: it is modal, so nothing it shows can change while
// it is up, and a puzzle picked closes it before the game loads that puzzle.
#include "ui/stats/statistics_window.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/stats/puzzle_map.h"
#include "ui/stats/statistics_charts.h"

namespace vantrel::ui {

namespace {

// A label in the parent's font, made bold, used as a section heading.
QLabel* Heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Truncates to whole minutes: 7,500,000 ms is 125 minutes and gives "2 h 05 min"; the hours follow
// the locale's number format.
QString PlayedText(std::chrono::milliseconds played, const QLocale& locale) {
    const qint64 minutes = played.count() / 60000;
    return locale.toString(minutes / 60) + " h " +
           QString::number(minutes % 60).rightJustified(2, '0') + " min";
}

}  // namespace

// view_ is held by reference, so the view must outlive the window. Grid rows: bars and figures,
// the times plot across both columns, the caption, the maps with the list, then the buttons.
StatisticsWindow::StatisticsWindow(const StatisticsView& view, QWidget* parent)
    : QDialog(parent), view_(view) {
    setObjectName("StatisticsWindow");
    setWindowTitle(view.texts[lang::kMsgStatistics]);
    setLocale(view.locale);
    auto* layout = new QGridLayout(this);
    QChartView* bars = MakeLevelBars(view, this);
    bars->setObjectName("levelBars");
    bars->setMinimumSize(420, 210);
    layout->addWidget(bars, 0, 0);
    layout->addWidget(MakeFigures(), 0, 1);
    QChartView* times = MakeSolveTimes(view, this);
    times->setObjectName("solveTimes");
    times->setMinimumHeight(260);
    layout->addWidget(times, 1, 0, 1, 2);
    auto* caption = new QLabel("● " + view.texts[lang::kMsgStatsDayMedian] + "   ━ " +
                                   view.texts[lang::kMsgStatsMovingMedian],
                               this);
    caption->setAlignment(Qt::AlignCenter);
    layout->addWidget(caption, 2, 0, 1, 2);
    // The maps and the list share a row of their own, so neither widens the columns above.
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(MakeMaps());
    bottom->addWidget(MakeUnfinished(), 1);
    layout->addLayout(bottom, 3, 0, 1, 2);
    auto* buttons = new QDialogButtonBox(this);
    // The close button takes the reject role, so it emits rejected() and closes the dialog through
    // reject() below.
    buttons->addButton(view.texts[lang::kMsgStatsClose], QDialogButtonBox::RejectRole);
    auto* exportButton = buttons->addButton(view.texts[lang::kMsgStatsExport],
                                            QDialogButtonBox::ActionRole);
    exportButton->setObjectName("exportCsv");
    // Export leaves the window open and passes it as the owner of the file dialog.
    connect(exportButton, &QPushButton::clicked, this, [this] { view_.exportCsv(this); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons, 4, 0, 1, 2);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
}

// A table of the levels' figures with the summary text under it, packed to the top by a stretch.
QWidget* StatisticsWindow::MakeFigures() {
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* table = new QTableWidget(static_cast<int>(kLevels.size()), 5, box);
    table->setObjectName("levelFigures");
    table->setHorizontalHeaderLabels(
        {view_.texts[lang::kMsgStatsSolved], view_.texts[lang::kMsgStatsBest],
         view_.texts[lang::kMsgStatsMedian], view_.texts[lang::kMsgStatsLastTen],
         view_.texts[lang::kMsgStatsUnfinished]});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int level = 0; level < static_cast<int>(kLevels.size()); ++level) {
        const progress::LevelFigures& figures = view_.figures.levels[level];
        table->setVerticalHeaderItem(level, new QTableWidgetItem(LevelText(view_, level)));
        // The cells follow the order of the header labels set above.
        const QString cells[] = {
            view_.locale.toString(figures.solved) + " / " +
                view_.locale.toString(kPuzzlesPerLevel),
            DurationText(figures.best), DurationText(figures.median),
            DurationText(figures.lastTenMedian),
            view_.locale.toString(static_cast<int>(figures.unfinished.size()))};
        for (int column = 0; column < 5; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(level, column, item);
        }
    }
    // Every column shows whole: the table asks for the width of its contents.
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    // The frame counts twice, once for each side, in both width and height.
    const int frame = 2 * table->frameWidth();
    // The fixed size is the headers' extents plus the frame, so every cell shows with the scroll
    // bars turned off.
    table->setFixedSize(table->verticalHeader()->sizeHint().width() +
                            table->horizontalHeader()->length() + frame,
                        table->horizontalHeader()->sizeHint().height() +
                            table->verticalHeader()->length() + frame);
    layout->addWidget(table);
    auto* summary = new QLabel(Summary(), box);
    summary->setObjectName("summary");
    summary->setWordWrap(true);
    // Capping the summary at the table's width makes it wrap instead of widening the column.
    summary->setMaximumWidth(table->width());
    layout->addWidget(summary);
    layout->addStretch();
    return box;
}

// Lines are joined with newlines; the explained and undated lines appear only when their counts
// are above zero.
QString StatisticsWindow::Summary() const {
    const progress::Figures& figures = view_.figures;
    const QLocale& locale = view_.locale;
    QString text = view_.texts[lang::kMsgStatsStreaks]
                       .arg(locale.toString(figures.streaks.current),
                            locale.toString(figures.streaks.longest));
    text += "\n" + view_.texts[lang::kMsgStatsTotals].arg(
                       locale.toString(figures.totals.games), locale.toString(figures.totals.solved),
                       PlayedText(figures.totals.played, locale));
    if (figures.totals.explained > 0) {
        text += "\n" + view_.texts[lang::kMsgStatsExplained].arg(
                           locale.toString(figures.totals.explained));
    }
    if (figures.totals.undatedSolves > 0) {
        text += "\n" + view_.texts[lang::kMsgStatsUndated].arg(
                           locale.toString(figures.totals.undatedSolves));
    }
    return text;
}

// The heading spans the four columns; each level gets its name in row 1 and its map in row 2.
QWidget* StatisticsWindow::MakeMaps() {
    auto* box = new QWidget(this);
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Heading(view_.texts[lang::kMsgStatsMapTitle], box), 0, 0, 1, 4);
    const QString states[] = {view_.texts[lang::kMsgStatsStateUntouched],
                              view_.texts[lang::kMsgStatsStateLeft],
                              view_.texts[lang::kMsgStatsStateSolved]};
    for (int level = 0; level < static_cast<int>(kLevels.size()); ++level) {
        const auto& map = view_.figures.levels[level].map;
        const QString name = LevelText(view_, level);
        auto* widget = new PuzzleMap(
            map,
            [map = &map, name, states](int number) {
                return name + " " + QString::number(number) + ": " +
                       states[static_cast<int>((*map)[number - 1])];
            },
            [this, level](int number) { Play(level, number); }, box);
        widget->setObjectName(QString("puzzleMap%1").arg(level));
        layout->addWidget(new QLabel(name, box), 1, level);
        layout->addWidget(widget, 2, level);
    }
    return box;
}

// Each item stores its level under UserRole and its number under UserRole + 1, so picking needs no
// parsing of the text.
QWidget* StatisticsWindow::MakeUnfinished() {
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Heading(view_.texts[lang::kMsgStatsContinueTitle], box));
    auto* list = new QListWidget(box);
    list->setObjectName("unfinishedGames");
    for (int level = 0; level < static_cast<int>(kLevels.size()); ++level) {
        for (const int number : view_.figures.levels[level].unfinished) {
            auto* item = new QListWidgetItem(LevelText(view_, level) + " " +
                                             view_.locale.toString(number), list);
            item->setData(Qt::UserRole, level);
            item->setData(Qt::UserRole + 1, number);
        }
    }
    // One click continues it, and Enter does for the keyboard.
    const auto pick = [this](QListWidgetItem* item) {
        Play(item->data(Qt::UserRole).toInt(), item->data(Qt::UserRole + 1).toInt());
    };
    connect(list, &QListWidget::itemClicked, this, pick);
    connect(list, &QListWidget::itemActivated, this, pick);
    layout->addWidget(list);
    return box;
}

// accept() comes first, so the dialog is hidden and marked finished before the game loads the
// puzzle.
void StatisticsWindow::Play(int level, int number) {
    accept();
    view_.play(level, number);
}

}  // namespace vantrel::ui
