// The window designs name Windows font families. They are kept as names and each is mapped onto
// an installed family of close metrics, so labels keep the widths they were laid out for.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace vantrel::ui {

struct FontSubstitute {
    QString family;           // as the designs name it
    QStringList substitutes;  // installed families, best first
};

// Segoe UI, Tahoma and MS Sans Serif are close to Liberation Sans; Verdana to DejaVu Sans.
const std::vector<FontSubstitute>& DesignFontSubstitutes();

// Registers the table with QFont; needs the application object.
void SubstituteDesignFonts();

}  // namespace vantrel::ui
