// Zoomable: a widget that takes part in the window's zoom itself. A widget that paints in its
// design coordinates scales its painter and maps mouse positions back; one that places itself
// (anchored to an edge, or following the board) is not moved by the zoom.
#pragma once

#include <QtGlobal>

namespace vantrel::ui {

class Zoomable {
public:
    virtual ~Zoomable() = default;
    // 1 at the design size; applied after its geometry (unless it places itself) and font.
    virtual void SetScale(qreal scale) = 0;
    // True when it sets its own geometry from the scale (or from another widget's).
    virtual bool PlacesItself() const { return false; }
};

}  // namespace vantrel::ui
