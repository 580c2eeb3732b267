// --help and --version: which arguments ask for them, what each prints, and a failed write.
// The built program itself is run without a display by terminal_options_test.sh.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace vantrel::app {
namespace {

using Args = std::vector<std::string>;

TEST(CommandLine, OnlyTheExactOptionsAreAnswered) {
    const struct {
        Args arguments;
        TerminalRequest request;
    } cases[] = {
        {{}, TerminalRequest::None},
        {{"--help"}, TerminalRequest::Help},
        {{"--version"}, TerminalRequest::Version},
        // Anywhere on the line; the first one counts.
        {{"-pid", "42", "--version"}, TerminalRequest::Version},
        {{"-reverse", "--help"}, TerminalRequest::Help},
        {{"--version", "--help"}, TerminalRequest::Version},
        {{"--help", "--version"}, TerminalRequest::Help},
        // Everything else keeps its meaning: the switch, the toolkit's options, near misses.
        {{"-pid", "42"}, TerminalRequest::None},
        {{"-reverse"}, TerminalRequest::None},
        {{"-style", "fusion"}, TerminalRequest::None},
        {{"-help"}, TerminalRequest::None},
        {{"-version"}, TerminalRequest::None},
        {{"/help"}, TerminalRequest::None},
        {{"--HELP"}, TerminalRequest::None},
        {{"--help=1"}, TerminalRequest::None},
        {{"--versions"}, TerminalRequest::None},
        {{"-h"}, TerminalRequest::None},
        {{"--"}, TerminalRequest::None},
    };
    // Each argument is shown in angle brackets, so a failing case reports exact bounds: {"-pid",
    // "42"} prints "<-pid><42>", and the empty list prints nothing.
    for (const auto& c : cases) {
        std::string line;
        for (const std::string& a : c.arguments) line += "<" + a + ">";
        EXPECT_EQ(TerminalRequestFrom(c.arguments), c.request) << line;
    }
}

// What AnswerTerminal wrote into a temporary file, and its exit code.
struct Answer {
    // Empty when AnswerTerminal found nothing to answer.
    std::optional<int> code;
    std::string text;
};

// Writes into an anonymous temporary file that the deleter closes (and so removes), rewinds, then
// reads it back in 4096-byte chunks until fread returns 0.
Answer AnswerFor(const Args& arguments) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), &std::fclose);
    Answer answer;
    answer.code = AnswerTerminal(arguments, file.get());
    std::rewind(file.get());
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, file.get()))
        answer.text.append(buffer, n);
    return answer;
}

TEST(CommandLine, VersionGivesNameVersionTextAndLicence) {
    const Answer answer = AnswerFor({"--version"});
    EXPECT_EQ(answer.code, 0);
    EXPECT_EQ(answer.text, VersionAnswer());
    EXPECT_EQ(answer.text.substr(0, answer.text.find('\n')), "Vantrel 1.0.0, build 437");
    EXPECT_NE(answer.text.find("\nCopyright 2026 the Vantrel developers\n"), std::string::npos);
    EXPECT_NE(answer.text.find("\nLicence: GNU General Public License, version 3 or later\n"),
              std::string::npos);
}

// Each part needs only to appear somewhere in the text; its order is not checked.
TEST(CommandLine, HelpNamesTheSwitchTheFilesAndThePlayersFolder) {
    const Answer answer = AnswerFor({"--help"});
    EXPECT_EQ(answer.code, 0);
    EXPECT_EQ(answer.text, HelpText());
    for (const char* part :
         {"Usage: vantrel [-pid PROCESS]", "--version", "-pid:PROCESS", "levels.dll", "Eng.dll",
          "Deu.dll", "Esp.dll", "Fra.dll", "Ita.dll", "Por.dll", "mylogo.png", "  &  ",
          "$XDG_DATA_HOME/vantrel", "~/.local/share/vantrel"}) {
        EXPECT_NE(answer.text.find(part), std::string::npos) << part;
    }
    // A terminal of 80 columns shows every line whole.
    std::size_t start = 0;
    // Measures each line from start to the next newline, without the newline itself; a last line
    // with no newline is not checked, since the loop stops when find fails.
    for (std::size_t end; (end = answer.text.find('\n', start)) != std::string::npos;
         start = end + 1) {
        EXPECT_LE(end - start, 79u) << answer.text.substr(start, end - start);
    }
}

// Only the switch and a toolkit option: no exit code and no output at all.
TEST(CommandLine, NoRequestPrintsNothing) {
    const Answer answer = AnswerFor({"-pid", "42", "-reverse"});
    EXPECT_FALSE(answer.code.has_value());
    EXPECT_TRUE(answer.text.empty());
}

// /dev/full opens, but every write to it fails for lack of space, so the answer must end with code
// 1; the ASSERT stops the test where the device is absent.
TEST(CommandLine, AFailedWriteEndsWithAnError) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> full(std::fopen("/dev/full", "w"),
                                                         &std::fclose);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(AnswerTerminal({"--help"}, full.get()), 1);
}

}  // namespace
}  // namespace vantrel::app
