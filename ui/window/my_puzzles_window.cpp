// The list is a model over the rows read when the window opens; thumbnails are painted when a
// row comes into view, so a collection of tens of thousands opens at once.
#include "ui/window/my_puzzles_window.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include "engine/time_text.h"
#include "ui/dialogs/message_box.h"

namespace vantrel::ui {

namespace {

// Each picture is built fresh on every call, and data() asks for one for each thumbnail the view
// paints.
constexpr int kThumbnail = 64;  // nine cells of 7 px with the lines between

QPixmap Thumbnail(const std::string& givens) {
    QPixmap picture(kThumbnail, kThumbnail);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // With kThumbnail at 64 the step is 63 / 9 = 7.0, so the ten lines fall at 0, 7, ..., 63 and
    // the last one stays inside the picture.
    constexpr double cell = (kThumbnail - 1) / 9.0;
    for (int k = 0; k <= 9; ++k) {
        painter.setPen(QPen(Qt::black, k % 3 == 0 ? 1.2 : 0.3));
        painter.drawLine(QPointF(k * cell, 0), QPointF(k * cell, kThumbnail - 1));
        painter.drawLine(QPointF(0, k * cell), QPointF(kThumbnail - 1, k * cell));
    }
    QFont font = painter.font();
    font.setPixelSize(6);
    painter.setFont(font);
    // A shorter givens string leaves its remaining cells blank; characters past the 81st are
    // ignored.
    for (int i = 0; i < 81 && i < static_cast<int>(givens.size()); ++i) {
        // '0' marks an empty cell; any other character is drawn as it stands.
        if (givens[static_cast<std::size_t>(i)] == '0') continue;
        // Cells run row by row: i = 10 is column 1, row 1, so its rect starts at (7, 7).
        const QRectF rect((i % 9) * cell, (i / 9) * cell, cell, cell);
        painter.drawText(rect, Qt::AlignCenter, QString(QChar(givens[static_cast<std::size_t>(i)])));
    }
    return picture;
}

}  // namespace

class OwnPuzzleModel : public QAbstractTableModel {
public:
    // ColumnCount is last, so it equals the number of columns; the header table in headerData
    // follows this order.
    enum Column { Number, Puzzle, Rating, Level, TakenIn, Solved, BestTime, ColumnCount };

    OwnPuzzleModel(std::vector<storage::OwnPuzzleRow> rows, const lang::StrList& texts,
                   QObject* parent)
        : QAbstractTableModel(parent), rows_(std::move(rows)), texts_(texts) {}

    // A flat table: only the invisible root has children, so a valid parent gets no rows or
    // columns.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : ColumnCount;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        const storage::OwnPuzzleRow& row = rows_[static_cast<std::size_t>(index.row())];
        if (role == Qt::DecorationRole && index.column() == Puzzle) return Thumbnail(row.givens);
        if (role == Qt::TextAlignmentRole) {
            // Text columns read from the left; the numeric columns line up on the right.
            return index.column() == Level || index.column() == TakenIn
                       ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                       : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        }
        // Every other role, such as tooltips, gets no value.
        if (role != Qt::DisplayRole) return {};
        switch (index.column()) {
            case Number: return row.number;
            // Two decimals: a rating of 3.456 shows as 3.46.
            case Rating: return QString::number(row.rating, 'f', 2);
            case Level: return QString::fromStdString(row.level);
            case TakenIn: return QString::fromStdString(row.added);
            // A puzzle never solved shows an empty cell rather than 0; likewise the best time
            // stays blank until there is one.
            case Solved: return row.solves > 0 ? QVariant(row.solves) : QVariant();
            case BestTime:
                return row.best ? QString::fromStdString(ClockText(*row.best)) : QVariant();
            default: return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        // Indexed by section, so the entries must stay in the order of Column.
        static constexpr lang::Msg kHeaders[ColumnCount] = {
            lang::kMsgColumnNumber, lang::kMsgColumnPuzzle, lang::kMsgColumnRating,
            lang::kMsgColumnLevel,  lang::kMsgColumnTakenIn, lang::kMsgColumnSolved,
            lang::kMsgColumnBestTime};
        return texts_[kHeaders[section]];
    }

    int NumberAt(int row) const { return rows_[static_cast<std::size_t>(row)].number; }
    // The begin/end pair around the erase tells the view which row went, so it drops just that
    // row.
    void RemoveRow(int row) {
        beginRemoveRows({}, row, row);
        rows_.erase(rows_.begin() + row);
        endRemoveRows();
    }

private:
    std::vector<storage::OwnPuzzleRow> rows_;
    const lang::StrList& texts_;
};

MyPuzzlesWindow::MyPuzzlesWindow(QWidget* parent, const lang::StrList& texts,
                                 progress::OwnPuzzles& own)
    : QDialog(parent), texts_(texts), own_(own) {
    setObjectName("MyPuzzlesWindow");
    setWindowTitle(texts[lang::kMsgMyPuzzles]);
    resize(620, 420);
    std::vector<storage::OwnPuzzleRow> rows;
    try {
        rows = own.List();
    } catch (const std::exception&) {
        rows.clear();  // an unreadable collection shows empty; the tables stay as they are
    }
    // The model takes the rows by move and is parented to the window, which deletes it.
    model_ = new OwnPuzzleModel(std::move(rows), texts, this);
    table_ = new QTableView(this);
    table_->setObjectName("tvMyPuzzles");
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setIconSize(QSize(kThumbnail, kThumbnail));
    table_->verticalHeader()->hide();
    // Rows are 64 + 6 = 70 pixels high, leaving a margin around each thumbnail.
    table_->verticalHeader()->setDefaultSectionSize(kThumbnail + 6);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    // On open the last row is selected, so Enter plays it at once; an empty list selects nothing.
    if (model_->rowCount() > 0) table_->selectRow(model_->rowCount() - 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    // activated carries an index, but PlayCurrent reads the table's current index itself.
    connect(table_, &QAbstractItemView::activated, this, &MyPuzzlesWindow::PlayCurrent);
    // The shortcut belongs to the dialog, so Delete works while the table has the focus.
    auto* remove = new QShortcut(QKeySequence::Delete, this);
    connect(remove, &QShortcut::activated, this, &MyPuzzlesWindow::RemoveCurrent);
}

void MyPuzzlesWindow::PlayCurrent() {
    const QModelIndex current = table_->currentIndex();
    // With no current row nothing is chosen and the window stays open.
    if (!current.isValid()) return;
    // chosen_ is set before accept(), so Chosen() holds it once exec() returns.
    chosen_ = model_->NumberAt(current.row());
    accept();
}

void MyPuzzlesWindow::RemoveCurrent() {
    const QModelIndex current = table_->currentIndex();
    if (!current.isValid()) return;
    const int number = model_->NumberAt(current.row());
    // No is the default button, so a stray Enter keeps the puzzle.
    if (!AskYesNo(this, texts_[lang::kMsgQuestionCaption],
                  texts_[lang::kMsgRemoveOwnPuzzle].arg(number), QMessageBox::No)) {
        return;
    }
    // The stored puzzle goes first; the row leaves the list only once that succeeded, so a puzzle
    // that is still kept stays listed.
    if (!own_.Remove(number)) {
        ShowMessage(this, texts_[lang::kMsgMyPuzzles],
                    texts_[lang::kMsgPuzzleNotRemoved].arg(QString::fromStdString(own_.LastError())),
                    QMessageBox::Warning);
        return;
    }
    model_->RemoveRow(current.row());
}

}  // namespace vantrel::ui
