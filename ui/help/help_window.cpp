// The help window. Geometry is the design layout at 974 x 724; the proportional layout scales
// it with the window. The document is the one work folder's help file of the active language.
#include "ui/help/help_window.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <memory>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "ui/data_module.h"
#include "ui/help/page_button.h"
#include "ui/help/pdf_page_view.h"
#include "ui/window_translator.h"

namespace vantrel::ui {

// Set only by ShowHelpViewer while its window is open.
TViewPDF* ViewPDF = nullptr;

namespace {

// Glyph list items of the page buttons.
constexpr int kGlyphFirst = 28, kGlyphLast = 29, kGlyphNext = 30, kGlyphPrevious = 31;

// An empty named panel at a fixed design position; the proportional layout uses such panels as
// spacing.
QWidget* Spacer(QWidget* parent, const char* name, const QRect& geometry) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setGeometry(geometry);
    return panel;
}

}  // namespace

TViewPDF::TViewPDF(TDtM& dtm, const QString& document, QWidget* parent)
    : QDialog(parent), dtm_(dtm), resizer_(kDesignSize) {
    setObjectName("ViewPDF");
    setWindowTitle("Help for Vantrel");
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    QFont font("Segoe UI");
    font.setPixelSize(12);
    setFont(font);
    setGeometry(QRect(QPoint(0, 0), kDesignSize));

    // The three left panels cover x 0–7, 7–248 and 248–255, and the viewer covers 255 to 974 (255
    // + 719), so the columns meet with no gap.
    resizer_.Add(Spacer(this, "pnlLeft1", QRect(0, 0, 7, 724)));
    pnlLeft = Spacer(this, "pnlLeft", QRect(7, 0, 241, 724));
    resizer_.Add(pnlLeft);
    resizer_.Add(Spacer(this, "pnlLeft2", QRect(248, 0, 7, 724)));
    BuildControlColumn(dtm);

    AdvPDFViewer = new PdfViewer(this);
    AdvPDFViewer->setGeometry(255, 0, 719, 724);
    QFont viewerFont("Tahoma");
    viewerFont.setPixelSize(12);
    AdvPDFViewer->setFont(viewerFont);
    resizer_.Add(AdvPDFViewer);
    AdvPDFViewer->onLoaded = [this] { AdvPDFViewerLoaded(); };
    AdvPDFViewer->onPageChanged = [this](int page) { AdvPDFViewerPageChanged(page); };
    AdvPDFViewer->onBeforeDrawHeader = [this](QPainter& canvas, const QRect& rect) {
        AdvPDFViewerBeforeDrawHeader(canvas, rect);
    };
    AdvPDFViewer->onBeforeDrawFooter = [this](QPainter& canvas, const QRect& rect) {
        AdvPDFViewerBeforeDrawFooter(canvas, rect);
    };

    // The one entry, index 0, is the footer's page prefix; the translator replaces it once bound.
    StrList = lang::StrList(QStringList{"Page Changed to"});
    siLang = new WindowTranslator(this, dtm.siLangDispatcher, {"view_pdf"});
    siLang->BindList("StrList", StrList);
    // Translated rows beyond the three radio buttons are ignored.
    siLang->BindList("rgDisplay", [this](int row, const QString& text) {
        if (row >= 0 && row < int(rgDisplayItems.size())) rgDisplayItems[row]->setText(text);
    });
    // Linked after both lists are bound, so the translator fills each of them.
    siLang->Link();
    FormCreate(document);
    AdvPDFViewer->setFocus();
}

TViewPDF::~TViewPDF() = default;

