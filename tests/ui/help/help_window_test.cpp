// The help window on the real help documents: opening from the main window in the active
// language, page buttons and footer, display modes, zoom, thumbnails, keys, resizing, dropped
// files, a missing document, and the header and footer drawing.
#include "ui/help/help_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "ui/help/page_button.h"
#include "ui/help/pdf_page_view.h"
#include "ui/help/pdf_thumbnails.h"
#include "window_fixture.h"

namespace vantrel::testing {
namespace {

using ui::PdfDisplayMode;
using ui::TViewPDF;

// Exercises the help window TViewPDF on the real help PDFs, copied into a temporary work folder.
// It covers opening in the active language, page buttons and localized footer, the three display
// modes, wheel and key paging, zoom limits, thumbnails, scaling on resize, dropped files, a
// missing document and the painted header, logo and pages. Open builds a viewer directly.
// OpenWithF1 goes through the help action's modal run instead and checks that ui::ViewPDF is set
// while the window is open and cleared once it is freed. HelpPdf joins a name to the build-time
// help folder.
QString HelpPdf(const QString& name) {
    return QString(VANTREL_HELP_PDF_DIR) + "/" + name;
}

// Spins the event loop until `done` holds, for at most five seconds.
template <typename Done>
bool WaitFor(Done done) {
    // 500 rounds of 10 ms give the five-second cap, and done() is asked once more so a condition
    // met on the last spin still counts.
    for (int i = 0; i < 500 && !done(); ++i) SpinEventLoop(10);
    return done();
}

// A main window whose work folder holds the English, German and Portuguese documents.
class ViewPdfTest : public ::testing::Test, public WindowTest {
protected:
    ViewPdfTest() {
        // The documents sit in a subfolder named "&", and workFolder points there so the viewer
        // finds them by name.
        QDir(folder.path()).mkdir("&");
        form->workFolder = folder.filePath("&");
        for (const char* name : {"English.pdf", "Deutsch.pdf", "Português.pdf"}) {
            // The tests work on copies, so deleting or dropping files never touches the help
            // folder itself.
            QFile::copy(HelpPdf(name), Work(name));
        }
    }
    QString Work(const QString& name) const { return QDir(form->workFolder).filePath(name); }

    // A viewer as the main window opens it, shown, in the language now active.
    std::unique_ptr<TViewPDF> Open(const QString& name = "English.pdf") {
        // The viewer is built as the main window builds it, and spinning the loop after show lets
        // layout and pending events run before any check.
        auto view = std::make_unique<TViewPDF>(*dtm, Work(name));
        view->show();
        SpinEventLoop();
        return view;
    }

    // Opens the help through the action; `look` sees the open window, which is then closed
    // with Escape.
    void OpenWithF1(const std::function<void(TViewPDF&)>& look) {
        // seen proves the window really appeared, because the lambda runs only from inside the
        // modal loop that trigger starts.
        bool seen = false;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // Until the viewer is the active modal widget, each poll tick does nothing.
            auto* view = qobject_cast<TViewPDF*>(QApplication::activeModalWidget());
            if (view == nullptr) return;
            // The poll is stopped first so that look runs exactly once.
            poll.stop();
            seen = true;
            EXPECT_EQ(view, ui::ViewPDF);
            look(*view);
            // Escape on the page view closes the window, which ends the modal run and lets trigger
            // return.
            QTest::keyClick(view->AdvPDFViewer->Pages(), Qt::Key_Escape);
        });
        poll.start();
        // trigger blocks here until the viewer is closed.
        form->ActionHelp->trigger();
        EXPECT_TRUE(seen);
        EXPECT_EQ(ui::ViewPDF, nullptr);
        EXPECT_TRUE(form->findChildren<TViewPDF*>().isEmpty());  // freed after closing
    }
};

