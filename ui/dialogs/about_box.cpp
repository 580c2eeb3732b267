// The about box at the size and places the game has always had: 298 x 213, dialog border,
// centred on the screen. Labels size to their translated text; the right-aligned one grows to
// the left, so no language cuts a word. The licence line, the record's own words in every
// language, sits centred in the free band between the picture and the puzzle line.
#include "ui/dialogs/about_box.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QShowEvent>

#include "ui/board_colours.h"
#include "ui/build_settings.h"

namespace vantrel::ui {

namespace {

constexpr int kPuzzlesByRight = 27 + 114;
constexpr int kLicenceTop = 110;

QFont PixelFont(const QString& family, int pixels, bool bold = false) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace

TAboutBox::TAboutBox(lang::Dispatcher& dispatcher, VersionRecord exeInfo, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      StrList(QStringList{"Ausführung"}),
      ExeInfo(std::move(exeInfo)) {
    setObjectName("AboutBox");
    setWindowTitle("Um ...");
    setModal(true);
    setFixedSize(298, 213);
    setFont(PixelFont("MS Sans Serif", 11));

    // A lowered outer bevel with a raised inner one.
    pnlAbout = new QFrame(this);
    pnlAbout->setObjectName("pnlAbout");
    pnlAbout->setGeometry(8, 8, 281, 161);
    pnlAbout->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* inner = new QFrame(pnlAbout);
    inner->setGeometry(1, 1, 279, 159);
    inner->setFrameStyle(QFrame::Panel | QFrame::Raised);

    ProgramIcon = new QLabel(pnlAbout);
    ProgramIcon->setObjectName("ProgramIcon");
    ProgramIcon->setGeometry(7, 7, 90, 90);
    ProgramIcon->setPixmap(QPixmap(":/pictures/program.png"));

    ProductName = Label("ProductName", "Vantrel", QPoint(113, 10));
    ProductName->setFont(PixelFont("MS Sans Serif", 19, true));
    QPalette teal = ProductName->palette();
    // The dark style's teal keeps the name readable on its dark ground.
    teal.setColor(QPalette::WindowText, BoardColours::For(teal).dark ? QColor(80, 200, 200)
                                                                     : QColor(0, 128, 128));
    ProductName->setPalette(teal);
    Version = Label("Version", QString(), QPoint(139, 37));
    Comments = Label("Comments", "Mit 4 Levels, 8000 Rätseln", QPoint(113, 76));
    lblPuzzlesBy = Label("lblPuzzlesBy", "Puzzles entnommen aus", QPoint(27, 135));
    lblPuzzlesBy->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblLicence = Label("lblLicence", QString(), QPoint(0, kLicenceTop));

    LMDSLPuzzleSource = new LinkLabel(QUrl(QString::fromUtf8(build::kPuzzleSourceUrl)), pnlAbout);
    LMDSLPuzzleSource->setObjectName("LMDSLPuzzleSource");
    LMDSLPuzzleSource->move(146, 135);

    OKButton = new QPushButton("OK", this);
    OKButton->setObjectName("OKButton");
    OKButton->setGeometry(111, 180, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    siLang = new WindowTranslator(this, dispatcher, {"about_box"});
    siLang->BindList("StrList", StrList);
    siLang->Link();

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
}

QLabel* TAboutBox::Label(const QString& name, const QString& text, const QPoint& at) {
    auto* label = new QLabel(text, pnlAbout);
    label->setObjectName(name);
    label->move(at);
    return label;
}

void TAboutBox::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) FormShow();
    QDialog::showEvent(event);
}

void TAboutBox::FormShow() {
    Version->setText(StrList[0] + " " + ExeInfo.FileVersion());
    lblLicence->setText(ExeInfo.strings.value("License"));
    FitLabels();
}

void TAboutBox::FitLabels() {
    for (QLabel* label :
         {ProductName, Version, Comments, static_cast<QLabel*>(LMDSLPuzzleSource)}) {
        label->adjustSize();
    }
    const int width = std::max(114, lblPuzzlesBy->sizeHint().width());
    lblPuzzlesBy->setGeometry(kPuzzlesByRight - width, 135, width,
                              lblPuzzlesBy->sizeHint().height());
    lblLicence->adjustSize();
    lblLicence->move((pnlAbout->width() - lblLicence->width()) / 2, kLicenceTop);
}

}  // namespace vantrel::ui
