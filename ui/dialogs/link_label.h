// A link label: blue, not underlined, with the hand cursor; a click opens its address with the
// desktop's browser.
#pragma once

#include <QLabel>
#include <QUrl>

namespace vantrel::ui {

class LinkLabel : public QLabel {
public:
    LinkLabel(const QUrl& url, QWidget* parent = nullptr);
    const QUrl& url() const { return url_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QUrl url_;
};

}  // namespace vantrel::ui