// The first opening switches to single mode, zoom 3 and no thumbnails, and the second opening must
// show none of it.
TEST_F(ViewPdfTest, F1OpensTheActiveLanguagesDocumentAfreshEachTime) {
    form->ActPortugueseExecute();
    OpenWithF1([&](TViewPDF& view) {
        EXPECT_EQ(view.windowTitle(), "Ajuda para Vantrel");
        EXPECT_EQ(view.AdvPDFViewer->FileName(), Work("Português.pdf"));
        EXPECT_EQ(view.AdvPDFViewer->HeaderText(), "Português.pdf");
        // The page counter is one-based, and the Portuguese document has 11 pages.
        EXPECT_EQ(view.AdvPDFViewer->PageNumberText(), "1 / 11");
        // The footer stays empty until the page is changed.
        EXPECT_EQ(view.AdvPDFViewer->FooterText(), "");
        EXPECT_EQ(view.sbFirst->text(), "Primeira página");
        EXPECT_EQ(view.rgDisplayItems[1]->text(), "Página dupla");
        EXPECT_EQ(view.size(), TViewPDF::kDesignSize);
        view.rgDisplayItems[0]->click();
        view.JvSpinEdit->setValue(3);
        // This click turns the thumbnails off.
        view.JvcbThumb->click();
        EXPECT_EQ(view.AdvPDFViewer->DisplayMode(), PdfDisplayMode::Single);
    });
    OpenWithF1([&](TViewPDF& view) {  // the design state again
        EXPECT_EQ(view.AdvPDFViewer->DisplayMode(), PdfDisplayMode::Continuous);
        EXPECT_TRUE(view.rgDisplayItems[2]->isChecked());
        EXPECT_EQ(view.AdvPDFViewer->Zoom(), 1);
        EXPECT_EQ(view.JvSpinEdit->value(), 1);
        EXPECT_TRUE(view.AdvPDFViewer->Thumbnails());
        EXPECT_TRUE(view.JvcbThumb->isChecked());
    });
}

TEST_F(ViewPdfTest, PageButtonsMoveAndTheFooterSaysSoInTheLanguage) {
    // The section on explained steps takes the longer translations onto a ninth page.
    const struct {
        int language;
        const char* document;
        const char* footer;
        int pages;
    } cases[] = {{2, "English.pdf", "Page Changed to 2", 10},
                 {1, "Deutsch.pdf", "Seite geändert in 2", 11}};
    for (const auto& c : cases) {
        form->ActLanguageExecute(c.language);
        const auto view = Open(c.document);
        ui::PdfViewer* viewer = view->AdvPDFViewer;
        // On the first page the First and Previous buttons are disabled.
        EXPECT_FALSE(view->sbFirst->isEnabled());
        EXPECT_FALSE(view->sbPrevious->isEnabled());
        view->sbNext->click();
        EXPECT_EQ(viewer->CurrentPage(), 1);
        // sbNext moves the zero-based page from 0 to 1, and the footer names it one-based as 2.
        EXPECT_EQ(viewer->FooterText(), c.footer);
        EXPECT_EQ(viewer->PageNumberText(), QString("2 / %1").arg(c.pages));
        view->sbLast->click();
        // The last page has index pages minus one: 9 for English and 10 for German.
        EXPECT_EQ(viewer->CurrentPage(), c.pages - 1);
        EXPECT_FALSE(view->sbNext->isEnabled());
        EXPECT_FALSE(view->sbLast->isEnabled());
        view->sbPrevious->click();
        EXPECT_EQ(viewer->CurrentPage(), c.pages - 2);
        view->sbFirst->click();
        EXPECT_EQ(viewer->CurrentPage(), 0);
        EXPECT_TRUE(view->sbNext->isEnabled());
    }
}

