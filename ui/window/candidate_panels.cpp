// A shown overlay is visible and in front of the grid; a hidden one is invisible and behind it.
// Panels and markers leave a margin of about 5 pixels of their cell, where a click still reaches
// the grid. The program never fills, checks or changes the marks on its own.
#include "ui/window/candidate_panels.h"

#include <QCheckBox>
#include <QFrame>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

#include "ui/board_colours.h"
#include "ui/data_module.h"
#include "ui/svg_icon.h"
#include "ui/window/board_grid.h"

namespace vantrel::ui {

namespace {

constexpr int kPanelLeft[9] = {23, 80, 138, 196, 254, 312, 370, 428, 486};
constexpr int kPanelTop[9] = {37, 94, 152, 210, 268, 326, 384, 442, 500};
constexpr int kImageSize = 16;

// A mark: only its image, centred, with no frame, no hover and no pressed look. Zoomed, the
// image is drawn anew at its zoomed size.
class MarkButton : public QToolButton, public Zoomable {
public:
    using QToolButton::QToolButton;
    void SetScale(qreal scale) override { scale_ = scale; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const int side = qRound(kImageSize * scale_);
        const QPoint corner((width() - side) / 2, (height() - side) / 2);
        const QPixmap image = icon().pixmap(QSize(side, side));
        painter.drawPixmap(corner, BoardColours::For(palette()).dark ? DarkGlyph(image) : image);
    }

private:
    qreal scale_ = 1.0;
};

// White in the light style, dark grey in the dark one: painted from the palette it inherits, so
// a change of style reaches panels already made.
class OverlayPanel : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter(this).fillRect(rect(), BoardColours::For(palette()).panel);
        QFrame::paintEvent(event);
    }
};

// The marker's pin, turned light on the dark style's panel; zoomed, drawn to its size.
class PinPicture : public QWidget, public Zoomable {
public:
    PinPicture(QWidget* parent, const QPixmap& pin) : QWidget(parent), pin_(pin) {}
    void SetScale(qreal scale) override { scale_ = scale; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QPixmap pin = BoardColours::For(palette()).dark ? DarkGlyph(pin_) : pin_;
        if (scale_ != 1.0) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(rect(), pin);
            return;
        }
        const QSize size = pin.deviceIndependentSize().toSize();
        painter.drawPixmap((width() - size.width()) / 2, (height() - size.height()) / 2, pin);
    }

private:
    QPixmap pin_;
    qreal scale_ = 1.0;
};

QFrame* WhitePanel(QWidget* window, const QString& name, int c, int r) {
    auto* panel = new OverlayPanel(window);
    panel->setObjectName(name);
    panel->setGeometry(kPanelLeft[c], kPanelTop[r], 48, 48);
    panel->hide();
    return panel;
}

}  // namespace

CandidatePanels::CandidatePanels(QWidget* window, const BoardGrid& grid, const TDtM& dtm,
                                 const Game& game, const lang::StrList& strings,
                                 QCheckBox* cbHints, QTimer* Timer,
                                 std::function<QString()> panelFamily)
    : QObject(window),
      window_(window),
      grid_(grid),
      dtm_(dtm),
      game_(game),
      strings_(strings),
      cbHints_(cbHints),
      Timer_(Timer),
      panelFamily_(std::move(panelFamily)) {
    // Pins go 13 seconds after the first one, not up to 5 % later as a coarse timer may.
    Timer_->setTimerType(Qt::PreciseTimer);
    // Drawn when a mark is first painted; each icon keeps its identity, the state of a mark.
    const QSize size(kImageSize, kImageSize);
    for (int n = 1; n <= 9; ++n) {
        ilGrey[n - 1] = SvgIcon(QString(":/glyphs/mark-grey-%1.svg").arg(n), size);
        ilBlack[n - 1] = SvgIcon(QString(":/glyphs/mark-black-%1.svg").arg(n), size);
    }
}

QWidget* CandidatePanels::Panel(int c, int r) {
    QWidget*& panel = panels_.at(Index(c, r));
    if (panel == nullptr) panel = MakePanel(c, r);
    return panel;
}

QWidget* CandidatePanels::Marker(int c, int r) {
    QWidget*& marker = markers_.at(Index(c, r));
    if (marker == nullptr) marker = MakeMarker(c, r);
    return marker;
}

