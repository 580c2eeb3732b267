// The game as the update end-to-end run starts it: the real program, except that the update
// host comes from VANTREL_TEST_UPDATE_HOST, so it asks the test's server on 127.0.0.1.
#include <QString>

#include "app/startup.h"

int main(int argc, char** argv) {
    return vantrel::app::Vantrel(argc, argv,
                                 QString::fromLocal8Bit(qgetenv("VANTREL_TEST_UPDATE_HOST")));
}
