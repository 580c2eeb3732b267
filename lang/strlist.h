// The message table: 22 texts per language that labels, hints and message boxes are composed
// from. Rows are read at the moment of use, so a text always comes in the active language.
#pragma once

#include <QString>
#include <array>

#include "lang/dispatcher.h"

namespace vantrel::lang {

// Row numbers of the table, named for their use.
enum Msg : int {
    kMsgFilled = 0,
    kMsgMissing = 1,
    kMsgPdfMissing = 2,
    kMsgContactAuthor = 3,
    kMsgWarningCaption = 4,
    kMsgNewVersion = 5,
    kMsgUpdateNow = 6,
    kMsgQuestionCaption = 7,
    kMsgNoNewVersion = 8,
    kMsgUpToDate = 9,
    kMsgInformationCaption = 10,
    kMsgUpdateCaption = 11,
    kMsgDeadEnd = 12,
    kMsgCongratulations = 13,
    kMsgSolvedIn = 14,
    kMsgVantrel = 15,
    kMsgSolved = 16,
    kMsgTotalSolved = 17,
    kMsgVersion = 18,
    kMsgRestartPuzzle = 19,
    kMsgAreYouSure = 20,
    kMsgSum = 21,
};

inline constexpr int kMessageRows = 22;

class StrList {
public:
    explicit StrList(const Dispatcher& dispatcher) : dispatcher_(&dispatcher) {}

    // Row `row` in the active language.
    QString operator[](int row) const { return Text(dispatcher_->active(), row); }

    // Row `row` in the language with this index; empty for a row outside 0..21.
    static QString Text(int language, int row);

private:
    const Dispatcher* dispatcher_;
};

}  // namespace vantrel::lang
