// Glyphs are drawn from SVG when first painted, at the sizes painted; cursors when first asked
// for.
#include "ui/data_module.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <stdexcept>

#include "ui/loading_dialog.h"
#include "ui/svg_icon.h"

namespace vantrel::ui {

namespace {

// One glyph: the name of its file under :/glyphs/, which is the name plus ".svg", and the square
// size in pixels that it is made at.
struct GlyphItem {
    const char* name;
    int size;
};

// Index order is the glyph list's; items 15 and 30 share the name "next".
constexpr std::array<GlyphItem, TDtM::kGlyphCount> kGlyphItems{{
    {"clear a cell", 32}, {"number 1", 32},      {"number 2", 32},   {"number 3", 32},
    {"number 4", 32},     {"number 5", 32},      {"number 6", 32},   {"number 7", 32},
    {"number 8", 32},     {"number 9", 32},      {"level easy", 20}, {"level medium", 20},
    {"level hard", 20},   {"level extreme", 20}, {"restart", 20},    {"next", 24},
    {"prior", 24},        {"about", 20},         {"help", 20},       {"update", 20},
    {"deutsch", 16},      {"english", 16},       {"español", 16},    {"français", 16},
    {"italiano", 16},     {"português", 16},     {"pdf", 20},        {"info", 20},
    {"first", 24},        {"last", 24},          {"next", 24},       {"previous", 24},
    {"print", 20},  // added after the 32 the windows have always had
}};

// A cursor's file name under :/cursors/ and its hot spot, in pixels of the 32 x 32 image that
// Cursor renders.
struct CursorItem {
    const char* file;
    int hotX, hotY;
};

// Index i serves Cursor(i + 1), so the pencil is cursor 1 with its hot spot at the top-left
// corner.
constexpr std::array<CursorItem, 3> kCursors{{
    {"pencil", 0, 0},
    {"hand-black", 9, 7},
    {"hand-white", 10, 6},
}};

}  // namespace

// Delegates to the glyph-building constructor first, so the glyphs exist before the database is
// opened.
TDtM::TDtM(const std::filesystem::path& database, QObject* parent) : TDtM(parent) {
    Connect(database);
}

// Any earlier connection is released by the assignment.
void TDtM::Connect(const std::filesystem::path& database) {
    db_ = std::make_unique<storage::GameDb>(database);
}

// Only resets when already disconnected; afterwards FDConnectionLevels throws until Connect runs
// again.
void TDtM::Disconnect() {
    if (db_) db_->Close();
    db_.reset();
}

storage::GameDb& TDtM::FDConnectionLevels() {
    if (!db_) throw std::runtime_error("The game database is not connected.");
    return *db_;
}

// A callback left empty is not handed to the dialog, so it is never called.
void TDtM::DataModuleCreate(const std::filesystem::path& database,
                            std::function<void()> whileLoading) {
    // An existing connection is kept. A path that is missing, or that is a directory, leaves db_
    // null.
    if (!db_ && std::filesystem::is_regular_file(database)) Connect(database);
    // The warning blocks until it is dismissed, and the loading dialog still follows, so start-up
    // goes on disconnected.
    if (!db_) {
        QMessageBox box(QMessageBox::Warning, "Information", "A file was not founded on computer.",
                        QMessageBox::Ok);
        box.exec();
    }
    LoadingDialog loading;
    if (whileLoading) loading.RunWhenShown(std::move(whileLoading));
    loading.exec();
}

TDtM::TDtM(QObject* parent) : QObject(parent) {
    setObjectName("DtM");
    // Glyph i comes from ":/glyphs/<name>.svg" at size x size. For example, item 1 gives "number
    // 1.svg" at 32 x 32, and items 15 and 30 both load "next.svg".
    for (int i = 0; i < kGlyphCount; ++i) {
        const QString file = QString(":/glyphs/%1.svg").arg(QString::fromUtf8(kGlyphItems[i].name));
        glyphs_[i] = SvgIcon(file, QSize(kGlyphItems[i].size, kGlyphItems[i].size));
    }
}

TDtM::~TDtM() = default;

// at() throws std::out_of_range for an index outside 0..32 instead of reading past the array.
const QIcon& TDtM::Glyph(int index) const {
    return glyphs_.at(static_cast<std::size_t>(index));
}

const char* TDtM::GlyphName(int index) {
    return kGlyphItems.at(static_cast<std::size_t>(index)).name;
}

// Cursor numbers are 1-based: number 2 maps to index 1, the black hand with hot spot (9, 7).
// Number 0 wraps to a huge size_t, which at() rejects.
const QCursor& TDtM::Cursor(int number) const {
    const auto index = static_cast<std::size_t>(number - 1);
    std::optional<QCursor>& cursor = cursors_.at(index);
    // Built on the first call and cached in the mutable slot, so later calls return the same
    // object.
    if (!cursor) {
        const QString file = QString(":/cursors/%1.svg").arg(kCursors[index].file);
        cursor.emplace(RenderSvg(file, QSize(32, 32)), kCursors[index].hotX, kCursors[index].hotY);
    }
    return *cursor;
}

}  // namespace vantrel::ui
