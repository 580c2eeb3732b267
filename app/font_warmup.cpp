// fontconfig makes its one configuration safely when two threads ask at once, so the toolkit
// may start its own font work before the reading here has ended.
#include "app/font_warmup.h"

#include <fontconfig/fontconfig.h>

namespace vantrel::app {

FontWarmup::FontWarmup() : reader_([] { FcInit(); }) {}

FontWarmup::~FontWarmup() {
    if (reader_.joinable()) reader_.join();
}

}  // namespace vantrel::app
