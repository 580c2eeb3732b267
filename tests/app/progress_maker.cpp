// progress_maker LEVELS_DLL: gives a protected game database some progress to keep: two solved
// puzzles and the settings Medium 57 in English at 100,100.
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "storage/cipher_file.h"
#include "storage/data_files.h"
#include "storage/game_db.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: progress_maker LEVELS_DLL\n");
        return 2;
    }
    const std::filesystem::path plain = std::filesystem::path(argv[1]).string() + ".plain.db";
    const auto password = vantrel::storage::DatabaseFile().password;
    try {
        vantrel::storage::CipherFile(argv[1], plain, password, false);
        {
            vantrel::storage::GameDb db(plain);
            using std::chrono::seconds;
            if (db.RecordSolution("Easy", 7, seconds(300)) !=
                    vantrel::storage::WriteResult::Committed ||
                db.RecordSolution("Difficult", 12, seconds(900)) !=
                    vantrel::storage::WriteResult::Committed ||
                db.StoreSettings({100, 100, 57, 2, "Medium", "English.pdf"}) !=
                    vantrel::storage::WriteResult::Committed) {
                throw std::runtime_error("a write was rolled back");
            }
            db.Close();
        }
        vantrel::storage::CipherFile(plain, argv[1], password, true);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "progress_maker: %s\n", error.what());
        std::filesystem::remove(plain);
        return 1;
    }
    std::filesystem::remove(plain);
    return 0;
}
