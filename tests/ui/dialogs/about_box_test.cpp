// The about box: opened from the main window in the active language, its version and licence
// lines from the version record, its layout, the link, and how it closes.
#include "ui/dialogs/about_box.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QTest>
#include <cstdlib>

#include "ui/build_settings.h"
#include "window_fixture.h"

namespace vantrel::testing {
namespace {

// What the box showed when it came up modally.
struct SeenAbout {
    // The texts read off the box while it was up, left empty if no box appeared.
    QString caption, comments, version, puzzlesBy, product, licence;
};

// Receives the addresses the desktop would open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Routes http and https addresses passed to QDesktopServices into Open instead of a browser;
    // the destructor unsets both handlers, so later tests get the desktop default again.
    UrlCatcher() {
        QDesktopServices::setUrlHandler("https", this, "Open");
        QDesktopServices::setUrlHandler("http", this, "Open");
    }
    ~UrlCatcher() override {
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
    }
    // Every address received, in the order it arrived.
    QList<QUrl> opened;
public slots:
    void Open(const QUrl& url) { opened.append(url); }
};

class AboutBoxTest : public ::testing::Test, public WindowTest {
protected:
    // Opens the box with the main window's action, reads it, and closes it with `key`.
    SeenAbout OpenAndClose(Qt::Key key = Qt::Key_Return) {
        SeenAbout seen;
        // The box is modal, so trigger below returns only once the box has closed. A 5 ms timer,
        // run from the box's own event loop, finds it, reads it and presses the key.
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<ui::TAboutBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            // Stopping first keeps a later tick from reading the box again while the key closes
            // it.
            poll.stop();
            seen = {box->windowTitle(),        box->Comments->text(),    box->Version->text(),
                    box->lblPuzzlesBy->text(), box->ProductName->text(), box->lblLicence->text()};
            QTest::keyClick(box, key);
        });
        poll.start();
        form->ActionAbout->trigger();
        return seen;
    }
    // Counts about boxes still alive among all widgets; zero after a close shows the box was
    // deleted.
    static int OpenBoxes() {
        int count = 0;
        for (QWidget* widget : QApplication::allWidgets()) {
            if (qobject_cast<ui::TAboutBox*>(widget) != nullptr) ++count;
        }
        return count;
    }
};

TEST_F(AboutBoxTest, OpensInTheActiveLanguage) {
    const struct {
        int language;
        const char *caption, *comments, *version, *puzzlesBy;
    } cases[] = {
        {3, "Acerca de ...", "Con 4 niveles, 8000 puzzles", "Versi\u00f3n 1.0.0.437",
         "Puzzles tomados de"},
        {2, "About ...", "With 4 Levels, 8000 puzzles", "Version 1.0.0.437", "Puzzles taken from"},
        {1, "Um ...", "Mit 4 Levels, 8000 R\u00e4tseln", "Ausf\u00fchrung 1.0.0.437",
         "Puzzles entnommen aus"},
        {4, "\u00c0 propos ...", "Avec 4 niveaux, 8000 puzzles", "Version 1.0.0.437",
         "Puzzles tir\u00e9es de"},
        {5, "Di ...", "Con 4 livelli, 8000 puzzle", "Versione 1.0.0.437", "Puzzle tratti da"},
        {6, "Acerca ...", "Com 4 n\u00edveis, 8000 puzzles", "Vers\u00e3o 1.0.0.437",
         "Puzzles extra\u00eddos de"},
    };
    for (const auto& c : cases) {
        // Switching the language before opening means the box is built in that language.
        form->ActLanguageExecute(c.language);
        const SeenAbout seen = OpenAndClose();
        EXPECT_EQ(seen.caption, QString::fromUtf8(c.caption)) << c.language;
        EXPECT_EQ(seen.comments, QString::fromUtf8(c.comments)) << c.language;
        EXPECT_EQ(seen.version, QString::fromUtf8(c.version)) << c.language;
        EXPECT_EQ(seen.puzzlesBy, QString::fromUtf8(c.puzzlesBy)) << c.language;
        EXPECT_EQ(seen.product, "Vantrel");
        EXPECT_EQ(seen.licence, "GNU General Public License, version 3 or later") << c.language;
        EXPECT_EQ(OpenBoxes(), 0) << "the box is freed after it closes";
    }
    // Language 6 is the last case, so the main window's title stays in that language.
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Vantrel (Vers\u00e3o 1.0.0, build 437)"));
    // After six boxes were opened and freed, the dispatcher still holds only one link, so no box
    // stays linked.
    EXPECT_EQ(dtm->siLangDispatcher.linkedCount(), 1u);
}

