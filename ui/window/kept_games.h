// KeptGames: a game left unsolved is never lost. The board in play, its pencil marks and the time
// played are written to the game database within five seconds of a change (never on the key
// path: a timer does it when the loop is idle), and at once when the player leaves the puzzle;
// loading the puzzle again continues that game.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include "engine/game.h"

namespace vantrel::ui {

class CandidatePanels;
class TDtM;

class KeptGames : public QObject {
    Q_OBJECT
public:
    static constexpr int kWriteWithinMs = 5000;

    KeptGames(TDtM& dtm, Game& game, CandidatePanels& marks, QObject* parent);

    // Loads the puzzle, continuing the game kept for level and number when there is one that
    // fits it (its marks too); a kept game that does not fit is dropped silently.
    void Load(const QString& level, int number, const TBoard& puzzle);
    // The game in play changed: it is written within kWriteWithinMs.
    void Changed();
    // Writes the game in play now when it is worth keeping: an accepted entry, not solved.
    void KeepNow();
    // The game in play was solved or restarted: its kept copy goes.
    void Forget();

private:
    TDtM& dtm_;
    Game& game_;
    CandidatePanels& marks_;
    QTimer timer_;
    QString level_;  // the puzzle in play, as it was loaded
    int number_ = 0;
};

}  // namespace vantrel::ui
