// The message table: kMessageRows texts per language that labels, hints and message boxes are
// composed from. Rows are read at the moment of use, so a text comes in the language active then.
// A new row goes after the last: its enum name here, kMessageRows one more, and its line in
// data/strlist.tsv in all six languages.
#pragma once

#include <QString>
#include <QStringList>

#include "lang/languages.h"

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
    // Added after the first 22; %1 and %2 are filled in at the moment of use.
    kMsgNotSavedYet = 22,
    kMsgKeptForLater = 23,
    kMsgNotSavedAtExit = 24,
    kMsgWorkFolderKept = 25,
    kMsgNotSaved = 26,
    kMsgNoUpdateAnswer = 27,
    kMsgNoConnection = 28,
    kMsgNoAnswerInTime = 29,
    kMsgServerError = 30,
    kMsgUnreadableAnswer = 31,
    // Printing: level names for paper (lblLevel stays English), the print dialog, the headings
    // above grids and the refusals. %1..%3 are filled in at the moment of use.
    kMsgLevelEasy = 32,
    kMsgLevelMedium = 33,
    kMsgLevelDifficult = 34,
    kMsgLevelExtreme = 35,
    kMsgPrintCaption = 36,
    kMsgPrintCurrent = 37,
    kMsgPrintGivensOnly = 38,
    kMsgPrintWithEntries = 39,
    kMsgPrintSet = 40,
    kMsgPrintLevel = 41,
    kMsgPrintFrom = 42,
    kMsgPrintCount = 43,
    kMsgPrintPerPage = 44,
    kMsgPrintSolutions = 45,
    kMsgPrintButton = 46,
    kMsgPuzzleHeading = 47,
    kMsgSolutionsHeading = 48,
    kMsgRangePastEnd = 49,
    kMsgPrintFailed = 50,
    kMsgPrinterNotOpened = 51,
    kMsgPrintSupportMissing = 52,
    // What a screen reader hears of the board.
    kMsgCellName = 53,
    kMsgCellEmpty = 54,
    kMsgCellGiven = 55,
    kMsgCellMarks = 56,
    kMsgBoardName = 57,
    // The Ctrl key as a keyboard of the language labels it, in the keys the hints show.
    kMsgCtrlKey = 58,
    // The game in play could not be kept (%1: why), and what is still safe.
    kMsgGameNotKept = 59,
    kMsgGameKeptLater = 60,
    // The manual update check while it waits for the server.
    kMsgAskingUpdateServer = 61,
    // A print into a file that could not be written whole: the file and the system's reason.
    kMsgPrintFileNotWritten = 62,
    // The pause button's hint in either state, and what a screen reader hears of the pause, of
    // a move taken back or done again (%1 is the cell's name) and of a mark button.
    kMsgPauseGame = 63,
    kMsgResumeGame = 64,
    kMsgGamePaused = 65,
    kMsgGameResumed = 66,
    kMsgUndone = 67,
    kMsgRedone = 68,
    kMsgMarkOn = 69,
    kMsgMarkOff = 70,
    // The step explainer: the grader's techniques by name, houses and cells, and the sentences
    // of its second press (%1.. are houses, cells and digits).
    kMsgTechNakedSingle = 71,
    kMsgTechHiddenSingle = 72,
    kMsgTechPointing = 73,
    kMsgTechClaiming = 74,
    kMsgTechNakedPair = 75,
    kMsgTechHiddenPair = 76,
    kMsgTechNakedTriple = 77,
    kMsgTechHiddenTriple = 78,
    kMsgTechXWing = 79,
    kMsgTechXYWing = 80,
    kMsgTechXYZWing = 81,
    kMsgTechSwordfish = 82,
    kMsgTechNakedQuad = 83,
    kMsgTechHiddenQuad = 84,
    kMsgTechContradictionChain = 85,
    kMsgTechContradictionNet = 86,
    kMsgTechTrial = 87,
    kMsgExplainRow = 88,
    kMsgExplainColumn = 89,
    kMsgExplainBox = 90,
    kMsgExplainCell = 91,
    kMsgExplainWhere = 92,
    kMsgExplainWhyNaked = 93,
    kMsgExplainWhyHidden = 94,
    kMsgExplainWhyLocked = 95,
    kMsgExplainWhyNakedSet = 96,
    kMsgExplainWhyHiddenSet = 97,
    kMsgExplainWhyFish = 98,
    kMsgExplainWhyWing = 99,
    kMsgExplainWhyChain = 100,
    kMsgExplainNoPlace = 101,
    kMsgExplainNoDigit = 102,
    kMsgExplainTwice = 103,
    kMsgExplainPlace = 104,
    kMsgExplainSearchOnly = 105,
    kMsgExplainWrongDigit = 106,
    kMsgExplainNoStep = 107,
    kMsgExplainSearch = 108,
    kMsgExplainWrongTitle = 109,
    // The player's own puzzles: the collection's name, what a reading refused and why (a
    // refusal's reason, "line %1: %2"), the whole text refused, the summary, the collection window.
    kMsgMyPuzzles = 110,
    kMsgNoPuzzleInText = 111,
    kMsgRefusedLineTooLong = 112,
    kMsgRefusedCharacter = 113,
    kMsgRefusedCells = 114,
    kMsgRefusedShortGrid = 115,
    kMsgRefusedClashRow = 116,
    kMsgRefusedClashColumn = 117,
    kMsgRefusedClashBox = 118,
    kMsgRefusedNoSolution = 119,
    kMsgRefusedManySolutions = 120,
    kMsgRefusedDuplicate = 121,
    kMsgRefusedLine = 122,
    kMsgTextTooLarge = 123,
    kMsgTextBinary = 124,
    kMsgTextUtf16 = 125,
    kMsgTextNotUtf8 = 126,
    kMsgTextCutShort = 127,
    kMsgTakenSummary = 128,
    kMsgMoreRefused = 129,
    kMsgTakingPuzzles = 130,
    kMsgAlreadyKept = 131,
    kMsgPuzzlesNotKept = 132,
    kMsgTypeInHint = 133,
    kMsgRemoveOwnPuzzle = 134,
    kMsgColumnNumber = 135,
    kMsgColumnPuzzle = 136,
    kMsgColumnRating = 137,
    kMsgColumnLevel = 138,
    kMsgColumnTakenIn = 139,
    kMsgColumnSolved = 140,
    kMsgColumnBestTime = 141,
    kMsgOpenPuzzles = 142,
    kMsgPuzzleFiles = 143,
    kMsgFileNotRead = 144,
    kMsgTakingCancelled = 145,
    kMsgPuzzleNotRemoved = 146,
    kMsgPreferences = 147,
    kMsgMarksInCells = 148,
    kMsgHighlight = 149,
    kMsgDeleteClears = 150,
    kMsgClose = 151,
    kMsgChoiceNotSaved = 152,
    kMsgRefusedUnsettled = 153,
    // The statistics window.
    kMsgStatistics = 154,
    kMsgStatsLevel = 155,
    kMsgStatsSolved = 156,
    kMsgStatsBest = 157,
    kMsgStatsMedian = 158,
    kMsgStatsLastTen = 159,
    kMsgStatsUnfinished = 160,
    kMsgStatsStateSolved = 161,
    kMsgStatsStateLeft = 162,
    kMsgStatsStateUntouched = 163,
    kMsgStatsLevelsTitle = 164,
    kMsgStatsTimesTitle = 165,
    kMsgStatsDayMedian = 166,
    kMsgStatsMovingMedian = 167,
    kMsgStatsMinutes = 168,
    kMsgStatsMapTitle = 169,
    kMsgStatsContinueTitle = 170,
    kMsgStatsStreaks = 171,
    kMsgStatsTotals = 172,
    kMsgStatsUndated = 173,
    kMsgStatsExport = 174,
    kMsgStatsCsvFilter = 175,
    kMsgStatsExportFailed = 176,
    kMsgStatsNoSolves = 177,
    kMsgStatsDay = 178,
    kMsgStatsPuzzles = 179,
    kMsgStatsClose = 180,
    kMsgStatsExplained = 181,
    kMsgStepPlayed = 182,
    kMsgColourStyle = 183,
    kMsgFollowDesktop = 184,
    kMsgLight = 185,
    kMsgDark = 186,
    kMsgZoom = 187,
};

inline constexpr int kMessageRows = 188;

// A window's string list. Its rows hold the language the window's translator last applied; the
// main window's holds the message table, which a language switch replaces as a whole.
class StrList {
public:
    StrList() = default;
    explicit StrList(QStringList rows) : rows_(std::move(rows)) {}

    // Row `row`; empty for a row the list doesn't have.
    QString operator[](int row) const { return rows_.value(row); }
    int count() const { return static_cast<int>(rows_.size()); }
    // An empty text keeps the row as it is, as a missing translation does.
    void setRow(int row, const QString& text);

    // Row `row` of the message table in the language with this index (German outside 1..6);
    // empty for a row outside the table.
    static QString Text(int language, int row);
    // The whole message table in one language.
    static QStringList MessageRows(int language);

private:
    QStringList rows_;
};

}  // namespace vantrel::lang
