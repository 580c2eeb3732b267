// Rendering off the user-interface thread. QtPdf serialises all renderer calls behind one lock,
// so a single worker thread is as fast as several and keeps the order of wants.
#include "ui/help/pdf_renderer.h"

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vantrel::ui {

namespace {

constexpr qint64 kWholePageBytes = 4ll << 20;
constexpr int kBand = 512;

qint64 TileBytes(const PdfTile& tile) {
    const QRect rect = tile.Rect();
    return qint64(rect.width()) * rect.height() * 4;
}

}  // namespace

QRect PdfTile::Rect() const {
    const int height = BandHeight(pageSize);
    const int top = band * height;
    return QRect(0, top, pageSize.width(), std::min(height, pageSize.height() - top));
}

size_t qHash(const PdfTile& tile, size_t seed) {
    return qHashMulti(seed, tile.page, tile.pageSize.width(), tile.pageSize.height(), tile.band,
                      tile.thumbnail);
}

int BandHeight(const QSize& pageSize) {
    const qint64 bytes = qint64(pageSize.width()) * pageSize.height() * 4;
    return bytes <= kWholePageBytes ? std::max(1, pageSize.height()) : kBand;
}

int BandCount(const QSize& pageSize) {
    const int height = BandHeight(pageSize);
    return std::max(1, (pageSize.height() + height - 1) / height);
}

PdfRenderer::PdfRenderer(qint64 pageBudget, qint64 thumbnailBudget, QObject* parent)
    : QObject(parent) {
    cache_[0].budget = pageBudget;
    cache_[1].budget = thumbnailBudget;
    worker_.setMaxThreadCount(1);
#ifdef __GLIBC__
    // Page pictures are megabytes each. Left to itself, glibc raises its mmap threshold after
    // the first one is freed and keeps the later ones in heap arenas that never shrink; with a
    // fixed threshold each picture goes back to the system when it leaves the cache.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

PdfRenderer::~PdfRenderer() {
    for (auto& wanted : wanted_) wanted.clear();
    worker_.waitForDone();
}

bool PdfRenderer::Open(const QString& path) {
    auto document = PdfDocument::Open(path);
    if (!document) return false;
    pageSizes_.clear();
    for (int page = 0; page < document->pageCount(); ++page) {
        pageSizes_.push_back(document->pagePointSize(page));
    }
    document_ = std::move(document);
    return true;
}

const QImage* PdfRenderer::Find(const PdfTile& tile) {
    Cache& cache = CacheOf(tile);
    auto it = cache.images.find(tile);
    if (it == cache.images.end()) return nullptr;
    cache.order.splice(cache.order.begin(), cache.order, it->second);
    return &it->first;
}

bool PdfRenderer::Cached(const PdfTile& tile) const {
    return cache_[tile.thumbnail ? 1 : 0].images.contains(tile);
}

void PdfRenderer::SetWanted(Want kind, std::vector<PdfTile> tiles) {
    wanted_[kind] = std::move(tiles);
    if (kind != kThumbnails) {
        // Pages wanted ahead must fit beside the visible ones, or they would evict each other
        // and be rendered again without end.
        qint64 bytes = 0;
        for (const PdfTile& tile : wanted_[kVisible]) bytes += TileBytes(tile);
        auto& ahead = wanted_[kAhead];
        auto fits = ahead.begin();
        while (fits != ahead.end() && (bytes += TileBytes(*fits)) <= cache_[0].budget) ++fits;
        ahead.erase(fits, ahead.end());
    }
    // Chosen from the event loop, once every view has said what it wants.
    if (!rendering_ && !startPending_) {
        startPending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                startPending_ = false;
                StartNext();
            },
            Qt::QueuedConnection);
    }
}

bool PdfRenderer::Busy(Want kind) const {
    return std::any_of(wanted_[kind].begin(), wanted_[kind].end(), [this](const PdfTile& tile) {
        return !Cached(tile) && !failed_.contains(tile);
    });
}

void PdfRenderer::StartNext() {
    if (rendering_ || !document_) return;
    for (auto& wanted : wanted_) {
        const auto next = std::find_if(wanted.begin(), wanted.end(), [this](const PdfTile& t) {
            return !Cached(t) && !failed_.contains(t) && t.page >= 0 && t.page < pageCount();
        });
        if (next == wanted.end()) continue;
        rendering_ = true;
        inFlight_ = *next;
        const PdfDocument* document = document_.get();
        const PdfTile tile = *next;
        worker_.start([this, document, tile] {
            const QImage image = document->Render(tile.page, tile.pageSize, tile.Rect());
            QMetaObject::invokeMethod(
                this, [this, tile, image] { Finished(tile, image); }, Qt::QueuedConnection);
        });
        return;
    }
}

void PdfRenderer::Finished(const PdfTile& tile, const QImage& image) {
    rendering_ = false;
    if (image.isNull()) {
        failed_.insert(tile);  // asked again, it would fail again
    } else {
        Insert(tile, image);
        // A whole page makes its thumbnail for the cost of scaling, not of another rendering.
        if (!tile.thumbnail && tile.Rect().size() == tile.pageSize) {
            for (const PdfTile& thumb : wanted_[kThumbnails]) {
                if (thumb.page == tile.page && !Cached(thumb) &&
                    thumb.pageSize.width() <= tile.pageSize.width()) {
                    Insert(thumb, image.scaled(thumb.pageSize, Qt::IgnoreAspectRatio,
                                               Qt::SmoothTransformation));
                }
            }
        }
    }
    StartNext();
}

void PdfRenderer::Insert(const PdfTile& tile, const QImage& image) {
    Cache& cache = CacheOf(tile);
    cache.order.push_front(tile);
    cache.images.insert(tile, {image, cache.order.begin()});
    cache.bytes += image.sizeInBytes();
    Evict(cache);
    emit tileReady(tile);
}

// Drops the least recently used pictures over the budget, never one that is on screen.
void PdfRenderer::Evict(Cache& cache) {
    const auto& visible = wanted_[kVisible];
    const auto& thumbs = wanted_[kThumbnails];
    auto it = cache.order.end();
    while (cache.bytes > cache.budget && it != cache.order.begin()) {
        --it;
        if (std::find(visible.begin(), visible.end(), *it) != visible.end() ||
            std::find(thumbs.begin(), thumbs.end(), *it) != thumbs.end()) {
            continue;
        }
        cache.bytes -= cache.images[*it].first.sizeInBytes();
        cache.images.remove(*it);
        it = cache.order.erase(it);
    }
}

void FollowRenderer(QAbstractScrollArea* view, PdfRenderer*& shown, PdfRenderer* renderer,
                    bool thumbnails) {
    if (shown) QObject::disconnect(shown, nullptr, view, nullptr);
    shown = renderer;
    if (!renderer) return;
    QObject::connect(renderer, &PdfRenderer::tileReady, view,
                     [view, thumbnails](const PdfTile& tile) {
                         if (tile.thumbnail == thumbnails) view->viewport()->update();
                     });
}

}  // namespace vantrel::ui
