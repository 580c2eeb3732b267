// One line per level over numbers 1..2000, drawn with one point per pixel column so the file
// stays small; the turned half starts a second climb after the dashed line.
#include "plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/levels.h"
#include "level_file.h"

namespace vantrel::catalogue {

namespace {

// The canvas is 760 by 380 pixels. The wider right margin holds the level names printed at the
// ends of the lines.
constexpr double kWidth = 760, kHeight = 380;
constexpr double kLeft = 56, kRight = 96, kTop = 40, kBottom = 48;
constexpr const char* kColours[4] = {"#2e8b57", "#1f6fb4", "#d9822b", "#c0392b"};

// Maps puzzle numbers and ratings to pixels. With kBaseCount 1000, number 1 lands at x = 56,
// number 2000 at x = 664, and the divider at 1000.5 at x = 360.
struct Frame {
    double top;  // rating at the top edge
    double X(double number) const {
        return kLeft + (number - 1) / (2 * kBaseCount - 1) * (kWidth - kLeft - kRight);
    }
    // Rating 0 sits on the bottom edge of the plot (y = 332) and rating `top` sits at y = 40.
    double Y(double rating) const { return kTop + (1 - rating / top) * (kHeight - kTop - kBottom); }
};

// Four doubles are always passed, and a pattern that uses fewer simply ignores the rest. The text
// is cut off at 255 characters.
std::string Format(const char* pattern, double a, double b = 0, double c = 0, double d = 0) {
    char text[256];
    std::snprintf(text, sizeof text, pattern, a, b, c, d);
    return text;
}

// Draws one gridline and one label per whole rating from 0 to top, then the number ticks, then the
// dashed line between the two halves. The cast is exact because top comes from ceil.
std::string Axes(const Frame& f) {
    std::string svg;
    for (int r = 0; r <= static_cast<int>(f.top); ++r) {
        svg += Format("<line x1='%.1f' y1='%.1f' x2='%.1f' y2='%.1f' stroke='#ddd'/>\n", kLeft,
                      f.Y(r), kWidth - kRight, f.Y(r));
        svg += Format("<text x='%.1f' y='%.1f' text-anchor='end'>%.0f</text>\n", kLeft - 6,
                      f.Y(r) + 4, r);
    }
    for (const int n : {1, 500, 1000, 1500, 2000}) {
        svg += Format("<text x='%.1f' y='%.1f' text-anchor='middle'>%.0f</text>\n", f.X(n),
                      kHeight - kBottom + 16, n);
    }
    svg += Format(
        "<line x1='%.1f' y1='%.1f' x2='%.1f' y2='%.1f' stroke='#888' "
        "stroke-dasharray='4 3'/>\n",
        f.X(1000.5), kTop, f.X(1000.5), kHeight - kBottom);
    svg += Format("<text x='%.1f' y='%.1f' fill='#666'>turned: the same climb again</text>\n",
                  f.X(1000.5) + 6, kTop + 12);
    svg += Format("<text x='%.1f' y='%.1f' text-anchor='middle'>puzzle number</text>\n",
                  (kLeft + kWidth - kRight) / 2, kHeight - 12);
    svg += Format(
        "<text transform='translate(%.1f %.1f) rotate(-90)' "
        "text-anchor='middle'>rating</text>\n",
        16, (kTop + kHeight - kBottom) / 2);
    return svg;
}

// One line per half of a level, one point per pixel column.
std::string Line(const Frame& f, const LevelRatings& level, const char* colour) {
    // Draws one polyline per half of the level, so the line breaks at the divider instead of
    // joining number 1000 to number 1001.
    std::string svg;
    const std::size_t count = level.ratings.size();
    for (std::size_t from = 0; from < count; from += kBaseCount) {
        const std::size_t to = std::min(count, from + kBaseCount);
        std::string points;
        int lastColumn = -1;
        for (std::size_t i = from; i < to; ++i) {
            // An unrated puzzle is skipped, and the line joins its rated neighbours across the
            // gap.
            if (!level.ratings[i]) continue;
            const double x = f.X(static_cast<double>(i + 1));
            // The first and last index of each half are always kept. Any other point whose
            // whole-pixel column equals that of the last kept point is dropped; at about 0.3 px
            // per number, roughly one point in three survives.
            if (i != from && i + 1 != to && static_cast<int>(x) == lastColumn) continue;
            lastColumn = static_cast<int>(x);
            points += Format("%.1f,%.1f ", x, f.Y(level.ratings[i]->value));
        }
        svg += "<polyline fill='none' stroke-width='1.8' stroke='" + std::string(colour) +
               "' points='" + points + "'/>\n";
    }
    return svg;
}

}  // namespace

// Starting at 1 keeps `top` at least 1, so Y never divides by zero even when nothing is rated.
// `last` holds the final rated value of each level, where its label goes.
std::string RatingPlotSvg(const std::array<LevelRatings, 4>& levels) {
    double highest = 1;
    std::array<double, 4> last{};
    for (std::size_t l = 0; l < 4; ++l) {
        for (const auto& r : levels[l].ratings) {
            if (r) highest = std::max(highest, r->value);
        }
        for (const auto& r : levels[l].ratings) {
            if (r) last[l] = r->value;
        }
    }
    // Rounding up puts the top gridline on a whole rating: a highest rating of 4.3 gives gridlines
    // 0 to 5.
    const Frame f{std::ceil(highest)};
    std::string svg = Format(
        "<svg xmlns='http://www.w3.org/2000/svg' width='%.0f' height='%.0f' "
        "viewBox='0 0 %.0f %.0f' font-family='sans-serif' font-size='12'>\n",
        kWidth, kHeight, kWidth, kHeight);
    svg += "<rect width='100%' height='100%' fill='white'/>\n";
    svg += Format(
        "<text x='%.1f' y='22' font-size='15'>Rating along the puzzle numbers of "
        "each level</text>\n",
        kLeft);
    svg += Axes(f);
    double labelAbove = -1e9;  // labels keep 14 px apart, from the top level down
    for (int l = 3; l >= 0; --l) {
        svg += Line(f, levels[l], kColours[l]);
        // A label sits 4 px below the end of its line, but at least 14 px below the label above
        // it. If Evil's label is at 100 and Hard's line ends at 104, Hard's label moves from 108
        // to 114.
        const double y = std::max(f.Y(last[l]) + 4, labelAbove + 14);
        labelAbove = y;
        svg += "<text x='" + Format("%.1f", kWidth - kRight + 8) + "' y='" + Format("%.1f", y) +
               "' fill='" + kColours[l] + "'>" + std::string(kLevels[l].name) + "</text>\n";
    }
    return svg + "</svg>\n";
}

}  // namespace vantrel::catalogue
