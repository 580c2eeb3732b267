// libFuzzer entry: any byte string is pasted text or a file. Whatever it holds, every puzzle
// taken has values 0..9, gives its own line back, and the refusals stay within their limit.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/puzzle_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vantrel::ReaderLimits limits;
    // Each may cost a search of its whole budget, near two seconds under the sanitizers; two keep
    // an input well inside the fuzzer's ten-second timeout.
    limits.maxPuzzles = 2;
    limits.maxListedRefusals = 16;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const vantrel::ParsedText read = vantrel::ReadPuzzles(text, limits);
    if (read.problem && (!read.puzzles.empty() || read.refusedCount != 0)) std::abort();
    if (read.refused.size() > limits.maxListedRefusals || read.puzzles.size() > limits.maxPuzzles)
        std::abort();
    for (const vantrel::ReadPuzzle& puzzle : read.puzzles) {
        for (std::uint8_t v : puzzle.givens)
            if (v > 9) std::abort();
        const vantrel::ParsedText again = vantrel::ReadPuzzles(vantrel::GivensLine(puzzle.givens));
        if (again.puzzles.size() != 1 || again.puzzles[0].givens != puzzle.givens) std::abort();
    }
    for (const vantrel::Refusal& refusal : read.refused) (void)refusal.Text();
    return 0;
}
