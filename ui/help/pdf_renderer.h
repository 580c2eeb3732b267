// PdfRenderer: one open PDF document and the pictures of its pages. Pages are rendered one at a
// time on a worker thread, in the order the views want them (visible pages first, then pages
// about to be shown, then thumbnails), into caches bounded in bytes.
#pragma once

#include <QAbstractScrollArea>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QSizeF>
#include <QThreadPool>
#include <list>
#include <memory>
#include <vector>

#include "ui/help/pdf_document.h"

namespace vantrel::ui {

// One rendered piece: a whole page, or a horizontal band of a large page.
struct PdfTile {
    int page = 0;
    QSize pageSize;  // the whole page in device pixels
    int band = 0;    // 0-based, bands of BandHeight(pageSize) device pixels from the top
    bool thumbnail = false;

    bool operator==(const PdfTile&) const = default;
    // The band's rectangle inside the page, in device pixels.
    QRect Rect() const;
};
size_t qHash(const PdfTile& tile, size_t seed = 0);

// Pages up to 4 MB are rendered whole; larger ones in bands, so zooming in never holds more
// than the visible part.
int BandHeight(const QSize& pageSize);
int BandCount(const QSize& pageSize);

class PdfRenderer : public QObject {
    Q_OBJECT
public:
    // In the order they are rendered.
    enum Want { kVisible, kAhead, kThumbnails, kWantKinds };

    explicit PdfRenderer(qint64 pageBudget = 8ll << 20, qint64 thumbnailBudget = 2ll << 20,
                         QObject* parent = nullptr);
    ~PdfRenderer() override;  // waits for the page being rendered

    // False when the file is missing or no readable PDF with pages.
    bool Open(const QString& path);
    int pageCount() const { return int(pageSizes_.size()); }
    // Page sizes in points, read once at opening so the user-interface thread never waits on
    // the renderer for them.
    const std::vector<QSizeF>& pageSizes() const { return pageSizes_; }

    // The picture of a tile if it is rendered; marks it as recently used.
    const QImage* Find(const PdfTile& tile);
    // Replaces one kind of wanted tiles; what is not cached yet is rendered in turn.
    void SetWanted(Want kind, std::vector<PdfTile> tiles);
    qint64 CachedBytes() const { return cache_[0].bytes + cache_[1].bytes; }
    // True while a tile of this kind is still missing or being rendered.
    bool Busy(Want kind) const;

signals:
    void tileReady(const vantrel::ui::PdfTile& tile);

private:
    struct Cache {
        qint64 budget = 0;
        qint64 bytes = 0;
        std::list<PdfTile> order;  // most recently used first
        QHash<PdfTile, std::pair<QImage, std::list<PdfTile>::iterator>> images;
    };
    Cache& CacheOf(const PdfTile& tile) { return cache_[tile.thumbnail ? 1 : 0]; }
    bool Cached(const PdfTile& tile) const;
    void StartNext();
    void Finished(const PdfTile& tile, const QImage& image);
    void Insert(const PdfTile& tile, const QImage& image);
    void Evict(Cache& cache);

    std::unique_ptr<PdfDocument> document_;
    std::vector<QSizeF> pageSizes_;
    std::vector<PdfTile> wanted_[kWantKinds];
    Cache cache_[2];
    QSet<PdfTile> failed_;
    bool rendering_ = false;
    bool startPending_ = false;
    PdfTile inFlight_;
    QThreadPool worker_;
};

// Points a view at `renderer`, or at none: the view's `shown` renderer stops sending to it, and
// from now on each ready tile of the view's kind (thumbnails or pages) repaints its viewport.
void FollowRenderer(QAbstractScrollArea* view, PdfRenderer*& shown, PdfRenderer* renderer,
                    bool thumbnails);

}  // namespace vantrel::ui
