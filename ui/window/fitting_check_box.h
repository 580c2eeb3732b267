// A check box that widens to show its whole text, up to the room it has beside it; a text still
// too wide for that room steps its font size down, so no language cuts off a word.
#pragma once

#include <QCheckBox>
#include <QEvent>

#include "ui/zoomable.h"

namespace vantrel::ui {

class FittingCheckBox : public QCheckBox, public Zoomable {
public:
    // Laid out at `geometry`, whose width is the least it takes; it grows up to `room` pixels.
    FittingCheckBox(const QString& text, const QRect& geometry, int room, QWidget* parent);

    void setText(const QString& text);
    // The window's zoom: its least width and its room grow with it.
    void SetScale(qreal scale) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void Fit();

    int designLeast_;
    int designRoom_;
    int least_;
    int room_;
    int designPixels_ = 0;   // the font size the window gave it
    int appliedPixels_ = 0;  // the size it last chose itself
    bool fitting_ = false;
};

}  // namespace vantrel::ui
