// The program vantrel: --help and --version are answered first, then everything happens in the
// entry `Vantrel`.
#include <malloc.h>

#include "app/command_line.h"
#include "app/startup.h"

int main(int argc, char** argv) {
    if (const auto answered = vantrel::app::AnswerTerminal({argv + 1, argv + argc})) {
        return *answered;
    }
    // The start-up helpers and the toolkit's threads allocate little; an arena of their own each
    // would keep a few hundred kB of partly used pages for the whole game.
    mallopt(M_ARENA_MAX, 1);
    return vantrel::app::Vantrel(argc, argv);
}
