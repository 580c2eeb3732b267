// Version text parsing: strict, so a control file with a malformed version offers nothing.
#include "version_number.h"

#include <QStringList>

namespace vantrel::update {

std::optional<VersionNumber> VersionNumber::Parse(const QString& text) {
    const QStringList fields = text.split('.');
    if (fields.size() != 4) return std::nullopt;
    VersionNumber version;
    for (int i = 0; i < 4; ++i) {
        const QString& field = fields[i];
        if (field.isEmpty() || field.size() > 5) return std::nullopt;
        for (const QChar c : field) {
            if (c < '0' || c > '9') return std::nullopt;
        }
        version.parts[static_cast<std::size_t>(i)] = field.toUInt();
    }
    return version;
}

QString VersionNumber::Text() const {
    return QString("%1.%2.%3.%4").arg(parts[0]).arg(parts[1]).arg(parts[2]).arg(parts[3]);
}

}  // namespace vantrel::update
