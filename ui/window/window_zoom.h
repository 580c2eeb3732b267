// WindowZoom: the main window at a zoom of its design size. Each widget's design geometry, font
// size and glyph size are remembered and applied scaled, so the whole window grows together;
// widgets that paint themselves or place themselves take part through Zoomable.
// At 100 % every widget stands at its design values: the window as it was built.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QSize>
#include <vector>

class QWidget;

namespace vantrel::ui {

class WindowZoom : public QObject {
    Q_OBJECT
public:
    static constexpr int kStep = 25;  // percent between two zoom steps

    // `window` is built at its design size and not shown yet.
    explicit WindowZoom(QWidget& window);

    // 100, then every kStep up to the largest at which a window of `design` size with `frame`
    // around it fits `available`, and that largest itself when it falls between two steps.
    static std::vector<int> Steps(const QSize& design, const QSize& frame, const QSize& available);
    // The steps for the screen the window is on.
    std::vector<int> Steps() const;
    int Percent() const { return percent_; }

    // The step at or below `percent` (100 at least), applied to every widget at once.
    void Set(int percent);
    void In();     // the next step up, if any
    void Out();    // the next step down, if any
    void Reset();  // 100 %

signals:
    // The zoom changed, by a key or Set.
    void Changed(int percent);

protected:
    // Widgets made later (panels and markers, made when first needed) join when first polished.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Design {
        QPointer<QWidget> widget;
        QRect geometry;
        qreal pixels = 0;  // explicit font size, in pixels, or 0
        qreal points = 0;  // explicit font size, in points, or 0
        QSize icon;        // a button's glyph size, or empty
    };

    void Track(QWidget* widget, qreal scaleNow);
    void Apply(const Design& design, qreal scale) const;
    void KeepOnScreen();

    QWidget& window_;
    QSize designSize_;
    int designPixels_;  // the window's own font size
    int percent_ = 100;
    std::vector<Design> designs_;
    QSet<const QWidget*> tracked_;
};

}  // namespace vantrel::ui
