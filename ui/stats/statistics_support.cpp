// The figures are computed here, in the game, with the plain C++ of the progress room; the module
// only lays them out. Qt Charts comes into memory with the module and not before.
#include "ui/stats/statistics_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QSaveFile>
#include <sstream>

#include "progress/history_csv.h"
#include "ui/module_loader.h"

namespace vantrel::ui {

// The module's library name for the platform, looked up in each folder of
// StatisticsModuleFolders().
QString StatisticsModuleFileName() {
#ifdef Q_OS_WIN
    return QStringLiteral("vantrel_stats.dll");
#else
    return QStringLiteral("libvantrel_stats.so");
#endif
}

// Built on the first call from the application's folder and returned by reference, so callers can
// replace the list before the module is loaded.
QStringList& StatisticsModuleFolders() {
    static QStringList folders{QDir(QCoreApplication::applicationDirPath()).filePath("stats")};
    return folders;
}

// Languages 1 to 6 index the table from one; any number outside falls back to 1, so 0 or 7 gives
// "de_DE" and 2 gives "en_GB".
QLocale LanguageLocale(int language) {
    static const char* const kNames[] = {"de_DE", "en_GB", "es_ES", "fr_FR", "it_IT", "pt_PT"};
    if (language < 1 || language > 6) language = 1;
    return QLocale(QString::fromLatin1(kNames[language - 1]));
}

// The figures come first, because each level's daily and moving medians are computed from its
// solves there; the moving median spans 7.
StatisticsView MakeStatisticsView(const storage::PlayHistory& history, const lang::StrList& texts,
                                  int language, progress::Days today) {
    StatisticsView view;
    view.figures = progress::ComputeFigures(history, today);
    for (std::size_t level = 0; level < kLevels.size(); ++level) {
        const auto& solves = view.figures.levels[level].solves;
        view.daily[level] = progress::DailyMedians(solves);
        view.moving[level] = progress::MovingMedian(solves, 7);
    }
    view.texts = texts;
    view.locale = LanguageLocale(language);
    return view;
}

// An empty name means the dialog was cancelled, which returns empty like a success. The CSV is
// built whole in memory first, so it goes out in one write.
QString ExportHistoryCsv(QWidget* parent, const storage::PlayHistory& history,
                         const lang::StrList& texts) {
    const QString file = QFileDialog::getSaveFileName(
        parent, texts[lang::kMsgStatsExport], QDir::home().filePath("vantrel-history.csv"),
        texts[lang::kMsgStatsCsvFilter]);
    if (file.isEmpty()) return {};
    std::ostringstream csv;
    progress::WriteHistoryCsv(csv, history);
    const std::string bytes = csv.str();
    // A file written whole or not at all: an old export survives a full disk.
    QSaveFile out(file);
    if (out.open(QIODevice::WriteOnly) &&
        out.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
            static_cast<qint64>(bytes.size()) &&
        out.commit()) {
        return {};
    }
    // The message is filled with the chosen path in native form and QSaveFile's error text.
    return texts[lang::kMsgStatsExportFailed].arg(QDir::toNativeSeparators(file),
                                                  out.errorString());
}

// The resolved symbol is cast to the signature of VantrelShowStatistics and must match it. When it
// cannot be resolved, `problem` keeps whatever ResolveModule put there. The call blocks until the
// modal window closes.
bool ShowStatisticsWindow(QWidget* parent, const StatisticsView& view, QString* problem) {
    using Entry = void (*)(QWidget*, const StatisticsView*);
    const auto entry = reinterpret_cast<Entry>(ResolveModule(
        StatisticsModuleFolders(), StatisticsModuleFileName(), "VantrelShowStatistics", problem));
    if (entry == nullptr) return false;
    entry(parent, &view);
    return true;
}

}  // namespace vantrel::ui
