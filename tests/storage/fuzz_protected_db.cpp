// libFuzzer entry for the protected game database: the input is a plain database as a damaged
// or foreign levels.dll may decipher into. It is enciphered as the exit does, deciphered as
// start-up does (the same bytes must come back), and opened: GameDb either refuses it as no game
// database or reads and records in it without fault.
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "storage/cipher_file.h"
#include "storage/data_files.h"
#include "storage/game_db.h"

using namespace vantrel::storage;
namespace fs = std::filesystem;

namespace {

fs::path Folder() {
    static const fs::path folder = [] {
        std::string name = (fs::temp_directory_path() / "fuzz_protected_db.XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr) std::abort();
        return fs::path(name);
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path input = Folder() / "input.db";
    const fs::path protectedDb = Folder() / "levels.dll";
    const fs::path plainDb = Folder() / "levels.db";
    std::ofstream(input, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    CipherFile(input, protectedDb, DatabaseFile().password, true);
    CipherFile(protectedDb, plainDb, DatabaseFile().password, false);
    std::ifstream back(plainDb, std::ios::binary);
    const std::string plain{std::istreambuf_iterator<char>(back), std::istreambuf_iterator<char>()};
    if (plain != std::string(reinterpret_cast<const char*>(data), size)) std::abort();
    try {
        GameDb db(plainDb);
        db.CountSolved();
        db.ReadSettings();
        db.FindPuzzle("Easy", 1);
        db.RecordSolution("Easy", 1, std::chrono::seconds(75));
        db.Snapshot();
        db.Close();
    } catch (const std::exception&) {
        // Refused or failed as a damaged database does; the game then says so.
    }
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        fs::remove(plainDb.string() + suffix);
    }
    return 0;
}