TEST_F(AboutBoxTest, EnterAndEscapeClose) {
    // Return, keypad Enter and Escape each close the box, and no modal widget remains open.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        EXPECT_EQ(OpenAndClose(key).product, "Vantrel") << key;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << key;
    }
}

TEST_F(AboutBoxTest, RecordWithoutFileVersionGivesThePrefixAndABlank) {
    ui::VersionRecord record = ui::VersionRecord::Current();
    record.strings.remove("FileVersion");
    ui::TAboutBox box(dtm->siLangDispatcher, record);
    box.show();
    // Without a FileVersion string, the line is the localised prefix and a space with nothing
    // after it.
    EXPECT_EQ(box.Version->text(), "Version ");
    box.ExeInfo.strings["FileVersion"] = "2.3.4.5";
    box.FormShow();
    EXPECT_EQ(box.Version->text(), "Version 2.3.4.5");
}

TEST_F(AboutBoxTest, LicenceLineIsTheRecordsOwnCentredInTheFreeBand) {
    ui::VersionRecord record = ui::VersionRecord::Current();
    record.strings["License"] = "Some other licence";
    ui::TAboutBox box(dtm->siLangDispatcher, record);
    box.show();
    // The licence line shows the record's License string as it is, and an empty text when that key
    // is missing.
    EXPECT_EQ(box.lblLicence->text(), "Some other licence");
    record.strings.remove("License");
    ui::TAboutBox without(dtm->siLangDispatcher, record);
    without.show();
    EXPECT_EQ(without.lblLicence->text(), "");

    ui::TAboutBox shipped(dtm->siLangDispatcher);
    shipped.show();
    const QRect line = shipped.lblLicence->geometry();
    EXPECT_EQ(line.top(), 110);
    // The label's centre may be at most one pixel off the panel's centre, which allows for
    // rounding when the widths differ in parity.
    EXPECT_LE(std::abs(line.center().x() - shipped.pnlAbout->rect().center().x()), 1);
    for (QWidget* other :
         {static_cast<QWidget*>(shipped.ProgramIcon), static_cast<QWidget*>(shipped.Comments),
          static_cast<QWidget*>(shipped.lblPuzzlesBy),
          static_cast<QWidget*>(shipped.LMDSLPuzzleSource)}) {
        // The line must not overlap the icon, the comments, the puzzle-source caption or its link.
        EXPECT_FALSE(line.intersects(other->geometry())) << qPrintable(other->objectName());
    }
}

TEST_F(AboutBoxTest, LayoutAndLook) {
    ui::TAboutBox box(dtm->siLangDispatcher);
    box.show();
    EXPECT_EQ(box.size(), QSize(298, 213));
    // Equal minimum and maximum sizes keep the box at a fixed 298 × 213.
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    const struct {
        QWidget* widget;
        QPoint at;
    } places[] = {{box.pnlAbout, {8, 8}},       {box.ProgramIcon, {7, 7}},
                  {box.ProductName, {113, 10}}, {box.Version, {139, 37}},
                  {box.Comments, {113, 76}},    {box.LMDSLPuzzleSource, {146, 135}},
                  {box.OKButton, {111, 180}}};
    for (const auto& p : places)
        EXPECT_EQ(p.widget->pos(), p.at) << qPrintable(p.widget->objectName());
    EXPECT_EQ(box.pnlAbout->size(), QSize(281, 161));
    EXPECT_EQ(box.OKButton->size(), QSize(75, 25));
    EXPECT_TRUE(box.OKButton->isDefault());
    // QRect::right() is left + width − 1, so adding 1 gives the true right edge, which must be 27
    // + 114 = 141, with the text aligned to it.
    EXPECT_EQ(box.lblPuzzlesBy->geometry().right() + 1, 27 + 114);
    EXPECT_TRUE(box.lblPuzzlesBy->alignment() & Qt::AlignRight);

    const QImage icon = box.ProgramIcon->pixmap().toImage();
    EXPECT_EQ(icon.size(), QSize(90, 90));
    EXPECT_TRUE(icon.hasAlphaChannel());
    // A transparent pixel at (0, 0) shows the icon kept its alpha rather than being flattened onto
    // a background.
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);  // the corner is transparent

    EXPECT_TRUE(box.ProductName->font().bold());
    EXPECT_EQ(box.ProductName->font().pixelSize(), 19);
    EXPECT_EQ(box.ProductName->palette().color(QPalette::WindowText), QColor(0, 128, 128));
    EXPECT_EQ(box.font().pixelSize(), 11);
    EXPECT_EQ(box.LMDSLPuzzleSource->palette().color(QPalette::WindowText), QColor(Qt::blue));
    // The link is blue with a pointing-hand cursor but is not underlined.
    EXPECT_FALSE(box.LMDSLPuzzleSource->font().underline());
    EXPECT_EQ(box.LMDSLPuzzleSource->cursor().shape(), Qt::PointingHandCursor);
}

