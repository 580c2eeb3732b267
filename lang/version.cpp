// The numbers come from project(VERSION ...) through compile definitions.
#include "version.h"

namespace vantrel::lang {

std::array<unsigned, 4> GetAppVersion() {
    return {VANTREL_VERSION_MAJOR, VANTREL_VERSION_MINOR, VANTREL_VERSION_PATCH,
            VANTREL_VERSION_TWEAK};
}

QString VersionText() {
    const auto v = GetAppVersion();
    return QString("%1.%2.%3, build %4").arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3]);
}

}  // namespace vantrel::lang
