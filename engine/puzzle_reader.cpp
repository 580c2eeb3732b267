// The puzzle reader: a check of the whole text's encoding first (so a binary or UTF-16 file is
// refused in one message rather than line by line), then one pass over its lines that collects
// one-line puzzles and grids, and a check of each puzzle's givens with the solver.
#include "engine/puzzle_reader.h"

#include <cstdio>
#include <unordered_map>

#include "engine/logic/solver.h"

namespace vantrel {

namespace {

// The marker for a malformed sequence lies above 0x10FFFF, the largest code point, so no decoded
// character can equal it.
constexpr char32_t kInvalid = 0xFFFFFFFF;

// One UTF-8 character at `at`, advancing it; kInvalid for a malformed sequence.
char32_t NextCharacter(std::string_view text, std::size_t& at) {
    // Bytes are read as unsigned so that lead bytes of 0x80 and above compare by value and are not
    // taken as negative chars.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at++);
    if (lead < 0x80) return lead;
    int more = 0;
    char32_t value = 0;
    // Lead bytes 0xC0 and 0xC1 are refused because they could only encode values below 0x80; leads
    // above 0xF4 are refused because they would go past 0x10FFFF.
    if ((lead & 0xE0) == 0xC0 && lead >= 0xC2) more = 1, value = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0) more = 2, value = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0 && lead <= 0xF4) more = 3, value = lead & 0x07;
    else return kInvalid;
    // Each continuation byte must have the form 10xxxxxx, and text that ends partway through a
    // sequence counts as malformed.
    for (int i = 0; i < more; ++i, ++at) {
        if (at >= text.size() || (byte(at) & 0xC0) != 0x80) return kInvalid;
        value = (value << 6) | (byte(at) & 0x3F);
    }
    // This is indexed by the number of continuation bytes, so overlong forms are refused: E0 80 80
    // decodes to 0, which is below 0x800. UTF-16 surrogate values are refused too.
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (value < kSmallest[more] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return kInvalid;
    }
    return value;
}

// Byte-order marks are checked first; FF FE also opens UTF-32 little-endian text. Without a mark,
// the test is that exactly one of the first two bytes is NUL, as in "1\0".
bool LooksLikeUtf16(std::string_view text) {
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF") ||
        text.starts_with(std::string_view("\0\0\xFE\xFF", 4))) {
        return true;
    }
    // ASCII in UTF-16 without a mark: a NUL beside every character.
    return text.size() >= 2 && ((text[0] == '\0') != (text[1] == '\0'));
}

std::optional<TextProblem> EncodingProblem(std::string_view text) {
    // UTF-16 is tested before the character scan; otherwise its NULs would be reported as a binary
    // file.
    if (LooksLikeUtf16(text)) return TextProblem::Utf16;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = NextCharacter(text, at);
        if (c == kInvalid) return TextProblem::NotUtf8;
        // Only the C0 controls and DEL are refused. Control characters from 0x80 to 0x9F decode as
        // ordinary characters and pass.
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || c == 0x7F) {
            return TextProblem::Binary;
        }
    }
    return std::nullopt;
}

bool IsSeparator(char32_t c) {
    switch (c) {
        // 0xA0 is the no-break space, and 0x2500 to 0x257F is the box-drawing block.
        case ' ': case '\t': case '\f': case '|': case '-': case '+': case '=': case 0xA0:
            return true;
        default:
            return c >= 0x2500 && c <= 0x257F;  // box drawing
    }
}

// What one line holds: its cells up to the first character that is none.
struct LineCells {
    std::string cells;  // '0'..'9'
    char32_t bad = 0;   // the first character that is no cell, separator or comment
    bool blank = true;  // nothing but spaces and tabs
};

// Blankness is decided before the '#' test, so a line holding only a comment is not blank. It then
// counts as a separator line and does not end a grid. Digits after a bad character are still
// collected.
LineCells CellsOf(std::string_view line) {
    LineCells result;
    for (std::size_t at = 0; at < line.size();) {
        const char32_t c = NextCharacter(line, at);
        if (c != ' ' && c != '\t') result.blank = false;
        if (c == '#') break;
        if (c >= '0' && c <= '9') result.cells += static_cast<char>(c);
        else if (c == '.') result.cells += '0';
        else if (!IsSeparator(c) && result.bad == 0) result.bad = c;
    }
    return result;
}

// The caller must pass at least 81 characters from '0' to '9'; Take is only ever called with
// strings of exactly 81 such characters.
Givens GivensOf(std::string_view cells) {
    Givens givens{};
    for (std::size_t i = 0; i < givens.size(); ++i) {
        givens[i] = static_cast<std::uint8_t>(cells[i] - '0');
    }
    return givens;
}

// The Collector carries a grid in progress from one line to the next; gridRows_ above zero means a
// grid is open.
class Collector {
public:
    Collector(const ReaderLimits& limits, ParsedText& out) : limits_(limits), out_(out) {}