// Every label shows its whole text inside the panel in every language.
TEST_F(AboutBoxTest, NoLanguageCutsALabel) {
    // For each language, a width below the size hint would clip the text. The label must also lie
    // inside the panel shrunk by 2 pixels on each side.
    for (int language = 1; language <= lang::kLanguageCount; ++language) {
        dtm->siLangDispatcher.setActive(language);
        ui::TAboutBox box(dtm->siLangDispatcher);
        box.show();
        for (QLabel* label : {box.ProductName, box.Version, box.Comments, box.lblPuzzlesBy,
                              box.lblLicence, static_cast<QLabel*>(box.LMDSLPuzzleSource)}) {
            EXPECT_GE(label->width(), label->sizeHint().width())
                << language << " " << qPrintable(label->objectName());
            EXPECT_TRUE(box.pnlAbout->rect().adjusted(2, 2, -2, -2).contains(label->geometry()))
                << language << " " << qPrintable(label->objectName());
        }
    }
}

// English names Tahoma for three labels; a box made in Spanish keeps its design font.
TEST_F(AboutBoxTest, FontsOfTheBox) {
    const struct {
        int language;
        const char* labels;
    } cases[] = {{2, "Tahoma"}, {3, "MS Sans Serif"}, {1, "MS Sans Serif"}};
    // English (2) gives Tahoma to the three named labels, while Spanish (3) and German (1) keep MS
    // Sans Serif. The box and its comments always stay MS Sans Serif, and the product name stays
    // bold.
    for (const auto& c : cases) {
        dtm->siLangDispatcher.setActive(c.language);
        ui::TAboutBox box(dtm->siLangDispatcher);
        for (QWidget* w :
             {static_cast<QWidget*>(box.ProductName), static_cast<QWidget*>(box.Version),
              static_cast<QWidget*>(box.LMDSLPuzzleSource)}) {
            EXPECT_EQ(w->font().family(), c.labels) << c.language;
        }
        EXPECT_EQ(box.font().family(), "MS Sans Serif");
        EXPECT_EQ(box.Comments->font().family(), "MS Sans Serif");
        EXPECT_TRUE(box.ProductName->font().bold());
    }
}

// The label shows only the address's host. A right click opens nothing; a left click opens the
// exact address once.
TEST_F(AboutBoxTest, LinkOpensThePuzzleSourceAddress) {
    UrlCatcher catcher;
    ui::TAboutBox box(dtm->siLangDispatcher);
    box.show();
    const QUrl address(QString::fromUtf8(ui::build::kPuzzleSourceUrl));
    EXPECT_EQ(box.LMDSLPuzzleSource->text(), address.host());
    QTest::mouseClick(box.LMDSLPuzzleSource, Qt::RightButton);
    EXPECT_TRUE(catcher.opened.isEmpty());
    QTest::mouseClick(box.LMDSLPuzzleSource, Qt::LeftButton);
    EXPECT_EQ(catcher.opened, QList<QUrl>{address});
}

}  // namespace
}  // namespace vantrel::testing

#include "about_box_test.moc"
