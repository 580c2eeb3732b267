// A program version as four numbers (major, minor, release, build), as the control file and the
// program's own version record write it: "1.0.0.437".
#pragma once

#include <QString>
#include <array>
#include <compare>
#include <optional>

namespace vantrel::update {

struct VersionNumber {
    std::array<unsigned, 4> parts{};

    // Exactly four decimal numbers of at most five digits each, joined by dots.
    static std::optional<VersionNumber> Parse(const QString& text);
    QString Text() const;
    auto operator<=>(const VersionNumber&) const = default;
};

}  // namespace vantrel::update
