// progress_maker LEVELS_DLL [LEFT TOP]: gives a protected game database some progress to keep:
// two solved puzzles and the settings Medium 57 in English at 100,100 or the position given.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "storage/cipher_file.h"
#include "storage/data_files.h"
#include "storage/game_db.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: progress_maker LEVELS_DLL [LEFT TOP]\n");
        return 2;
    }
    // The position is either both LEFT and TOP, or the 100,100 default when they are left out.
    const int left = argc == 4 ? std::stoi(argv[2]) : 100;
    const int top = argc == 4 ? std::stoi(argv[3]) : 100;
    const std::filesystem::path plain = std::filesystem::path(argv[1]).string() + ".plain.db";
    const auto password = vantrel::storage::DatabaseFile().password;
    try {
        // With `false`, the file is deciphered into the plain copy next to it. The last step
        // enciphers it back over the same file with `true`.
        vantrel::storage::CipherFile(argv[1], plain, password, false);
        {
            // The database lives in its own scope, so it is closed and destroyed before the plain
            // file is enciphered back.
            vantrel::storage::GameDb db(plain);
            using std::chrono::seconds;
            // Each write must report Committed. Any other result throws, so the file given is not
            // rewritten and the plain copy is removed.
            if (db.RecordSolution("Easy", 7, seconds(300)) !=
                    vantrel::storage::WriteResult::Committed ||
                db.RecordSolution("Difficult", 12, seconds(900)) !=
                    vantrel::storage::WriteResult::Committed ||
                db.StoreSettings({left, top, 57, 2, "Medium", "English.pdf"}) !=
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
