// TDtM, the data module: the game database connection, the shared glyph list and the three
// custom cursors. The windows take what they need from it by index.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QObject>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "lang/dispatcher.h"
#include "storage/game_db.h"

namespace vantrel::ui {

class ColourStyle;

class TDtM : public QObject {
    Q_OBJECT
public:
    static constexpr int kGlyphCount = 33;

    // Glyphs and cursors only; the database is connected by DataModuleCreate or Connect.
    explicit TDtM(QObject* parent = nullptr);
    // Connected to the game database at once.
    explicit TDtM(const std::filesystem::path& database, QObject* parent = nullptr);
    ~TDtM() override;

    // Start-up: unless connected already, connects when the plain database exists, otherwise
    // says so and stays disconnected; then shows the loading dialog, running `whileLoading` (if
    // any) once the dialog is on screen. Throws storage::NotAGameDatabase when the file is no
    // game database.
    void DataModuleCreate(const std::filesystem::path& database,
                          std::function<void()> whileLoading = {});
    // Throws storage::NotAGameDatabase when the file is none.
    void Connect(const std::filesystem::path& database);
    // Takes a connection opened elsewhere (start-up opens it on another core).
    void Connect(std::unique_ptr<storage::GameDb> db) { db_ = std::move(db); }
    // Closes the connection, so the file can be protected.
    void Disconnect();

    // Throws std::runtime_error while disconnected, as every table operation then fails.
    storage::GameDb& FDConnectionLevels();

    // LMDBitmapList: item `index` (0..32); Qt draws the disabled state of two-state glyphs.
    const QIcon& Glyph(int index) const;
    static const char* GlyphName(int index);
    // Cursors 1 (pencil), 2 (black hand) and 3 (white hand).
    const QCursor& Cursor(int number) const;

    // The active language of the whole program.
    lang::Dispatcher siLangDispatcher;
    // The colour style the program shows (start-up owns it); none in a window made on its own.
    ColourStyle* colourStyle = nullptr;

private:
    std::unique_ptr<storage::GameDb> db_;
    std::array<QIcon, kGlyphCount> glyphs_;
    mutable std::array<std::optional<QCursor>, 3> cursors_;  // made when first asked for
};

}  // namespace vantrel::ui
