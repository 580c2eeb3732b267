// TDtM, the data module: the game database connection, the shared glyph list and the three
// custom cursors. The windows take what they need from it by index.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QObject>
#include <array>
#include <filesystem>
#include <memory>

#include "lang/dispatcher.h"
#include "storage/game_db.h"

namespace vantrel::ui {

class TDtM : public QObject {
    Q_OBJECT
public:
    static constexpr int kGlyphCount = 32;

    // Opens the game database; throws storage::NotAGameDatabase when the file is none.
    explicit TDtM(const std::filesystem::path& database, QObject* parent = nullptr);
    ~TDtM() override;

    storage::GameDb& FDConnectionLevels() { return *db_; }

    // LMDBitmapList: item `index` (0..31); Qt draws the disabled state of two-state glyphs.
    const QIcon& Glyph(int index) const;
    static const char* GlyphName(int index);
    // Cursors 1 (pencil), 2 (black hand) and 3 (white hand).
    const QCursor& Cursor(int number) const;

    // The active language of the whole program.
    lang::Dispatcher siLangDispatcher;

private:
    std::unique_ptr<storage::GameDb> db_;
    std::array<QIcon, kGlyphCount> glyphs_;
    std::array<QCursor, 3> cursors_;
};

// A picture from the program's SVG artwork at its own size, crisp on high-density screens.
QPixmap RenderSvg(const QString& resource, const QSize& size, qreal devicePixelRatio = 1.0);

}  // namespace vantrel::ui
