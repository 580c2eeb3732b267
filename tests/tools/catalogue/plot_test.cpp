// The rating plot of the shipped catalogue: one line per half of each level, named, and each
// line climbing, so the picture shows what verify checks.
#include "plot.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/levels.h"

namespace vantrel::catalogue {
namespace {

// The y coordinates of every polyline, in order.
std::vector<std::vector<double>> LineHeights(const std::string& svg) {
    std::vector<std::vector<double>> lines;
    const std::string key = "points='";
    for (std::size_t at = svg.find(key); at != std::string::npos; at = svg.find(key, at + 1)) {
        const std::size_t from = at + key.size();
        std::istringstream points(svg.substr(from, svg.find('\'', from) - from));
        std::vector<double> heights;
        double x = 0, y = 0;
        char comma = 0;
        while (points >> x >> comma >> y) heights.push_back(y);
        lines.push_back(heights);
    }
    return lines;
}

TEST(Plot, EveryLevelClimbsTwiceAndIsNamed) {
    const std::string svg = RatingPlotSvg(RateLevels(VANTREL_PUZZLE_DIR));
    EXPECT_EQ(svg.rfind("<svg", 0), 0u);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    for (const LevelInfo& level : kLevels) {
        const std::string label = std::string(">").append(level.name).append("</text>");
        EXPECT_NE(svg.find(label), std::string::npos) << level.name;
    }
    const auto lines = LineHeights(svg);
    ASSERT_EQ(lines.size(), 8u);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        ASSERT_GT(lines[l].size(), 100u) << "line " << l;
        for (std::size_t i = 1; i < lines[l].size(); ++i) {
            // Screen y grows downwards: a climbing rating never moves down the picture.
            ASSERT_LE(lines[l][i], lines[l][i - 1]) << "line " << l << " point " << i;
        }
    }
}

}  // namespace
}  // namespace vantrel::catalogue
