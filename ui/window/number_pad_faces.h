// The number pad's keys in the dark style: their digits are blue glyphs drawn for a light key,
// so the keys keep a light face there, and take the window's own face again in the light style.
#pragma once

#include <QObject>
#include <QToolButton>
#include <vector>

namespace vantrel::ui {

class NumberPadFaces : public QObject {
public:
    // Follows the palette of `window`, which holds the keys.
    NumberPadFaces(QWidget* window, std::vector<QToolButton*> keys);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply();

    std::vector<QToolButton*> keys_;
    bool dark_ = false;
};

}  // namespace vantrel::ui
