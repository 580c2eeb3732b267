// The design's font families resolve to installed fonts of close metrics, and every text the
// window's labels can show, in each of the six languages, fits the room the layout gives it.
#include "ui/design_fonts.h"

#include <gtest/gtest.h>

#include <QApplication>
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

// Dialogs that name no font (the loading dialog, message boxes) draw in the window's own
// design font, so they pull in no other font file.
TEST(DesignFonts, DialogsDrawInTheWindowsFont) {
    QFont window("Segoe UI");
    window.setPixelSize(13);
    EXPECT_EQ(QFontInfo(QApplication::font("QMessageBox")).family().toStdString(),
              QFontInfo(window).family().toStdString());
    EXPECT_EQ(QApplication::font().family().toStdString(), "Segoe UI");
}

// The widest text each label can hold: counts at their largest, digits at their widest.
class LabelRoomTest : public ::testing::Test, public WindowTest {
protected:
    ~LabelRoomTest() override { dtm->siLangDispatcher.setActive(2); }
    // In the font the label has in the active language.
    static int Width(const QLabel* label, const QString& text) {
        return QFontMetrics(label->font()).horizontalAdvance(text);
    }
    // A label needs this much room to the next one to read as two words.
    static constexpr int kGap = 3;
};

TEST_F(LabelRoomTest, EveryLabelFitsInEveryLanguage) {
    for (int language = 1; language <= 6; ++language) {
        dtm->siLangDispatcher.setActive(language);
        auto row = [language](int r) { return lang::StrList::Text(language, r); };
        const int totalSolvedLeft =
            543 - Width(form->lblTotSolved, row(lang::kMsgTotalSolved) + " 8000");
        const int missingLeft = 543 - Width(form->lblMissing, row(lang::kMsgMissing) + " 81");
        const struct {
            const QLabel* label;
            QString text;
            int left;
            int limit;  // where the next text begins
        } labels[] = {
            {form->lblLevel, "Easy", 17, 69},
            {form->lblLevel, "Medium", 17, 69},
            {form->lblLevel, "Difficult", 17, 69},
            {form->lblLevel, "Extreme", 17, 69},
            {form->lblNumber, "2000", 69, 204},
            {form->lblSolved, row(lang::kMsgSolved) + " (88h 88m 88s)", 204, totalSolvedLeft},
            {form->lblFilled, row(lang::kMsgFilled) + " 81", 17, 246},
            {form->lblTime, "88h 88m 88s", 246, missingLeft},
        };
        for (const auto& label : labels) {
            EXPECT_LE(label.left + Width(label.label, label.text) + kGap, label.limit)
                << label.label->objectName().toStdString() << " \"" << label.text.toStdString()
                << "\" in language " << language;
        }
        // The hints box shows its indicator and whole caption, clear of the about button.
        EXPECT_LE(form->cbHints->sizeHint().width(), form->cbHints->width())
            << form->cbHints->text().toStdString();
        EXPECT_LE(form->cbHints->geometry().right() + 1, 671);
    }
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
