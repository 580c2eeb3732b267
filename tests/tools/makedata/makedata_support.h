// Shared by the makedata tests: running the tool with its output captured, deciphering what it
// wrote and checking that a file is a game database.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "storage/cipher_file.h"
#include "storage/data_files.h"
#include "storage/game_db.h"
#include "temp_folder.h"

namespace makedata_test {

struct Run {
    int status;
    std::string output;  // stdout and stderr together
};

inline Run RunMakedata(const std::string& arguments) {
    const std::string command = "'" MAKEDATA_TOOL "' " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return {-1, "popen failed"};
    Run run{0, ""};
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    run.status = ::pclose(pipe);
    return run;
}

inline std::string Quoted(const std::filesystem::path& path) {
    std::string quoted("'");
    quoted.append(path.string()).append("'");
    return quoted;
}

// Deciphers a protected file into folder and returns the plain path.
inline std::filesystem::path Decipher(const std::filesystem::path& protectedFile,
                                      const vantrel::storage::DataFile& file,
                                      const storage_test::TempFolder& folder) {
    const auto plain = folder.path() / vantrel::storage::Utf8Path(file.plainName);
    vantrel::storage::CipherFile(protectedFile, plain, file.password, false);
    return plain;
}

// A deciphered shipped database: every puzzle's row, and a settings row.
inline void ExpectGameDatabase(const std::filesystem::path& plain) {
    vantrel::storage::GameDb db(plain);
    for (const char* level : {"Easy", "Medium", "Difficult", "Extreme"}) {
        for (int number : {1, 1000, 2000}) {
            EXPECT_TRUE(db.FindPuzzle(level, number).has_value()) << level << " " << number;
        }
    }
    EXPECT_TRUE(db.ReadSettings().has_value());
}

}  // namespace makedata_test
