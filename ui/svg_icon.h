// An icon drawn from an SVG picture only when a size of it is first asked for, and kept per
// size: the window's glyphs cost nothing until they are painted, and only at the sizes painted.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace vantrel::ui {

// `designSize` gives the icon's proportions and the size it is drawn for; any other size asked
// for is drawn anew at that size, in proportion. The disabled mode is the style's greyed picture of the normal one.
QIcon SvgIcon(const QString& resource, const QSize& designSize);

// A picture from the program's SVG artwork at its own size, crisp on high-density screens.
QPixmap RenderSvg(const QString& resource, const QSize& size, qreal devicePixelRatio = 1.0);

}  // namespace vantrel::ui