QToolButton* CandidatePanels::Mark(int c, int r, int n) {
    Panel(c, r);
    return marks_.at(Index(c, r)).at(n - 1);
}

QWidget* CandidatePanels::Named(const QString& name) {
    const auto digit = [&name](qsizetype at) {
        return at < name.size() && name[at] >= '0' && name[at] <= '9' ? name[at].digitValue() : -1;
    };
    const auto cell = [&](qsizetype at, qsizetype length) {
        return name.size() == length && digit(at) >= 0 && digit(at + 1) >= 0;
    };
    if (name.startsWith("pnl") && cell(3, 5)) return Panel(digit(3), digit(4));
    if (name.startsWith("Jvpnl") && cell(5, 7)) return Marker(digit(5), digit(6));
    if (name.startsWith("tb") && cell(2, 6) && name[4] == '_' && digit(5) >= 1) {
        return Mark(digit(2), digit(3), digit(5));
    }
    return nullptr;
}

QWidget* CandidatePanels::MakePanel(int c, int r) {
    const QString cell = QString("%1%2").arg(c).arg(r);
    QFrame* panel = WhitePanel(window_, "pnl" + cell, c, r);
    if (const QString family = panelFamily_(); !family.isEmpty()) {
        QFont font = panel->font();
        font.setFamily(family);
        panel->setFont(font);
    }
    for (int n = 1; n <= 9; ++n) {
        auto* mark = new MarkButton(panel);
        mark->setObjectName(QString("tb%1_%2").arg(cell).arg(n));
        mark->setGeometry(((n - 1) % 3) * 17, ((n - 1) / 3) * 17, 14, 14);
        mark->setFocusPolicy(Qt::NoFocus);
        SetMark(mark, n, false);
        mark->setCursor(dtm_.Cursor(1));
        connect(mark, &QToolButton::clicked, this, [this, mark] { tb00_1Click(mark); });
        marks_[Index(c, r)][n - 1] = mark;
    }
    return panel;
}

// Clicks on a marker are left to the window, which does nothing with them.
QWidget* CandidatePanels::MakeMarker(int c, int r) {
    if (pin_.isNull()) pin_ = RenderSvg(":/glyphs/pin.svg", QSize(40, 40));
    QFrame* marker = WhitePanel(window_, QString("Jvpnl%1%2").arg(c).arg(r), c, r);
    marker->setCursor(Qt::BlankCursor);
    auto* picture = new PinPicture(marker, pin_);
    picture->setGeometry(4, 4, 40, 40);
    return marker;
}

bool CandidatePanels::HintsMode() const {
    return cbHints_->isChecked();
}

void CandidatePanels::ShowPanel(QWidget* panel) {
    panel->show();
    panel->raise();
}

void CandidatePanels::HideOverlay(QWidget* overlay) {
    overlay->hide();
    overlay->lower();
}

void CandidatePanels::SetMark(QToolButton* mark, int n, bool marked) {
    mark->setIcon(marked ? ilBlack[n - 1] : ilGrey[n - 1]);
    const QString name = strings_[marked ? lang::kMsgMarkOn : lang::kMsgMarkOff].arg(n);
    if (mark->accessibleName() != name) mark->setAccessibleName(name);
}

void CandidatePanels::NameMarks() {
    for (const auto& panel : marks_) {
        for (int n = 0; n < 9; ++n) {
            if (panel[n] != nullptr) SetMark(panel[n], n + 1, IsMarked(panel[n]));
        }
    }
}

void CandidatePanels::AdvStringGridSelectCell() {
    if (game_.paused()) return;
    // The grid asks before it moves: the current cell is the one being left, or the clicked
    // cell itself when it was current already.
    const int c = grid_.Col();
    const int r = grid_.Row();
    QWidget* panel = panels_[Index(c, r)];
    const bool open = panel != nullptr && !panel->isHidden();
    if (!HintsMode() || IsGiven(c, r) || open) {
        if (panel != nullptr) HideOverlay(panel);
    } else {
        ShowPanel(Panel(c, r));
    }
}

void CandidatePanels::AdvStringGridRightClickCell() {
    if (game_.paused()) return;
    const int c = grid_.Col();
    const int r = grid_.Row();
    if (HintsMode() || IsGiven(c, r) || game_.board()[c + 1][r + 1].Value > 0) return;
    cbHints_->hide();
    if (QWidget* panel = panels_[Index(c, r)]) HideOverlay(panel);
    ShowPanel(Marker(c, r));
    // A running timer is not restarted: every pin of a series goes with the first one's tick.
    if (!Timer_->isActive()) Timer_->start();
}

