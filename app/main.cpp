// The program vantrel: everything happens in the entry `Vantrel`.
#include "app/vantrel.h"

int main(int argc, char** argv) {
    return vantrel::app::Vantrel(argc, argv);
}
