// dbcheck LEVELS_DLL: deciphers a protected game database and prints its settings row, the
// number of solved puzzles and the board, marks and time played (milliseconds) of the game kept
// for the settings' puzzle, if any, one "name value" per line.
#include <cstdio>
#include <filesystem>

#include "storage/cipher_file.h"
#include "storage/data_files.h"
#include "storage/game_db.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: dbcheck LEVELS_DLL\n");
        return 2;
    }
    const std::filesystem::path plain = std::filesystem::path(argv[1]).string() + ".check.db";
    try {
        vantrel::storage::CipherFile(argv[1], plain, vantrel::storage::DatabaseFile().password,
                                     false);
        vantrel::storage::GameDb db(plain);
        const auto settings = db.ReadSettings();
        if (settings) {
            std::printf("left %d\ntop %d\nindex %d\nlang %d\nlevel %s\nhelp %s\n", settings->left,
                        settings->top, settings->index, settings->lang, settings->level.c_str(),
                        settings->help.c_str());
        }
        std::printf("solved %d\n", db.CountSolved());
        if (settings) {
            const auto kept = db.FindKeptGame(settings->level, settings->index);
            if (kept) {
                std::printf("kept %s\nmarks %s\nplayed %lld\n", kept->board.c_str(),
                            kept->marks.c_str(), static_cast<long long>(kept->played.count()));
            }
        }
        db.Close();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dbcheck: %s\n", error.what());
        std::filesystem::remove(plain);
        return 1;
    }
    std::filesystem::remove(plain);
    return 0;
}
