// The game database: table Level (solved state and best time of each puzzle, found by level
// name and number), table Sets (the window settings, first row in PK order), table Games (the
// games left unsolved, found like Level) and table Preferences (the player's choices by name).
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "storage/history.h"

namespace vantrel::storage {

// The file is missing, not a SQLite database, lacks the tables and columns of a game database
// (a wrong password deciphers into such a file) or fails SQLite's integrity check: unsound.
class NotAGameDatabase : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The schema version this program reads and writes: the number of schema steps it knows.
int ProgramSchemaVersion();

// A sound game database written by a newer program; opening it changed nothing.
class DatabaseTooNew : public std::runtime_error {
public:
    DatabaseTooNew(const std::string& what, int fileVersion)
        : std::runtime_error(what), fileVersion_(fileVersion) {}
    int fileVersion() const { return fileVersion_; }

private:
    int fileVersion_;
};

// A sound game database that could not be read or brought up to this program's schema for a
// cause outside the file. The step that failed was rolled back: the file is as it was.
class DatabaseUnavailable : public std::runtime_error {
public:
    enum class Cause {
        NoSpace,   // the disk is full or a file-size limit was reached
        ReadOnly,  // the file or its folder cannot be written
        Busy,      // another program holds the file
        IoError,   // the system failed to read or write
    };
    DatabaseUnavailable(const std::string& what, Cause cause)
        : std::runtime_error(what), cause_(cause) {}
    Cause cause() const { return cause_; }

private:
    Cause cause_;
};

struct PuzzleState {
    bool solved = false;
    std::string time;  // "hh:nn:ss" when solved
};

// The settings row; a NULL column reads as 0 or empty text.
struct Settings {
    int left = 0;
    int top = 0;
    int index = 0;  // puzzle number
    int lang = 0;   // 1..6: German, English, Spanish, French, Italian, Portuguese
    std::string level;
    std::string help;
};

// A game left unsolved: the board in play as 81 values (row 1 first), the pencil marks as 729
// characters ('1' a black mark, cell by cell in the same order, digits 1..9), the time played.
// The texts are as stored; the reader checks them against the puzzle.
struct KeptGame {
    std::string board;
    std::string marks;
    std::chrono::milliseconds played{0};
};

// What a game database holds of the player's progress, read from another file to be taken back:
// its solved puzzles with their stored times, and its kept games.
struct SavedSolve {
    std::string level;
    int number = 0;
    std::string time;  // as stored; may not be readable
};
struct SavedGame {
    std::string level;
    int number = 0;
    KeptGame game;
};
struct SavedProgress {
    std::vector<SavedSolve> solves;
    std::vector<SavedGame> games;
};

// Reads the progress in `file` without writing it: opened read-only, so a file of an earlier
// schema is read as it is. Throws NotAGameDatabase when it is unsound, DatabaseTooNew, or
// DatabaseUnavailable when it cannot be read now.
SavedProgress ReadSavedProgress(const std::filesystem::path& file);

// A write either committed or was rolled back, leaving every row as it was. RolledBack may pass
// when tried again (a full disk, an I/O error, a busy or read-only file); Refused never will
// (a text too long for its column, data the table refuses).
enum class WriteResult { Committed, RolledBack, Refused };

class OwnPuzzleTables;  // storage/own_puzzle_tables.h

class GameDb {
public:
    // Opens an existing file and brings it to ProgramSchemaVersion(). Throws NotAGameDatabase
    // when it is none or is damaged, DatabaseTooNew, or DatabaseUnavailable when a step could not
    // be written (or the file not read) for a cause outside it.
    explicit GameDb(const std::filesystem::path& file);
    ~GameDb();
    GameDb(const GameDb&) = delete;
    GameDb& operator=(const GameDb&) = delete;

    // Reads throw std::runtime_error on a database error or after Close.
    // Solved puzzles of all four levels together.
    int CountSolved();
    // Level names match exactly, letter case included; nullopt when no row has the pair.
    std::optional<PuzzleState> FindPuzzle(std::string_view level, int number);
    // One transaction; elapsed is the game's elapsedtime in milliseconds. A stored time strictly
    // greater than elapsed is replaced; elapsed of 24 hours or more never replaces one, but a
    // first solution stores its time of day. A pair without a row gets one; a pair that names
    // no puzzle of the catalogue is refused. A stored time that cannot be read counts as no best
    // time. The game's history row, when given, is written in the same transaction.
    WriteResult RecordSolution(std::string_view level, int number,
                               std::chrono::milliseconds elapsed,
                               const GameRecord* game = nullptr);

    // The game left on this puzzle, if any. Throws std::runtime_error like the other reads.
    std::optional<KeptGame> FindKeptGame(std::string_view level, int number);
    // One transaction each: the game replaces any kept before for the puzzle; forgetting one
    // that is not there commits too. Only puzzles of the catalogue are kept. The game's history
    // row, when given, is written in the same transaction as the board.
    WriteResult KeepGame(std::string_view level, int number, const KeptGame& game,
                         const GameRecord* record = nullptr);
    WriteResult ForgetGame(std::string_view level, int number);

    // The puzzles of the catalogue solved in `saved` that are not solved here.
    int CountMissingSolves(const SavedProgress& saved);
    // One transaction: every solve of `saved` is recorded (of two readable times the smaller is
    // kept; a readable one beats one that cannot be read), and its kept games are added for
    // puzzles that have none here; a kept game here is never replaced. Pairs outside the
    // catalogue are passed over. Rolled back whole on any failure.
    WriteResult TakeBack(const SavedProgress& saved);

    // The latest game of the puzzle not solved: the one its kept board continues.
    std::optional<GameRecord> FindOpenGame(std::string_view collection, std::string_view level,
                                           int number);
    // The history, the solves of Level and the kept games, for the statistics.
    PlayHistory ReadPlayHistory();

    // The first Sets row in PK order; nullopt when the table is empty.
    std::optional<Settings> ReadSettings();
    // One transaction into the first row, or a new row when there is none. Texts longer than
    // the columns (50 characters) roll back.
    WriteResult StoreSettings(const Settings& settings);

    // The player's own puzzles, on this connection. Throws std::runtime_error after Close.
    OwnPuzzleTables& OwnPuzzles();
    // The player's choices as stored, name to value; a choice never made has no row. Throws
    // std::runtime_error like the other reads.
    std::map<std::string, std::string> ReadPreferences();
    // One transaction: the choice `name` holds `value`. A name of more than 50 characters or a
    // value of more than 200 is refused.
    WriteResult StorePreference(std::string_view name, std::string_view value);

    // Why the last write rolled back, in SQLite's words ("database or disk is full", ...).
    const std::string& LastError() const { return lastError_; }

    // The whole database as the connection sees it, committed writes included, even when the
    // file's name has gone meanwhile. Throws std::runtime_error.
    std::vector<std::uint8_t> Snapshot();

    // Disconnects, so the file can be protected; further calls throw.
    void Close();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string lastError_;
    Impl& Open();
    WriteResult RolledBack(const std::exception& error);
};

}  // namespace vantrel::storage