TEST_F(ViewPdfTest, DisplayModesLayOutTheirPagesInTheViewer) {
    const auto view = Open();
    ui::PdfPageView* pages = view->AdvPDFViewer->Pages();
    // Page 2 is made current first, so single mode shows {2}, double shows the pair {2, 3} and
    // continuous shows all ten pages.
    view->AdvPDFViewer->GoToPage(2);
    const int width = pages->viewport()->width();
    const struct {
        int item;
        std::vector<int> shown;
        int across;
    } cases[] = {{0, {2}, 1}, {1, {2, 3}, 2}, {2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 1}};
    for (const auto& c : cases) {
        view->rgDisplayItems[c.item]->click();
        // The radio item index casts straight to the mode: 0 single, 1 double, 2 continuous.
        EXPECT_EQ(view->AdvPDFViewer->DisplayMode(), PdfDisplayMode(c.item));
        std::vector<int> shown;
        for (const ui::PdfPagePlace& place : pages->Layout().pages) {
            shown.push_back(place.page);
            // Zoom 1 fits the page width (or the pair) to the viewer.
            EXPECT_NEAR(place.rect.width(),
                        (width - (c.across + 1) * ui::kPdfPageMargin) / c.across, 1);
        }
        EXPECT_EQ(shown, c.shown) << c.item;
        // Switching modes keeps the current page at 2.
        EXPECT_EQ(view->AdvPDFViewer->CurrentPage(), 2) << c.item;
    }
    // Continuous mode scrolled to page 2: it is in view.
    const QRect third = pages->Layout().pages[2].rect;
    // Continuous mode scrolls so that page 2's top sits one margin below the top of the view.
    EXPECT_EQ(pages->verticalScrollBar()->value(), third.top() - ui::kPdfPageMargin);
}

TEST_F(ViewPdfTest, ScrollingInContinuousModeChangesThePage) {
    const auto view = Open();
    ui::PdfPageView* pages = view->AdvPDFViewer->Pages();
    // Scrolling to page 3's top makes it the page filling most of the view, and the current page,
    // footer and counter follow it.
    pages->verticalScrollBar()->setValue(pages->Layout().pages[3].rect.top());
    EXPECT_EQ(view->AdvPDFViewer->CurrentPage(), 3);
    EXPECT_EQ(view->AdvPDFViewer->FooterText(), "Page Changed to 4");
    EXPECT_EQ(view->AdvPDFViewer->PageNumberText(), "4 / 10");
}

