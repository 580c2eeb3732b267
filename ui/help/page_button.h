// PageButton: a flat command button with a glyph and its text side by side, 20 pixels apart,
// the glyph on the left or on the right; the glyph's disabled look comes from its icon.
#pragma once

#include <QToolButton>

namespace vantrel::ui {

class PageButton : public QToolButton {
    Q_OBJECT
public:
    static constexpr int kSpacing = 20;

    PageButton(const QIcon& glyph, bool glyphRight, QWidget* parent = nullptr);
    bool GlyphRight() const { return glyphRight_; }
    // Where glyph and text go inside the button, centred as one group.
    QRect GlyphRect() const;
    QRect TextRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool glyphRight_;
};

}  // namespace vantrel::ui
