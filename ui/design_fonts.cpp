// Liberation Sans (fonts-liberation2) has Arial's advance widths, close to those of the design
// fonts at the window's 13 px; DejaVu Sans comes from Vera, as wide as Verdana.
#include "ui/design_fonts.h"

#include <QFont>

namespace vantrel::ui {

const std::vector<FontSubstitute>& DesignFontSubstitutes() {
    static const std::vector<FontSubstitute> table{
        {"Segoe UI", {"Liberation Sans", "DejaVu Sans", "Sans Serif"}},
        {"Tahoma", {"Liberation Sans", "DejaVu Sans", "Sans Serif"}},
        {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans", "Sans Serif"}},
        {"Verdana", {"DejaVu Sans", "Liberation Sans", "Sans Serif"}},
    };
    return table;
}

void SubstituteDesignFonts() {
    for (const FontSubstitute& entry : DesignFontSubstitutes()) {
        QFont::removeSubstitutions(entry.family);
        QFont::insertSubstitutions(entry.family, entry.substitutes);
    }
}

}  // namespace vantrel::ui
