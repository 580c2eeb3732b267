// The design's font families resolve to installed fonts of close metrics, and every text the
// window's labels can show, in each of the six languages, fits the room the layout gives it.
#include "ui/design_fonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

#include "lang/strlist.h"
#include "window_fixture.h"

namespace vantrel::testing {
namespace {

TEST(DesignFonts, EachFamilyResolvesToItsCloseMetricFont) {
    const struct {
        const char* family;
        const char* installed;
    } cases[] = {
        {"Segoe UI", "Liberation Sans"},
        {"Tahoma", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Verdana", "DejaVu Sans"},
    };
    for (const auto& c : cases) {
        QFont font(c.family);
        font.setPixelSize(13);
        EXPECT_EQ(QFontInfo(font).family().toStdString(), c.installed) << c.family;
    }
}

// The widest text each label can hold: counts at their largest, digits at their widest.
class LabelRoomTest : public ::testing::Test, public WindowTest {
protected:
    int Width(const QString& text) {
        return QFontMetrics(form->lblLevel->font()).horizontalAdvance(text);
    }
    // A label needs this much room to the next one to read as two words.
    static constexpr int kGap = 3;
};

TEST_F(LabelRoomTest, EveryLabelFitsInEveryLanguage) {
    for (int language = 1; language <= 6; ++language) {
        auto row = [language](int r) { return lang::StrList::Text(language, r); };
        const QString totalSolved = row(lang::kMsgTotalSolved) + " 8000";
        const QString missing = row(lang::kMsgMissing) + " 81";
        const struct {
            const char* what;
            QString text;
            int left;
            int limit;  // where the next text begins
        } labels[] = {
            {"lblLevel", "Easy", 17, 69},
            {"lblLevel", "Medium", 17, 69},
            {"lblLevel", "Difficult", 17, 69},
            {"lblLevel", "Extreme", 17, 69},
            {"lblNumber", "2000", 69, 204},
            {"lblSolved", row(lang::kMsgSolved) + " (88h 88m 88s)", 204, 543 - Width(totalSolved)},
            {"lblFilled", row(lang::kMsgFilled) + " 81", 17, 246},
            {"lblTime", "88h 88m 88s", 246, 543 - Width(missing)},
        };
        for (const auto& label : labels) {
            EXPECT_LE(label.left + Width(label.text) + kGap, label.limit)
                << label.what << " \"" << label.text.toStdString() << "\" in language " << language;
        }
    }
    // The hints box shows its indicator and caption within its 71 pixels.
    EXPECT_LE(form->cbHints->sizeHint().width(), form->cbHints->width());
}

TEST_F(LabelRoomTest, LevelAndNumberReadAsTwoWords) {
    // The window's own labels, placed by the layout: the number starts after the level ends.
    for (const char* level : {"Medium", "Difficult", "Extreme"}) {
        Load(level, 2000);
        EXPECT_LE(form->lblLevel->geometry().right() + kGap, form->lblNumber->x()) << level;
        EXPECT_EQ(form->lblNumber->text(), "2000");
    }
}

}  // namespace
}  // namespace vantrel::testing
