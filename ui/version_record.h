// The program's version record, 1.0.0.437 for this release, compiled in from the project's
// version: the fixed numbers the caption shows and the string entries the about box shows.
#pragma once

#include <QMap>
#include <QString>
#include <array>

namespace vantrel::ui {

struct VersionRecord {
    std::array<unsigned, 4> fileVersion{};  // major, minor, release, build
    std::array<unsigned, 4> productVersion{};
    // "FileVersion", "ProductVersion", "FileDescription", "ProductName", "LegalCopyright",
    // "License".
    QMap<QString, QString> strings;

    // The "FileVersion" entry; empty when the record has none.
    QString FileVersion() const { return strings.value("FileVersion"); }

    // The record of this program.
    static VersionRecord Current();
};

// Major, minor, release, build of the program.
std::array<unsigned, 4> GetAppVersion();
// "1.0.0, build 437".
QString VersionText();
QString VersionText(const std::array<unsigned, 4>& version);

}  // namespace vantrel::ui
