// Reading and writing whole level files. verify.cpp reads them on its own, line by line, so that
// it can name every fault instead of stopping at the first.
#include "level_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/levels.h"

namespace vantrel::catalogue {

std::string LevelFileName(int level) {
    return std::string(kLevels[static_cast<std::size_t>(level)].prefix) + ".txt";
}

std::vector<Grid> ReadLevelFile(const std::string& folder, int level) {
    const std::string path = folder + "/" + LevelFileName(level);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    std::vector<Grid> puzzles;
    std::string line;
    while (std::getline(in, line)) {
        const std::optional<Grid> grid = ParseLine(line);
        if (!grid) {
            throw std::runtime_error(path + " line " + std::to_string(puzzles.size() + 1) +
                                     ": not 81 digits");
        }
        puzzles.push_back(*grid);
    }
    return puzzles;
}

// Written beside the file and renamed over it, so an interrupted run leaves the old file whole.
void WriteLevelFile(const std::string& folder, int level, const std::vector<Grid>& puzzles) {
    const std::string path = folder + "/" + LevelFileName(level);
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        for (const Grid& p : puzzles) out << FormatLine(p) << '\n';
        for (const Grid& p : puzzles) out << FormatLine(RotateCounterClockwise(p)) << '\n';
        out.flush();
        if (!out) throw std::runtime_error(temp + ": cannot be written");
    }
    std::filesystem::rename(temp, path);
}

}  // namespace vantrel::catalogue
