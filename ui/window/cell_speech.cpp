// Row before column, as a reader scans a grid; the given is said after the content so that
// moving along a row starts every cell with where it is.
#include "ui/window/cell_speech.h"

#include <QStringList>

namespace vantrel::ui {

QString CellName(const lang::StrList& strings, const Game& game, int c, int r) {
    if (game.paused()) return strings[lang::kMsgGamePaused];
    const int value = game.board()[c + 1][r + 1].Value;
    const QString content = value > 0 ? QString::number(value) : strings[lang::kMsgCellEmpty];
    QString name = strings[lang::kMsgCellName].arg(QString::number(r + 1),
                                                   QString::number(c + 1), content);
    if (game.IsGiven(c + 1, r + 1)) name += ", " + strings[lang::kMsgCellGiven];
    return name;
}

QString CellDescription(const lang::StrList& strings, const Game& game, const QString& marks) {
    if (marks.isEmpty() || game.paused()) return {};
    QStringList digits;
    for (const QChar digit : marks) digits.append(digit);
    return strings[lang::kMsgCellMarks].arg(digits.join(' '));
}

}  // namespace vantrel::ui
