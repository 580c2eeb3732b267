// Built from the generated build settings, read anew at every call.
#include "ui/version_record.h"

#include "ui/build_settings.h"

namespace vantrel::ui {

// Each call builds a fresh record from the build constants. The product version takes the same
// major, minor and release, but its fourth field is always 0 instead of the build number.
VersionRecord VersionRecord::Current() {
    VersionRecord record;
    record.fileVersion = {build::kVersionMajor, build::kVersionMinor, build::kVersionRelease,
                          build::kVersionBuild};
    record.productVersion = {build::kVersionMajor, build::kVersionMinor, build::kVersionRelease, 0};
    record.strings = {{"FileVersion", build::kFileVersion},
                      {"ProductVersion", build::kProductVersion},
                      {"FileDescription", build::kProductName},
                      {"ProductName", build::kProductName},
                      {"LegalCopyright", build::kCopyright},
                      {"License", build::kLicence}};
    return record;
}

std::array<unsigned, 4> GetAppVersion() {
    return VersionRecord::Current().fileVersion;
}

QString VersionText(const std::array<unsigned, 4>& v) {
    // Only the four numbers are formatted, so {1, 0, 0, 437} gives "1.0.0, build 437".
    return QString("%1.%2.%3, build %4").arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3]);
}

// Goes through GetAppVersion, so the text is rebuilt from VersionRecord::Current at every call.
QString VersionText() {
    return VersionText(GetAppVersion());
}

}  // namespace vantrel::ui