    // False once the puzzle limit is passed: the rest is not read.
    bool Line(int number, std::string_view text) {
        // Length is counted in bytes, not characters. An over-long line also ends any open grid.
        if (text.size() > limits_.maxLineLength) {
            EndGrid();
            Refuse({.line = number, .kind = RefusalKind::LineTooLong,
                    .count = static_cast<int>(limits_.maxLineLength)});
            return true;
        }
        const LineCells line = CellsOf(text);
        if (line.blank) return EndGrid(), true;
        // A line made only of separators or a comment is passed over and keeps an open grid open.
        if (line.bad == 0 && line.cells.empty()) return true;  // a separator line
        // While a grid is open, every line goes to the grid, even one with bad characters, so the
        // fault is charged to the grid.
        if (gridRows_ > 0) return GridRow(number, line);
        if (line.bad != 0) {
            Refuse({.line = number, .kind = RefusalKind::BadCharacter, .character = line.bad});
            return true;
        }
        if (line.cells.size() == 81) return Take(number, line.cells);
        if (line.cells.size() == 9) return GridRow(number, line);
        Refuse({.line = number, .kind = RefusalKind::WrongLength,
                .count = static_cast<int>(line.cells.size())});
        return true;
    }

    void End() { EndGrid(); }

private:
    // An 81-cell line inside a grid abandons the grid, which is refused with its fault or as
    // short, and the line is taken as its own puzzle.
    bool GridRow(int number, const LineCells& line) {
        if (line.bad == 0 && line.cells.size() == 81) {
            EndGrid();
            return Take(number, line.cells);
        }
        if (gridRows_ == 0) gridStart_ = number;
        // Only the first fault is kept, but the grid still collects nine rows, so one refusal
        // covers the whole grid. A fault also means a grid_ shorter than 81 cells never reaches
        // Take.
        if (!gridFault_) {
            if (line.bad != 0) {
                gridFault_ = Refusal{.line = number, .kind = RefusalKind::BadCharacter,
                                     .character = line.bad};
            } else if (line.cells.size() != 9) {
                gridFault_ = Refusal{.line = number, .kind = RefusalKind::WrongLength,
                                     .count = static_cast<int>(line.cells.size())};
            }
        }
        grid_ += line.cells.substr(0, 9);
        if (++gridRows_ < 9) return true;
        // These are copied because ResetGrid clears them before they are used.
        const std::optional<Refusal> fault = gridFault_;
        const std::string cells = grid_;
        ResetGrid();
        if (fault) return Refuse(*fault), true;
        // A grid puzzle is filed under the line of its first row.
        return Take(gridStart_, cells);
    }

    void EndGrid() {
        if (gridRows_ == 0) return;
        // An unfinished grid is refused with its first fault if it has one; otherwise it is
        // refused as short with its row count, so five rows give "a grid of 5 rows".
        Refuse(gridFault_ ? *gridFault_
                          : Refusal{.line = gridStart_, .kind = RefusalKind::ShortGrid,
                                    .count = gridRows_});
        ResetGrid();
    }

    void ResetGrid() {
        gridRows_ = 0;
        grid_.clear();
        gridFault_.reset();
    }

    bool Take(int number, const std::string& cells) {
        // Duplicates are matched on the exact cell string. Because '.' is already turned into '0',
        // dotted and zeroed forms of one puzzle match.
        const auto [earlier, fresh] = seen_.try_emplace(cells, number);
        if (!fresh) {
            Refuse({.line = number, .kind = RefusalKind::Duplicate, .count = earlier->second});
            return true;
        }
        // Once the limit is reached, this puzzle is not stored and false stops the reading; a
        // duplicate is refused before this test.
        if (out_.puzzles.size() >= limits_.maxPuzzles) {
            out_.cutShort = true;
            return false;
        }
        out_.puzzles.push_back({number, GivensOf(cells)});
        return true;
    }

    void Refuse(const Refusal& refusal) {
        ++out_.refusedCount;
        // Every refusal is counted, but only the first maxListedRefusals are kept in the list.
        if (out_.refused.size() < limits_.maxListedRefusals) out_.refused.push_back(refusal);
    }

    const ReaderLimits& limits_;
    ParsedText& out_;
    std::unordered_map<std::string, int> seen_;
    int gridRows_ = 0;
    int gridStart_ = 0;
    std::string grid_;
    std::optional<Refusal> gridFault_;
};

std::string CharacterText(char32_t c) {
    // Printable ASCII is shown quoted; anything else is shown as a code point with at least four
    // hex digits, so 0xE9 gives "U+00E9".
    if (c >= 0x20 && c < 0x7F) return std::string("'") + static_cast<char>(c) + "'";
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return code;
}

}  // namespace

