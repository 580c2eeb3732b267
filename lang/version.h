// The program's version, 1.0.0.437 for this release, compiled in from the project's version.
#pragma once

#include <QString>
#include <array>

namespace vantrel::lang {

// Major, minor, release, build.
std::array<unsigned, 4> GetAppVersion();
// "1.0.0, build 437".
QString VersionText();

}  // namespace vantrel::lang
