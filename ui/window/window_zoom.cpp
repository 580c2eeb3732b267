// Geometry is scaled edge by edge, so widgets that touch at the design size still touch. Fonts
// and glyphs are sized anew rather than stretched, so text stays sharp at every zoom.
#include "ui/window/window_zoom.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QChildEvent>
#include <QComboBox>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ui/zoomable.h"

namespace vantrel::ui {

namespace {

QRect Scaled(const QRect& r, qreal scale) {
    const int left = qRound(r.left() * scale);
    const int top = qRound(r.top() * scale);
    return QRect(left, top, qRound((r.left() + r.width()) * scale) - left,
                 qRound((r.top() + r.height()) * scale) - top);
}

// Widgets that lay out their own inner parts; only the outer widget is scaled.
bool KeepsItsChildren(const QWidget* widget) {
    return qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractScrollArea*>(widget) ||
           qobject_cast<const QAbstractButton*>(widget);
}

}  // namespace

WindowZoom::WindowZoom(QWidget& window)
    : QObject(&window),
      window_(window),
      designSize_(window.size()),
      designPixels_(window.font().pixelSize()) {
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        Track(child, 1.0);
    }
    window.installEventFilter(this);
}

std::vector<int> WindowZoom::Steps(const QSize& design, const QSize& frame,
                                   const QSize& available) {
    const qreal wide = qreal(available.width() - frame.width()) / design.width();
    const qreal high = qreal(available.height() - frame.height()) / design.height();
    const int largest = std::max(100, int(std::floor(std::min(wide, high) * 100)));
    std::vector<int> steps;
    for (int percent = 100; percent <= largest; percent += kStep) steps.push_back(percent);
    if (largest - steps.back() >= 5) steps.push_back(largest);
    return steps;
}

std::vector<int> WindowZoom::Steps() const {
    const QScreen* screen = window_.screen();
    if (screen == nullptr) return {100};
    const QSize frame = window_.frameGeometry().size() - window_.geometry().size();
    return Steps(designSize_, frame, screen->availableGeometry().size());
}

void WindowZoom::Set(int percent) {
    const std::vector<int> steps = Steps();
    int chosen = 100;
    for (int step : steps) {
        if (step <= percent) chosen = step;
    }
    if (chosen == percent_) return;
    percent_ = chosen;
    const qreal scale = percent_ / 100.0;
    window_.setFixedSize(Scaled(QRect(QPoint(), designSize_), scale).size());
    QFont font = window_.font();
    font.setPixelSize(qRound(designPixels_ * scale));
    window_.setFont(font);
    for (const Design& design : designs_) Apply(design, scale);
    KeepOnScreen();
    emit Changed(percent_);
}

// A window grown past the screen's edge moves back onto it, where the platform lets a program
// place its windows.
void WindowZoom::KeepOnScreen() {
    const QScreen* screen = window_.screen();
    if (screen == nullptr || !window_.isVisible()) return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window_.frameGeometry();
    const QPoint inside(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())),
                        std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
    if (inside != frame.topLeft()) window_.move(inside);
}

void WindowZoom::In() {
    for (int step : Steps()) {
        if (step > percent_) return Set(step);
    }
}

void WindowZoom::Out() {
    int below = 100;
    for (int step : Steps()) {
        if (step < percent_) below = step;
    }
    Set(below);
}

void WindowZoom::Reset() {
    Set(100);
}

bool WindowZoom::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::ChildPolished) {
        auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child());
        if (child != nullptr && !tracked_.contains(child)) {
            const qreal scale = percent_ / 100.0;
            const std::size_t first = designs_.size();
            Track(child, scale);
            if (percent_ != 100) {
                for (std::size_t i = first; i < designs_.size(); ++i) Apply(designs_[i], scale);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

// A widget made while zoomed was placed in design coordinates by its maker, but its font came
// from the zoomed window: that is divided back by `scaleNow`.
void WindowZoom::Track(QWidget* widget, qreal scaleNow) {
    if (widget->isWindow() || tracked_.contains(widget)) return;
    tracked_.insert(widget);
    Design design{widget, widget->geometry(), 0, 0, QSize()};
    // Every widget's size, inherited or not: a translator may later give it a font of its own
    // (a family), which then no longer follows the window's.
    if (widget->font().pixelSize() > 0) {
        design.pixels = widget->font().pixelSize() / scaleNow;
    } else {
        design.points = widget->font().pointSizeF() / scaleNow;
    }
    if (const auto* button = qobject_cast<QAbstractButton*>(widget)) design.icon = button->iconSize();
    designs_.push_back(design);
    if (KeepsItsChildren(widget)) return;
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        Track(child, scaleNow);
    }
}

void WindowZoom::Apply(const Design& design, qreal scale) const {
    QWidget* widget = design.widget;
    if (widget == nullptr) return;
    auto* zoomable = dynamic_cast<Zoomable*>(widget);
    if (zoomable == nullptr || !zoomable->PlacesItself()) {
        widget->setGeometry(Scaled(design.geometry, scale));
    }
    if (design.pixels > 0 || design.points > 0) {
        QFont font = widget->font();
        if (design.pixels > 0) {
            font.setPixelSize(std::max(1, qRound(design.pixels * scale)));
        } else {
            font.setPointSizeF(design.points * scale);
        }
        widget->setFont(font);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button && design.icon.isValid()) {
        button->setIconSize(design.icon * scale);
    }
    // Last, so a widget that fits or places itself does so at its new font and size.
    if (zoomable != nullptr) zoomable->SetScale(scale);
}

}  // namespace vantrel::ui
