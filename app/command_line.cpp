// --help and --version: plain text on standard output, from the version record's settings. Only
// the texts themselves use Qt (the version text), so they work without a display.
#include "command_line.h"

#include <cerrno>
#include <cstring>

#include "ui/build_settings.h"
#include "ui/version_record.h"

namespace vantrel::app {

// Scans in order and returns on the first exact match, so {"-pid", "12", "--version", "--help"}
// gives Version; "--help=x" or "-help" match nothing and are left to the game.
TerminalRequest TerminalRequestFrom(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (argument == "--help") return TerminalRequest::Help;
        if (argument == "--version") return TerminalRequest::Version;
    }
    return TerminalRequest::None;
}

std::string HelpText() {
    return R"(Usage: vantrel [-pid PROCESS] [Qt options]
       vantrel --help | --version

Vantrel, a sudoku game with 8000 puzzles at four levels. It runs in the
current folder, its game folder, and keeps the player's progress there.

Options:
  -pid PROCESS  wait until the process with that number has ended, then start
                (also written -pid:PROCESS, -pidPROCESS or /pid PROCESS)
  --help        print this help and exit
  --version     print the version and the licence and exit
Qt's own options, such as -reverse, are understood as well.

Files in the game folder:
  levels.dll    the progress: solved puzzles, best times, window settings
  Eng.dll Deu.dll Esp.dll Fra.dll Ita.dll Por.dll
                the help documents in English, German, Spanish, French,
                Italian and Portuguese
  mylogo.png    the picture in the help viewer's footer
  &             the work folder, there while the game runs; after a crash it
                keeps the unsaved progress for the next start

The installed game, the vantrel command of the package, gives each player a
game folder of their own, $XDG_DATA_HOME/vantrel (by default
~/.local/share/vantrel), and copies the data files into it on first use.
)";
}

std::string VersionAnswer() {
    return std::string(ui::build::kProductName) + " " + ui::VersionText().toStdString() + "\n" +
           ui::build::kCopyright + "\nLicence: " + ui::build::kLicence +
           "\n<https://www.gnu.org/licenses/gpl-3.0.html>\n"
           "This is free software: you are free to change and share it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

std::optional<int> AnswerTerminal(const std::vector<std::string>& arguments, std::FILE* out) {
    std::string text;
    // The switch names every TerminalRequest value, so text is always set before it is written.
    switch (TerminalRequestFrom(arguments)) {
        case TerminalRequest::None:
            return std::nullopt;
        case TerminalRequest::Help:
            text = HelpText();
            break;
        case TerminalRequest::Version:
            text = VersionAnswer();
            break;
    }
    // An answer lost to a full disk must not pass for a printed one.
    errno = 0;
    // fputs may only fill the stream's buffer; the fflush makes a write error show here, while it
    // can still set the exit code, rather than at exit.
    if (std::fputs(text.c_str(), out) >= 0 && std::fflush(out) == 0) return 0;
    // errno was cleared before the write, so a failure that sets no errno is reported as a plain
    // write error instead of an older, unrelated cause.
    std::fprintf(stderr, "vantrel: cannot write the answer: %s\n",
                 errno != 0 ? std::strerror(errno) : "write error");
    return 1;
}

}  // namespace vantrel::app