ParsedText ParsePuzzles(std::string_view text, const ReaderLimits& limits) {
    ParsedText out;
    // The size limit is checked on the raw bytes, before the mark is stripped or anything is
    // decoded.
    if (text.size() > limits.maxBytes) {
        out.problem = TextProblem::TooLarge;
        return out;
    }
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if ((out.problem = EncodingProblem(text))) return out;
    Collector collector(limits, out);
    int number = 0;
    for (std::size_t at = 0; at < text.size();) {
        // CR, LF and CRLF each end one line. A final line end adds no empty line, because the loop
        // stops at the end of the text.
        std::size_t end = text.find_first_of("\r\n", at);
        if (end == std::string_view::npos) end = text.size();
        // Line numbers are 1-based. A false return leaves End uncalled, since reading stopped at
        // the limit.
        if (!collector.Line(++number, text.substr(at, end - at))) return out;
        at = end;
        if (at < text.size() && text[at] == '\r') ++at;
        if (at < text.size() && text[at] == '\n') ++at;
    }
    // This refuses a grid still open when the text runs out.
    collector.End();
    return out;
}

std::optional<Refusal> CheckPuzzle(const ReadPuzzle& puzzle) {
    // seen holds bits 1 to 9 for the digits met in one house. Empty cells (0) are skipped.
    const auto clash = [&](House house, int index, auto cellOf) -> std::optional<Refusal> {
        unsigned seen = 0;
        for (int k = 0; k < 9; ++k) {
            const int digit = puzzle.givens[static_cast<std::size_t>(cellOf(k))];
            if (digit == 0) continue;
            if (seen & (1u << digit)) {
                return Refusal{.line = puzzle.line, .kind = RefusalKind::Clash, .digit = digit,
                               .house = house, .index = index + 1};
            }
            seen |= 1u << digit;
        }
        return std::nullopt;
    };
    for (int i = 0; i < 9; ++i) {
        if (auto r = clash(House::Row, i, [i](int k) { return i * 9 + k; })) return r;
        if (auto r = clash(House::Column, i, [i](int k) { return k * 9 + i; })) return r;
        // For box i the top-left cell is at row i/3*3 and column i%3*3, and k walks the box row by
        // row. For example, i=4 and k=5 give row 4, column 5, which is cell 41.
        if (auto r = clash(House::Box, i, [i](int k) {
                return (i / 3 * 3 + k / 3) * 9 + i % 3 * 3 + k % 3;
            })) {
            return r;
        }
    }
    // Asking for up to two solutions is enough to tell none, one and many apart.
    const logic::Solutions found = logic::FindSolutions(puzzle.givens, 2, kCheckNodeBudget);
    // Two solutions prove the puzzle has many even if the search is cut off; fewer than two from
    // an unsettled search prove nothing.
    if (!found.settled && found.count < 2) {
        return Refusal{.line = puzzle.line, .kind = RefusalKind::Unsettled,
                       .count = static_cast<int>(kCheckNodeBudget)};
    }
    if (found.count == 1) return std::nullopt;
    return Refusal{.line = puzzle.line,
                   .kind = found.count == 0 ? RefusalKind::NoSolution : RefusalKind::ManySolutions};
}

// Check refusals are appended after the parse refusals and share the same listing cap, so the list
// is not in line order.
ParsedText ReadPuzzles(std::string_view text, const ReaderLimits& limits) {
    ParsedText out = ParsePuzzles(text, limits);
    std::vector<ReadPuzzle> sound;
    for (const ReadPuzzle& puzzle : out.puzzles) {
        if (std::optional<Refusal> refusal = CheckPuzzle(puzzle)) {
            ++out.refusedCount;
            if (out.refused.size() < limits.maxListedRefusals) out.refused.push_back(*refusal);
        } else {
            sound.push_back(puzzle);
        }
    }
    out.puzzles = std::move(sound);
    return out;
}

std::string GivensLine(const Givens& givens) {
    std::string line(81, '.');
    for (std::size_t i = 0; i < givens.size(); ++i) {
        // Any value outside 1 to 9 is written as '.'.
        if (givens[i] >= 1 && givens[i] <= 9) line[i] = static_cast<char>('0' + givens[i]);
    }
    return line;
}

std::string Refusal::Text() const {
    // The order follows the House enum (Row, Column, Box), which is used as the index below.
    static constexpr const char* kHouses[] = {"row", "column", "box"};
    std::string what;
    switch (kind) {
        case RefusalKind::LineTooLong:
            what = "longer than " + std::to_string(count) + " characters";
            break;
        case RefusalKind::BadCharacter:
            what = "the character " + CharacterText(character) + " is no digit, '.' or '0'";
            break;
        case RefusalKind::WrongLength:
            what = std::to_string(count) + " cells, 81 needed";
            break;
        case RefusalKind::ShortGrid:
            what = "a grid of " + std::to_string(count) + " rows, 9 needed";
            break;
        case RefusalKind::Clash:
            what = "two " + std::to_string(digit) + "s in " + kHouses[static_cast<int>(house)] +
                   " " + std::to_string(index);
            break;
        case RefusalKind::NoSolution:
            what = "no solution";
            break;
        case RefusalKind::ManySolutions:
            what = "more than one solution";
            break;
        case RefusalKind::Duplicate:
            what = "the same puzzle as line " + std::to_string(count);
            break;
        case RefusalKind::Unsettled:
            what = "no solution found within " + std::to_string(count) + " search steps";
            break;
    }
    return "line " + std::to_string(line) + ": " + what;
}

}  // namespace vantrel
