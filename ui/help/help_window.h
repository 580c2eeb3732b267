// TViewPDF, the help window: the help document of the active language in a PDF viewer, with
// page buttons, display mode, zoom and thumbnails in a control column on the left. A modal
// window made afresh at every opening and freed when it closes; it scales with its size.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <array>

#include "lang/strlist.h"
#include "ui/help/pdf_viewer.h"
#include "ui/help/proportional_layout.h"

namespace vantrel::ui {

class TDtM;
class WindowTranslator;

class TViewPDF : public QDialog {
    Q_OBJECT
public:
    static constexpr QSize kDesignSize{974, 724};

    // `document`: the full path of the help document to show.
    TViewPDF(TDtM& dtm, const QString& document, QWidget* parent = nullptr);
    ~TViewPDF() override;

    void FormCreate(const QString& document);
    void AdvPDFViewerLoaded();
    void AdvPDFViewerPageChanged(int page);
    void AdvPDFViewerBeforeDrawHeader(QPainter& canvas, const QRect& rect);
    void AdvPDFViewerBeforeDrawFooter(QPainter& canvas, const QRect& rect);
    void sbFirstClick() { AdvPDFViewer->FirstPage(); }
    void sbPreviousClick() { AdvPDFViewer->PreviousPage(); }
    void sbNextClick() { AdvPDFViewer->NextPage(); }
    void sbLastClick() { AdvPDFViewer->LastPage(); }
    void rgDisplayClick();
    void JvSpinEditChange();
    void JvcbThumbClick();

    // The logo's place in a footer rectangle: a 100-pixel box at its left, 2 pixels inside,
    // with the picture fitted and centred in its own aspect.
    static QRect LogoBox(const QRect& footer, const QSize& picture);

    QWidget* pnlLeft = nullptr;
    QToolButton* sbFirst = nullptr;
    QToolButton* sbPrevious = nullptr;
    QToolButton* sbNext = nullptr;
    QToolButton* sbLast = nullptr;
    QGroupBox* rgDisplay = nullptr;
    std::array<QRadioButton*, 3> rgDisplayItems{};
    QLabel* lblZoom = nullptr;
    QSpinBox* JvSpinEdit = nullptr;
    QCheckBox* JvcbThumb = nullptr;
    PdfViewer* AdvPDFViewer = nullptr;
    lang::StrList StrList;
    WindowTranslator* siLang = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Page keys that a focused control leaves unused still move the document.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControlColumn(TDtM& dtm);
    void BuildDisplayGroup();
    void UpdatePageButtons();

    TDtM& dtm_;
    ProportionalLayout resizer_;
};

// The window while it is open, or null.
extern TViewPDF* ViewPDF;

// Opens the help window modally on `document` and frees it when it closes.
void ShowHelpViewer(TDtM& dtm, const QString& document, QWidget* owner);

}  // namespace vantrel::ui