void CandidatePanels::tb00_1Click(QToolButton* Sender) {
    // A screen reader can press a button it found in the tree, cover or none.
    if (game_.paused()) return;
    const int image = Sender->objectName().section('_', 1, 1).toInt() - 1;
    if (image < 0 || image > 8) return;
    SetMark(Sender, image + 1, !IsMarked(Sender));
    emit marksChanged();
}

QString CandidatePanels::MarkedDigits(int c, int r) const {
    QString digits;
    const auto& panel = marks_[Index(c, r)];
    for (int n = 0; n < 9; ++n) {
        if (panel[n] != nullptr && IsMarked(panel[n])) digits += QChar('1' + n);
    }
    return digits;
}

int CandidatePanels::MarkBits(int c, int r) const {
    int bits = 0;
    const auto& panel = marks_[Index(c, r)];
    for (int n = 0; n < 9; ++n) {
        if (panel[n] != nullptr && panel[n]->icon().cacheKey() == ilBlack[n].cacheKey()) {
            bits |= 1 << n;
        }
    }
    return bits;
}

bool CandidatePanels::PanelOpen(int c, int r) const {
    const QWidget* panel = panels_[Index(c, r)];
    return panel != nullptr && !panel->isHidden();
}

bool CandidatePanels::ToggleCurrentMark(int n) {
    const int c = grid_.Col();
    const int r = grid_.Row();
    const QWidget* panel = panels_[Index(c, r)];
    if (n < 1 || n > 9 || panel == nullptr || panel->isHidden()) return false;
    tb00_1Click(Mark(c, r, n));
    return true;
}

bool CandidatePanels::IsMarked(const QToolButton* button) const {
    const int image = button->objectName().section('_', 1, 1).toInt() - 1;
    return image >= 0 && image <= 8 && button->icon().cacheKey() == ilBlack[image].cacheKey();
}

void CandidatePanels::TimerTimer() {
    Timer_->stop();
    HideAllMarkers();
    cbHints_->show();
    cbHints_->setChecked(false);
}

// What was never made is hidden and grey already.
void CandidatePanels::HidePanel(int c, int r) {
    if (QWidget* panel = panels_[Index(c, r)]) HideOverlay(panel);
}

void CandidatePanels::HideAllPanels() {
    putAway_.clear();
    for (QWidget* panel : panels_) {
        if (panel != nullptr) HideOverlay(panel);
    }
}

void CandidatePanels::HideAllMarkers() {
    for (QWidget* marker : markers_) {
        if (marker != nullptr) HideOverlay(marker);
    }
}

void CandidatePanels::ClearMarks() {
    for (const auto& panel : marks_) {
        for (int n = 0; n < 9; ++n) {
            if (panel[n] != nullptr) SetMark(panel[n], n + 1, false);
        }
    }
    emit marksReplaced();
}

void CandidatePanels::PutAway() {
    for (QWidget* panel : panels_) {
        if (panel == nullptr || panel->isHidden()) continue;
        putAway_.push_back(panel);
        HideOverlay(panel);
    }
}

void CandidatePanels::BringBack() {
    for (QWidget* panel : putAway_) ShowPanel(panel);
    putAway_.clear();
}

std::string CandidatePanels::MarksText() const {
    std::string text(81 * 9, '0');
    for (int c = 0; c < 9; ++c) {
        for (int r = 0; r < 9; ++r) {
            const auto& panel = marks_[Index(c, r)];
            for (int n = 0; n < 9; ++n) {
                if (panel[n] != nullptr && IsMarked(panel[n])) text[MarkAt(c, r, n)] = '1';
            }
        }
    }
    return text;
}

void CandidatePanels::SetMarks(std::string_view text) {
    ClearMarks();
    if (text.size() != 81 * 9) return;
    for (int c = 0; c < 9; ++c) {
        for (int r = 0; r < 9; ++r) {
            for (int n = 0; n < 9; ++n) {
                if (text[MarkAt(c, r, n)] == '1') SetMark(Mark(c, r, n + 1), n + 1, true);
            }
        }
    }
    emit marksReplaced();
}

}  // namespace vantrel::ui
