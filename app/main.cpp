// The program vantrel: everything happens in the entry `Vantrel`.
#include <malloc.h>

#include "app/startup.h"

int main(int argc, char** argv) {
    // The start-up helpers and the toolkit's threads allocate little; an arena of their own each
    // would keep a few hundred kB of partly used pages for the whole game.
    mallopt(M_ARENA_MAX, 1);
    return vantrel::app::Vantrel(argc, argv);
}