void TViewPDF::BuildControlColumn(TDtM& dtm) {
    // The spacers and buttons stack with no gaps: button 15–52, spacer 52–62, button 62–101,
    // spacer 101–111, button 111–150, spacer 150–160, button 160–197, spacer 197–212, then the
    // display group from 212.
    Spacer(pnlLeft, "pnlTop1", QRect(0, 0, 241, 15));
    Spacer(pnlLeft, "pnlTop2", QRect(0, 52, 241, 10));
    Spacer(pnlLeft, "pnlTop3", QRect(0, 101, 241, 10));
    Spacer(pnlLeft, "pnlTop4", QRect(0, 150, 241, 10));
    Spacer(pnlLeft, "pnlTop5", QRect(0, 197, 241, 15));
    const struct {
        const char* name;
        const char* text;
        int glyph, top, height;
        bool glyphRight;
        void (TViewPDF::*click)();
        QToolButton* TViewPDF::*field;
    } buttons[] = {
        {"sbFirst", "First page", kGlyphFirst, 15, 37, false, &TViewPDF::sbFirstClick,
         &TViewPDF::sbFirst},
        {"sbPrevious", "Previous page", kGlyphPrevious, 62, 39, false, &TViewPDF::sbPreviousClick,
         &TViewPDF::sbPrevious},
        {"sbNext", "Next page", kGlyphNext, 111, 39, true, &TViewPDF::sbNextClick,
         &TViewPDF::sbNext},
        {"sbLast", "Last page", kGlyphLast, 160, 37, true, &TViewPDF::sbLastClick,
         &TViewPDF::sbLast},
    };
    for (const auto& b : buttons) {
        // Next and Last draw their glyph right of the text, and First and Previous draw it on the
        // left.
        auto* button = new PageButton(dtm.Glyph(b.glyph), b.glyphRight, pnlLeft);
        button->setObjectName(b.name);
        button->setText(b.text);
        button->setGeometry(0, b.top, 241, b.height);
        // Each button is connected to its own member function, and the field pointer stores it in
        // the matching member.
        connect(button, &QToolButton::clicked, this, b.click);
        this->*b.field = button;
    }

    BuildDisplayGroup();
    lblZoom = new QLabel("Zoom IN / Zoom OUT", pnlLeft);
    lblZoom->setObjectName("lblZoom");
    lblZoom->setGeometry(8, 333, 156, 34);
    lblZoom->setWordWrap(true);
    lblZoom->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    JvSpinEdit = new QSpinBox(pnlLeft);
    JvSpinEdit->setObjectName("JvSpinEdit");
    JvSpinEdit->setGeometry(168, 333, 41, 23);
    JvSpinEdit->setRange(1, 3);
    JvSpinEdit->setValue(1);
    connect(JvSpinEdit, &QSpinBox::valueChanged, this, &TViewPDF::JvSpinEditChange);
    JvcbThumb = new QCheckBox("Thumbnails", pnlLeft);
    JvcbThumb->setObjectName("JvcbThumb");
    JvcbThumb->setGeometry(8, 376, 225, 20);
    JvcbThumb->setChecked(true);
    connect(JvcbThumb, &QCheckBox::clicked, this, &TViewPDF::JvcbThumbClick);

    // Our own controls only: a spin box's inner editor follows its box by itself.
    for (QWidget* child : pnlLeft->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        resizer_.Add(child);
    }
    // The radio buttons belong to the group box, not to pnlLeft, so the loop above misses them and
    // they are added here.
    for (QRadioButton* item : rgDisplayItems) resizer_.Add(item);
}

void TViewPDF::BuildDisplayGroup() {
    rgDisplay = new QGroupBox("Display mode:", pnlLeft);
    rgDisplay->setObjectName("rgDisplay");
    rgDisplay->setGeometry(0, 212, 241, 105);
    const char* modes[3] = {"Single Page", "Double Page", "Continuous Top/Bottom"};
    for (int i = 0; i < 3; ++i) {
        rgDisplayItems[i] = new QRadioButton(modes[i], rgDisplay);
        // Rows at y 24, 50 and 76 inside the group.
        rgDisplayItems[i]->setGeometry(10, 24 + 26 * i, 221, 22);
        connect(rgDisplayItems[i], &QRadioButton::clicked, this, &TViewPDF::rgDisplayClick);
    }
    rgDisplayItems[2]->setChecked(true);
}

void TViewPDF::FormCreate(const QString& document) {
    // The message text comes from the static string list of the active language, not from the
    // bound StrList.
    const int language = dtm_.siLangDispatcher.active();
    AdvPDFViewer->SetMessage(lang::StrList::Text(language, lang::kMsgPdfMissing) + "\n" +
                             lang::StrList::Text(language, lang::kMsgContactAuthor));
    AdvPDFViewer->SetFileName(document);
    AdvPDFViewer->SetDisplayMode(PdfDisplayMode::Continuous);
    // Sets the buttons before anything is loaded; the loaded and page-changed handlers update them
    // again later.
    UpdatePageButtons();
}

void TViewPDF::AdvPDFViewerLoaded() {
    AdvPDFViewer->SetHeaderText(QFileInfo(AdvPDFViewer->FileName()).fileName());
    UpdatePageButtons();
}

void TViewPDF::AdvPDFViewerPageChanged(int page) {
    // The page number is zero-based, so page 2 shows as "Page Changed to 3".
    AdvPDFViewer->SetFooterText(StrList[0] + " " + QString::number(page + 1));
    UpdatePageButtons();
}

