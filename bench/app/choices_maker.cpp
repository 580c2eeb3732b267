// choices_maker LEVELS_DLL NAME=VALUE...: sets the player's choices in a protected game database
// and keeps a game of Easy 1 with every candidate of its empty cells marked black, so a run of
// the game with the display choices on paints marks and shades on every key.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/catalogue.h"
#include "engine/levels.h"
#include "engine/puzzle_text.h"
#include "storage/cipher_file.h"
#include "storage/data_files.h"
#include "storage/game_db.h"

namespace {

using namespace vantrel;

// '1' for each digit that neither the cell's row, column nor box holds, in the kept order.
std::string CandidateMarks(const TBoard& board) {
    std::string marks(81 * 9, '0');
    for (int c = 1; c <= 9; ++c) {
        for (int r = 1; r <= 9; ++r) {
            if (board[c][r].Value > 0) continue;
            for (int n = 1; n <= 9; ++n) {
                bool free = true;
                for (int i = 1; i <= 9; ++i) {
                    const int bc = (c - 1) / 3 * 3 + 1 + (i - 1) % 3;
                    const int br = (r - 1) / 3 * 3 + 1 + (i - 1) / 3;
                    free = free && board[i][r].Value != n && board[c][i].Value != n &&
                           board[bc][br].Value != n;
                }
                if (free) marks[static_cast<std::size_t>(((r - 1) * 9 + c - 1) * 9 + n - 1)] = '1';
            }
        }
    }
    return marks;
}

void Change(storage::GameDb& db, int argc, char** argv) {
    for (int i = 2; i < argc; ++i) {
        const char* equals = std::strchr(argv[i], '=');
        if (equals == nullptr) throw std::runtime_error(std::string("not NAME=VALUE: ") + argv[i]);
        if (db.StorePreference(std::string(argv[i], static_cast<std::size_t>(equals - argv[i])), equals + 1) !=
            storage::WriteResult::Committed) {
            throw std::runtime_error("a choice was not written: " + db.LastError());
        }
    }
    TBoard puzzle{};
    ParsePuzzleText(FindPuzzleText(PuzzleResourceName(kLevels[0].prefix, 1)).value_or(""), puzzle);
    const storage::KeptGame game{ValuesText(puzzle), CandidateMarks(puzzle),
                                 std::chrono::milliseconds(1000)};
    if (db.KeepGame("Easy", 1, game) != storage::WriteResult::Committed) {
        throw std::runtime_error("the game was not kept: " + db.LastError());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: choices_maker LEVELS_DLL NAME=VALUE...\n");
        return 2;
    }
    const std::filesystem::path plain = std::filesystem::path(argv[1]).string() + ".plain.db";
    const auto password = storage::DatabaseFile().password;
    try {
        storage::CipherFile(argv[1], plain, password, false);
        {
            storage::GameDb db(plain);
            Change(db, argc, argv);
            db.Close();
        }
        storage::CipherFile(plain, argv[1], password, true);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "choices_maker: %s\n", error.what());
        std::filesystem::remove(plain);
        return 1;
    }
    std::filesystem::remove(plain);
    return 0;
}
