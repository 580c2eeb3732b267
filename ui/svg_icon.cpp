// QIconEngine that renders on demand. Qt asks for pixmaps by size, mode and device pixel ratio;
// each answer is rendered once and kept, so repaints cost a look-up.
#include "ui/svg_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <map>
#include <tuple>

namespace vantrel::ui {

namespace {

// Keeps the resource path, the design size and a cache of pixmaps rendered so far.
class SvgIconEngine : public QIconEngine {
public:
    SvgIconEngine(const QString& resource, const QSize& designSize)
        : resource_(resource), designSize_(designSize) {}

    // Any size, kept in proportion: a zoomed window asks for its glyphs larger.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        // Fits the design proportions into the asked box: a design of 24×16 asked at 48×48 gives
        // 48×32.
        return designSize_.scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // A request with no ratio is taken as ratio 1.
        return scaledPixmap(size, mode, state, 1.0);
    }

    // The cache key is the logical size, the ratio times 100 rounded (1.25 becomes 125) and
    // whether the mode is disabled; the state is not in the key. Example: 48×48 device pixels at
    // ratio 2 with a 24×16 design gives 24×16, key (24, 16, 200, false), and a 48×32 pixmap.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // `size` is in device pixels, as QIcon asks; the picture is drawn for its logical size.
        const QSize actual = actualSize(size / scale, mode, state);
        const auto key = std::make_tuple(actual.width(), actual.height(), qRound(scale * 100),
                                         mode == QIcon::Disabled);
        if (auto found = cache_.find(key); found != cache_.end()) return found->second;
        QPixmap pixmap = mode == QIcon::Disabled ? Disabled(actual, scale) : Render(actual, scale);
        cache_.emplace(key, pixmap);
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // Without a paint device the ratio is taken as 1.
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {designSize_}; }
    QString key() const override { return QStringLiteral("VantrelSvgIcon"); }
    // A clone starts with an empty cache.
    QIconEngine* clone() const override { return new SvgIconEngine(resource_, designSize_); }

private:
    // Renders the whole SVG into a transparent pixmap of the device size, then marks its ratio so
    // it paints at its logical size.
    QPixmap Render(const QSize& size, qreal scale) const {
        QPixmap pixmap(size * scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        QSvgRenderer(resource_).render(&painter);
        painter.end();
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    // Goes through scaledPixmap for the normal picture, so that picture is cached too; the style
    // then derives the greyed version from it.
    QPixmap Disabled(const QSize& size, qreal scale) {
        const QPixmap normal = scaledPixmap(size, QIcon::Normal, QIcon::Off, scale);
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(QIcon::Disabled, normal, &option);
    }

    QString resource_;
    QSize designSize_;
    // Entries are only added, one per distinct key, and none is ever dropped.
    std::map<std::tuple<int, int, int, bool>, QPixmap> cache_;
};

}  // namespace

QIcon SvgIcon(const QString& resource, const QSize& designSize) {
    // QIcon takes ownership of the engine.
    return QIcon(new SvgIconEngine(resource, designSize));
}

// Renders afresh on each call, with no cache; `size` is logical, and the pixmap carries
// `devicePixelRatio` times as many pixels.
QPixmap RenderSvg(const QString& resource, const QSize& size, qreal devicePixelRatio) {
    QSvgRenderer renderer(resource);
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

}  // namespace vantrel::ui