// Silver, RGB(192, 192, 192), lightened by 30 percent gives RGB(211, 211, 211).
void TViewPDF::AdvPDFViewerBeforeDrawHeader(QPainter& canvas, const QRect& rect) {
    // A vertical gradient, light grey at the top to RGB(211, 211, 211) at the bottom.
    QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
    fill.setColorAt(0, QColor(245, 245, 245));
    fill.setColorAt(1, QColor(211, 211, 211));
    canvas.setBrush(fill);
    canvas.setPen(QPen(Qt::black, 1));
    // One pixel less in width and height keeps the 1-pixel outline inside the rectangle.
    canvas.drawRect(rect.adjusted(0, 0, -1, -1));  // the outline inside the rectangle
}

// The picture is read anew each time, so a changed logo shows at the next drawing.
void TViewPDF::AdvPDFViewerBeforeDrawFooter(QPainter& canvas, const QRect& rect) {
    // The file is looked up in the current working folder; when it is missing or unreadable, no
    // logo is drawn.
    const QImage logo(QDir::current().filePath("mylogo.png"));
    if (logo.isNull()) return;
    // Smooth scaling, since the picture is usually drawn at a size other than its own.
    canvas.setRenderHint(QPainter::SmoothPixmapTransform);
    canvas.drawImage(LogoBox(rect, logo.size()), logo);
}

QRect TViewPDF::LogoBox(const QRect& footer, const QSize& picture) {
    const int left = footer.left(), top = footer.top();
    const int bottom = footer.top() + footer.height();
    // A box 96 pixels wide, 2 pixels in from the footer's top-left corner, and 4 pixels shorter
    // than the footer; a footer at (0, 700) of height 24 gives the box (2, 702, 96, 20).
    const QRect box(left + 2, top + 2, 96, bottom - 2 - (top + 2));
    // An empty picture or box gives an empty rectangle.
    if (picture.isEmpty() || box.isEmpty()) return {};
    const QSize fitted = picture.scaled(box.size(), Qt::KeepAspectRatio);
    // Centred in the box: a 200 x 100 picture in that 96 x 20 box fits as 40 x 20 at x 2 + (96 −
    // 40) / 2 = 30, y 702.
    return QRect(box.left() + (box.width() - fitted.width()) / 2,
                 box.top() + (box.height() - fitted.height()) / 2, fitted.width(), fitted.height());
}

void TViewPDF::rgDisplayClick() {
    for (int i = 0; i < 3; ++i) {
        // The radio index is cast directly to PdfDisplayMode, so the order of the three modes must
        // match that enumeration.
        if (rgDisplayItems[i]->isChecked()) AdvPDFViewer->SetDisplayMode(PdfDisplayMode(i));
    }
    UpdatePageButtons();
}

void TViewPDF::JvSpinEditChange() {
    AdvPDFViewer->SetZoom(JvSpinEdit->value());
}

void TViewPDF::JvcbThumbClick() {
    AdvPDFViewer->SetThumbnails(JvcbThumb->isChecked());
}

void TViewPDF::UpdatePageButtons() {
    const PdfPageView* pages = AdvPDFViewer->Pages();
    // First and Previous share one condition, and Next and Last share the other.
    sbFirst->setEnabled(pages->HasPrevious());
    sbPrevious->setEnabled(pages->HasPrevious());
    sbNext->setEnabled(pages->HasNext());
    sbLast->setEnabled(pages->HasNext());
}

void TViewPDF::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_PageDown:
            AdvPDFViewer->NextPage();
            break;
        case Qt::Key_PageUp:
            AdvPDFViewer->PreviousPage();
            break;
        case Qt::Key_Home:
            AdvPDFViewer->FirstPage();
            break;
        case Qt::Key_End:
            AdvPDFViewer->LastPage();
            break;
        default:
            // Other keys go to QDialog, which keeps its own handling such as Escape closing the
            // window; returning skips the accept below.
            QDialog::keyPressEvent(event);
            return;
    }
    event->accept();
}

void TViewPDF::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The base handler runs first, then every registered widget is scaled to the new size.
    resizer_.Apply(size());
}

void ShowHelpViewer(TDtM& dtm, const QString& document, QWidget* owner) {
    auto window = std::make_unique<TViewPDF>(dtm, document, owner);
    ViewPDF = window.get();
    // Clears the global whenever the function is left, also through an exception.
    struct Clear {
        ~Clear() { ViewPDF = nullptr; }
    } clear;
    // Centred on the owner's screen, or on the primary screen when there is no owner; with no
    // screen the window keeps its position.
    if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->availableGeometry();
        window->move(desktop.center() - QPoint(window->width() / 2, window->height() / 2));
    }
    window->exec();
    // Freed here, before malloc_trim, so the viewer's memory is already released when the heap is
    // trimmed.
    window.reset();
#ifdef __GLIBC__
    malloc_trim(0);  // what the viewer freed goes back to the system, not just to the heap
#endif
}

}  // namespace vantrel::ui