// Turns the wheel one notch over the pages: down for a negative step.
void Wheel(ui::PdfPageView* pages, int step) {
    // An angle delta of 120 is one wheel notch, and positive y turns the wheel up. The event goes
    // to the viewport because that is where a scroll area receives wheel events.
    const QPointF at = pages->viewport()->rect().center();
    QWheelEvent wheel(at, pages->viewport()->mapToGlobal(at), {}, QPoint(0, step * 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pages->viewport(), &wheel);
}

TEST_F(ViewPdfTest, TheWheelScrollsAndTurnsSinglePagesAtTheirEnds) {
    const auto view = Open();
    ui::PdfPageView* pages = view->AdvPDFViewer->Pages();
    QScrollBar* bar = pages->verticalScrollBar();
    Wheel(pages, -1);  // continuous: scrolls
    EXPECT_GT(bar->value(), 0);
    EXPECT_EQ(view->AdvPDFViewer->CurrentPage(), 0);

    view->rgDisplayItems[0]->click();
    ASSERT_GT(bar->maximum(), 0);  // a page is taller than the view at zoom 1
    bar->setValue(0);
    Wheel(pages, -1);  // within the page
    EXPECT_EQ(view->AdvPDFViewer->CurrentPage(), 0);
    // At the bar's maximum the view shows the page's bottom, so the next notch down cannot scroll
    // any further and turns the page instead.
    bar->setValue(bar->maximum());
    Wheel(pages, -1);  // past its end: the next page, from its top
    EXPECT_EQ(view->AdvPDFViewer->CurrentPage(), 1);
    EXPECT_EQ(bar->value(), 0);
    Wheel(pages, 1);  // before its top: the previous page, at its end
    EXPECT_EQ(view->AdvPDFViewer->CurrentPage(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    // Back at the top of page 0, a notch up has no earlier page to turn to.
    bar->setValue(0);
    Wheel(pages, 1);
    EXPECT_EQ(view->AdvPDFViewer->CurrentPage(), 0);  // nothing before the first
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(ViewPdfTest, ZoomTakesOnlyOneToThree) {
    const auto view = Open();
    ui::PdfPageView* pages = view->AdvPDFViewer->Pages();
    // This is the page width at zoom 1, fitted to the viewer, and it serves as the unit for the
    // later zooms.
    const int fitted = pages->Layout().pages[0].rect.width();
    view->JvSpinEdit->setValue(2);
    EXPECT_EQ(view->AdvPDFViewer->Zoom(), 2);
    EXPECT_NEAR(pages->Layout().pages[0].rect.width(), 2 * fitted, 2);
    // At zoom 2 the page is wider than the view, so a horizontal scroll range appears.
    EXPECT_GT(pages->horizontalScrollBar()->maximum(), 0);
    // Values outside 1 to 3 never stick in the spin box. For example, 0 and -1 end at 1 or above,
    // and 4 and 99 end at 3 or below.
    for (int typed : {0, 4, -1, 99}) {
        view->JvSpinEdit->setValue(typed);
        EXPECT_GE(view->JvSpinEdit->value(), 1);
        EXPECT_LE(view->JvSpinEdit->value(), 3);
    }
    view->JvSpinEdit->setValue(3);
    // Passing 4 or 0 to the viewer directly is ignored, so the zoom stays 3 and the width stays
    // three times the fitted width.
    view->AdvPDFViewer->SetZoom(4);
    view->AdvPDFViewer->SetZoom(0);
    EXPECT_EQ(view->AdvPDFViewer->Zoom(), 3);
    EXPECT_NEAR(pages->Layout().pages[0].rect.width(), 3 * fitted, 3);
}

TEST_F(ViewPdfTest, ThumbnailsHideAndShowAndGoToAPage) {
    const auto view = Open();
    ui::PdfThumbnails* thumbs = view->AdvPDFViewer->ThumbnailPane();
    ui::PdfPageView* pages = view->AdvPDFViewer->Pages();
    EXPECT_TRUE(thumbs->isVisible());
    // The thumbnail pane sits at the left, so the pages start at its width. Hiding the pane moves
    // them to x 0.
    EXPECT_EQ(pages->x(), thumbs->width());
    view->JvcbThumb->click();
    EXPECT_FALSE(thumbs->isVisible());
    EXPECT_EQ(pages->x(), 0);
    view->JvcbThumb->click();
    EXPECT_TRUE(thumbs->isVisible());
    EXPECT_EQ(pages->x(), thumbs->width());
    // Clicking the centre of thumbnail 1 makes page 1 current.
    QTest::mouseClick(thumbs->viewport(), Qt::LeftButton, {}, thumbs->ThumbRect(1).center());
    EXPECT_EQ(view->AdvPDFViewer->CurrentPage(), 1);
}

TEST_F(ViewPdfTest, KeysMoveByPageAndEscapeCloses) {
    const auto view = Open();
    QWidget* pages = view->AdvPDFViewer->Pages();
    const struct {
        Qt::Key key;
        int page;
    } steps[] = {{Qt::Key_PageDown, 1}, {Qt::Key_PageDown, 2}, {Qt::Key_PageUp, 1},
                 {Qt::Key_End, 9},      {Qt::Key_PageDown, 9}, {Qt::Key_Home, 0}};
    for (const auto& step : steps) {
        QTest::keyClick(pages, step.key);
        EXPECT_EQ(view->AdvPDFViewer->CurrentPage(), step.page) << step.key;
    }
    // The check box passes PageDown on to the viewer, moving from page 0 to page 1.
    QTest::keyClick(view->JvcbThumb, Qt::Key_PageDown);  // from a control that leaves it
    EXPECT_EQ(view->AdvPDFViewer->CurrentPage(), 1);
    QTest::keyClick(pages, Qt::Key_Escape);
    EXPECT_FALSE(view->isVisible());
}

TEST_F(ViewPdfTest, ControlsAndFontsScaleWithTheWindow) {
    const auto view = Open();
    const int fitted = view->AdvPDFViewer->Pages()->Layout().pages[0].rect.width();
    // Checking that the left panel, buttons and spin box are scaled by the same factor keeps the
    // controls in proportion. At this size the zoom label's font goes from 12 to 18 pixels.
    view->resize(1461, 1086);  // one and a half times the design size
    SpinEventLoop();
    EXPECT_EQ(view->pnlLeft->geometry(), QRect(11, 0, 361, 1086));
    EXPECT_EQ(view->sbFirst->geometry(), QRect(0, 23, 362, 55));
    EXPECT_EQ(view->JvSpinEdit->geometry(), QRect(252, 500, 62, 34));
    EXPECT_EQ(view->lblZoom->font().pixelSize(), 18);
    // The box's own editor leaves room for its arrows.
    EXPECT_LT(view->JvSpinEdit->findChild<QLineEdit*>()->geometry().right(),
              view->JvSpinEdit->width() - 10);
    EXPECT_EQ(view->AdvPDFViewer->geometry(), QRect(383, 0, 1078, 1086));
    // The viewer widens with the window, so the fitted page grows by more than half.
    EXPECT_GT(view->AdvPDFViewer->Pages()->Layout().pages[0].rect.width(), fitted * 3 / 2);
    // Going back to the design size restores the design geometry and the 12-pixel font, so scaling
    // is computed from the design size each time rather than compounded.
    view->resize(TViewPDF::kDesignSize);
    SpinEventLoop();
    EXPECT_EQ(view->sbFirst->geometry(), QRect(0, 15, 241, 37));
    EXPECT_EQ(view->lblZoom->font().pixelSize(), 12);
}

// Sends a drop of `file` onto the viewer, as a file manager would.
void Drop(QWidget* target, const QString& file) {
    QMimeData data;
    // The mime data carries a single local-file URL, which is what a file manager sends.
    data.setUrls({QUrl::fromLocalFile(file)});
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    // A real drag delivers a drop only after its enter event is accepted. Because this helper
    // returns void, a failed ASSERT ends only the helper, not the calling test.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
}

TEST_F(ViewPdfTest, ADroppedPdfOpensAndAnythingElseChangesNothing) {
    const auto view = Open();
    ui::PdfViewer* viewer = view->AdvPDFViewer;
    view->sbNext->click();
    Drop(viewer, Work("Deutsch.pdf"));
    EXPECT_EQ(viewer->FileName(), Work("Deutsch.pdf"));
    EXPECT_EQ(viewer->HeaderText(), "Deutsch.pdf");
    // Opening the dropped document replaces the file and header, and returns to page 0 even though
    // page 1 was current.
    EXPECT_EQ(viewer->CurrentPage(), 0);

    QFile fake(folder.filePath("notes.pdf"));
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    // This file starts like a PDF but holds no document.
    fake.write("%PDF-1.4 this is no document");
    fake.close();
    // Neither the unreadable PDF nor the levels.db path replaces anything, and the German document
    // stays open with its 11 pages.
    for (const QString& file : {fake.fileName(), folder.filePath("levels.db")}) {
        Drop(viewer, file);
        EXPECT_EQ(viewer->FileName(), Work("Deutsch.pdf")) << file.toStdString();
        EXPECT_EQ(viewer->HeaderText(), "Deutsch.pdf");
        EXPECT_EQ(viewer->PageCount(), 11);
    }
}

TEST_F(ViewPdfTest, AMissingDocumentShowsTheMessageAndTheWindowStillWorks) {
    const struct {
        int language;
        const char* row2;
        const char* row3;
    } cases[] = {
        {2, "The pdf file is missing.", "Contact the author to restore the missing file."},
        {1, "Die PDF-Datei fehlt.",
         "Wenden Sie sich an den Autor, um die fehlende Datei wiederherzustellen."},
    };
    for (const auto& c : cases) {
        form->ActLanguageExecute(c.language);
        // sHelp names the active language's document, so deleting it makes the next opening find
        // nothing.
        QFile::remove(Work(form->sHelp));
        OpenWithF1([&](TViewPDF& view) {
            ui::PdfViewer* viewer = view.AdvPDFViewer;
            EXPECT_FALSE(viewer->HasDocument());
            // The page view shows the two message rows joined by a newline.
            EXPECT_EQ(viewer->Pages()->Message(), QString(c.row2) + "\n" + c.row3);
            EXPECT_EQ(viewer->PageCount(), 0);
            EXPECT_EQ(viewer->HeaderText(), "");
            EXPECT_EQ(viewer->PageNumberText(), "");
            // With no document, these controls still take clicks and the viewer keeps working,
            // while Next stays disabled.
            view.sbNext->click();
            view.rgDisplayItems[1]->click();
            view.JvSpinEdit->setValue(2);
            EXPECT_FALSE(view.sbNext->isEnabled());
        });
    }
}

// The expected boxes fit the picture into an area inset 2 pixels from the footer's top-left, 96
// pixels wide and 4 less than the footer's height. The aspect is kept and the box is centred. In
// the first case the area is (7, 692, 96, 25), the picture scales to 81×25, and centring puts it
// at x 14.
TEST(ViewPdfLogo, TheLogoBoxKeepsThePicturesAspect) {
    const struct {
        QRect footer;
        QSize picture;
        QRect box;
    } cases[] = {
        {QRect(5, 690, 709, 29), QSize(196, 60), QRect(14, 692, 81, 25)},  // wide: full height
        {QRect(5, 690, 709, 29), QSize(200, 10), QRect(7, 702, 96, 4)},    // very wide: full width
        {QRect(0, 0, 300, 100), QSize(96, 96), QRect(2, 2, 96, 96)},       // square fits exactly
        {QRect(0, 0, 300, 100), QSize(10, 10), QRect(2, 2, 96, 96)},       // small: fitted up
        {QRect(0, 0, 300, 100), QSize(), QRect()},                         // no picture
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TViewPDF::LogoBox(c.footer, c.picture), c.box) << c.picture.width();
    }
}

TEST_F(ViewPdfTest, HeaderGradientFooterLogoAndRenderedPagesAreDrawn) {
    const QString logo = QDir::current().filePath("mylogo.png");
    // The logo is read from the current directory, so it is copied there only if absent and
    // removed after the grab, leaving any existing logo untouched.
    const bool ownLogo = !QFile::exists(logo);
    if (ownLogo) {
        ASSERT_TRUE(QFile::copy(QString(VANTREL_DIST_DIR) + "/mylogo.png", logo));
    }
    const auto view = Open();
    ui::PdfViewer* viewer = view->AdvPDFViewer;
    // Page rendering must settle first, otherwise the grab could show pages that are not yet
    // painted.
    ASSERT_TRUE(WaitFor([&] { return viewer->Pages()->Settled(); }));
    SpinEventLoop();
    const QImage shot = viewer->grab().toImage();
    if (ownLogo) QFile::remove(logo);

    const QRect header = viewer->HeaderRect();
    const int x = header.left() + 20;                                   // clear of the texts
    // The top row of the header is the black outline, and the gradient starts on the row below it.
    EXPECT_EQ(QColor(shot.pixel(x, header.top())), QColor(Qt::black));  // the outline
    const QColor top(shot.pixel(x, header.top() + 1));
    const QColor bottom(shot.pixel(x, header.bottom() - 1));
    // The gradient runs from about 245 red at the top to about 211 at the bottom, and red equal to
    // blue keeps it grey.
    EXPECT_NEAR(top.red(), 245, 3);
    EXPECT_NEAR(bottom.red(), 211, 3);
    EXPECT_EQ(top.red(), top.blue());

    const QRect box = TViewPDF::LogoBox(viewer->FooterRect(),
                                        QImage(QString(VANTREL_DIST_DIR) + "/mylogo.png").size());
    int logoPixels = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x2 = box.left(); x2 <= box.right(); ++x2) {
            // Any pixel in the logo box that differs from the page view's fill colour counts as
            // logo, and more than a tenth of the box must be logo.
            if (QColor(shot.pixel(x2, y)) != ui::PdfPageView::FillColor()) ++logoPixels;
        }
    }
    EXPECT_GT(logoPixels, box.width() * box.height() / 10);

    // The first page is painted from its rendering: dark text on the white page.
    const QRect page =
        viewer->Pages()->Layout().pages[0].rect.translated(viewer->Pages()->geometry().topLeft());
    int dark = 0;
    // Every second pixel is sampled, and the rows are clipped to the grab's height because the
    // page runs below the view.
    for (int y = page.top(); y < std::min(page.bottom(), shot.height()); y += 2) {
        for (int x2 = page.left(); x2 < page.right(); x2 += 2) {
            if (qGray(shot.pixel(x2, y)) < 100) ++dark;
        }
    }
    EXPECT_GT(dark, 200);
}

}  // namespace
}  // namespace vantrel::testing
