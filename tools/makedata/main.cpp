// makedata: builds the protected data files of the distribution folder.
//   makedata database <levels.dll>      new game database, only when the file does not exist
//   makedata help <pdf folder> <folder>  the six help documents into Eng.dll ... Por.dll
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "storage/cipher_file.h"
#include "storage/data_files.h"
#include "storage/new_database.h"

namespace fs = std::filesystem;

namespace {

// A name of our own next to target, so a half-written file never carries the final name.
fs::path TempNext(const fs::path& target, std::string_view tag) {
    std::string suffix(".");
    suffix.append(tag).append(".").append(std::to_string(::getpid())).append(".tmp");
    fs::path temp = target;
    temp += suffix;
    return temp;
}

// An existing levels.dll holds the player's progress: it is never replaced. The final name is
// made with a hard link, which fails rather than replace a file that appeared meanwhile.
int MakeDatabase(const fs::path& target) {
    if (fs::exists(target)) {
        std::printf("makedata: kept %s (it holds the player's progress)\n", target.c_str());
        return 0;
    }
    const fs::path plain = TempNext(target, "plain");
    const fs::path protectedTemp = TempNext(target, "protected");
    fs::remove(plain);
    try {
        vantrel::storage::WriteNewGameDatabase(plain);
        vantrel::storage::CipherFile(plain, protectedTemp,
                                     vantrel::storage::DatabaseFile().password, true);
        fs::create_hard_link(protectedTemp, target);
    } catch (...) {
        fs::remove(plain);
        fs::remove(protectedTemp);
        throw;
    }
    fs::remove(plain);
    fs::remove(protectedTemp);
    std::printf("makedata: wrote %s\n", target.c_str());
    return 0;
}

int MakeHelp(const fs::path& pdfFolder, const fs::path& outFolder) {
    const auto& files = vantrel::storage::DataFiles();
    for (std::size_t i = 1; i < files.size(); ++i) {
        const fs::path source = pdfFolder / vantrel::storage::Utf8Path(files[i].plainName);
        const fs::path target = outFolder / vantrel::storage::Utf8Path(files[i].protectedName);
        const fs::path temp = TempNext(target, "help");
        try {
            vantrel::storage::CipherFile(source, temp, files[i].password, true);
            fs::rename(temp, target);
        } catch (...) {
            fs::remove(temp);
            throw;
        }
    }
    std::printf("makedata: wrote the six help files into %s\n", outFolder.c_str());
    return 0;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: makedata database <levels.dll>\n"
                 "       makedata help <pdf folder> <output folder>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::string_view command = argc > 1 ? argv[1] : "";
        if (command == "database" && argc == 3) return MakeDatabase(argv[2]);
        if (command == "help" && argc == 4) return MakeHelp(argv[2], argv[3]);
        return Usage();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "makedata: %s\n", e.what());
        return 1;
    }
}
