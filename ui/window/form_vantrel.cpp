// Building the main window: every control at the place, size and look the game has always had,
// and the print button in the free place of the command row. What each control does, its keys
// and glyph come from the command table (commands.cpp).
// Handlers live in form_vantrel_entry.cpp (drawing and entry), form_vantrel_loading.cpp (loading,
// restart, clock, action updates), form_vantrel_languages.cpp and form_vantrel_settings.cpp.
#include "ui/window/form_vantrel.h"

#include <QDir>
#include <QLabel>

#include "engine/levels.h"
#include "engine/time_text.h"
#include "lang/languages.h"
#include "ui/dialogs/message_box.h"
#include "ui/help/help_window.h"
#include "ui/print/printing.h"
#include "ui/svg_icon.h"
#include "ui/window/fitting_check_box.h"
#include "ui/window/number_pad_faces.h"
#include "ui/window/preferences_command.h"
#include "ui/window/progress_texts.h"
#include "ui/window/puzzle_number_box.h"
#include "ui/window/window_zoom.h"
#include "update/web_update.h"

namespace vantrel::ui {

namespace {

// Makes a raised frame at a fixed place and keeps no pointer to it: its Qt parent owns it and
// deletes it with the window.
QFrame* Bevel(QWidget* parent, const QRect& geometry, QFrame::Shape shape) {
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(shape | QFrame::Raised);
    frame->setGeometry(geometry);
    return frame;
}

}  // namespace

// `progress_` is given `game_`, which is already built because it is declared before it. Its marks
// lambda reads `candidates_` only when called, and `candidates_` stays null until
// WireCandidatePanels runs.
TFormVantrel::TFormVantrel(TDtM& dtm, TimeSource& time, update::TWebUpdate* webUpdate,
                           QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      StrList(lang::StrList::MessageRows(lang::kGerman)),
      dtm_(dtm),
      game_(time),
      progress_([&dtm]() -> storage::GameDb& { return dtm.FDConnectionLevels(); }, game_, time,
                [this] { return candidates_->MarksText(); }),
      updates_(this) {
    setObjectName("FormVantrel");
    setWindowTitle("Vantrel");
    setWindowIcon(QIcon(RenderSvg(":/glyphs/window-icon.svg", QSize(32, 32))));
    setFixedSize(769, 587);
    QFont font("Segoe UI");
    font.setPixelSize(13);
    setFont(font);

    // Chrono ticks once a second into ChronoTimer. Timer's 13 s timeout is connected to the
    // candidate panels in WireCandidatePanels, and neither timer is started here.
    Chrono = new QTimer(this);
    Chrono->setObjectName("Chrono");
    Chrono->setInterval(1000);
    connect(Chrono, &QTimer::timeout, this, &TFormVantrel::ChronoTimer);
    Timer = new QTimer(this);
    Timer->setObjectName("Timer");
    Timer->setInterval(13000);

    // The order matters. The panels need the grid, `cbHints` and Timer. The board choices need the
    // panels. The own-puzzle commands need the labels and the number box. InstallCommands needs
    // every control to exist, and the zoom reads every control at its design place.
    BuildBoardSide();
    BuildRightColumn();
    WireCandidatePanels();
    WireBoardChoices();
    BuildGameCommands();
    BuildOwnPuzzles();
    BuildCommands();
    BuildLanguages();
    BuildReach();
    BuildZoom();
    pause_->FollowLanguage(dtm_.siLangDispatcher);
    // The game reports analyses, dead ends and clock changes only once the widgets they touch
    // exist; the destructor clears this again.
    game_.SetObserver(this);
    // Keys go to the board from the start, so typing a digit enters it at once.
    grid_->setFocus();

    // Without a shared checker the window owns one through `ownWebUpdate_`; `web` then refers to
    // whichever of the two is in use.
    if (webUpdate == nullptr) {
        ownWebUpdate_ = std::make_unique<update::TWebUpdate>(update::Settings::Built());
    }
    update::TWebUpdate& web = webUpdate ? *webUpdate : *ownWebUpdate_;
    updateCheck_ = new UpdateCheck(*this, StrList, game_, web,
                                   [this] { return siLang->FontFamily("WebUpdateWizard"); });
}

TFormVantrel::~TFormVantrel() {
    // Cleared first, so the game calls no observer method on a window that is being torn down.
    game_.SetObserver(nullptr);
    // The number box outlives this part of the window and loses its focus while the widgets go;
    // its last signals must not reach a window that is no longer there.
    disconnect(LMDSpinEdit, nullptr, this, nullptr);
    // The editingFinished lambda was connected with `grid_` as its context, so only this second
    // disconnect drops it.
    disconnect(LMDSpinEdit, nullptr, grid_, nullptr);
}

// The grid's drawing and key callbacks forward to the window's handlers. The labels on the right
// edge anchor at x 543, which is the grid's right edge (16 + 527).
void TFormVantrel::BuildBoardSide() {
    grid_ = new BoardGrid(this);
    grid_->setGeometry(16, 30, 527, 526);
    grid_->onDrawCell = [this](QPainter& p, int c, int r, const QRect& rect, bool selected) {
        AdvStringGridDrawCell(p, c, r, rect, selected);
    };
    grid_->onKeyPress = [this](QChar key) { AdvStringGridKeyPress(key); };

    using Edge = AnchoredLabel::Edge;
    lblLevel = new AnchoredLabel("lblLevel", Edge::Left, 17, 12, this);
    lblNumber = new AnchoredLabel("lblNumber", Edge::Left, 69, 12, this);
    lblSolved = new AnchoredLabel("lblSolved", Edge::Left, 204, 12, this);
    lblTotSolved = new AnchoredLabel("lblTotSolved", Edge::Right, 543, 12, this);
    lblFilled = new AnchoredLabel("lblFilled", Edge::Left, 17, 558, this);
    lblTime = new AnchoredLabel("lblTime", Edge::Left, 246, 558, this);
    lblMissing = new AnchoredLabel("lblMissing", Edge::Right, 543, 558, this);
    lblTime->setText(QString::fromStdString(ClockText({})));
}

// NoFocus keeps the keyboard on the board when a button is clicked.
QToolButton* TFormVantrel::SpeedButton(const QString& name, const QRect& geometry) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void TFormVantrel::BuildRightColumn() {
    Bevel(this, QRect(557, 50, 196, 199), QFrame::Panel);
    Bevel(this, QRect(565, 81, 180, 2), QFrame::HLine);
    Bevel(this, QRect(557, 279, 196, 260), QFrame::Panel);

    constexpr int kFlagLeft[6] = {565, 597, 629, 662, 694, 727};
    for (const lang::Language& language : lang::Languages()) {
        // `language.index` counts from 1, so index 1 goes to x 565 and index 6 to x 727.
        QToolButton* flag =
            SpeedButton(language.button, QRect(kFlagLeft[language.index - 1], 58, 18, 18));
        flag->setIconSize(QSize(16, 16));
        flag->setCursor(dtm_.Cursor(3));
    }

    // It may grow up to the about button beside it, so a long translation shows whole.
    cbHints = new FittingCheckBox("Hints", QRect(569, 100, 71, 20), 671 - 569, this);
    // The room passed above is 671 − 569 = 102 px, the distance to the about button's left edge.
    cbHints->setObjectName("cbHints");
    cbHints->setFocusPolicy(Qt::NoFocus);

    // The absolute path of "&" in the current folder at construction time; the help viewer
    // resolves `sHelp` inside it.
    workFolder = QDir::current().absoluteFilePath("&");
    const struct {
        const char* name;
        int x, y;
    } commands[] = {{"sbAbout", 671, 97},
                    {"sbHowTo", 717, 97},
                    {"sbRestart", 568, 155},
                    {"sbUpdate", 614, 155},
                    {"sbPrint", 650, 155},
                    {"sbExplain", 568, 553},
                    {"sbMyPuzzles", 614, 553},
                    {"sbStatistics", 660, 553},
                    {"sbPreferences", 717, 553}};
    // Only place and look are set here; BuildCommands later finds each button by its object name
    // and gives it its glyph and action.
    for (const auto& c : commands) {
        QToolButton* button = SpeedButton(c.name, QRect(c.x, c.y, 24, 24));
        button->setAutoRaise(true);
        button->setIconSize(QSize(20, 20));
        button->setCursor(dtm_.Cursor(3));
    }

    LMDSpinEdit = new PuzzleNumberBox(this);
    LMDSpinEdit->setObjectName("LMDSpinEdit");
    LMDSpinEdit->setGeometry(686, 157, 55, 22);
    // The box also reaches LMDSpinEditChange from its keyboard, so its range bounds every number
    // it can load.
    LMDSpinEdit->setRange(1, kPuzzlesPerLevel);
    LMDSpinEdit->setValue(1);
    LMDSpinEdit->setAlignment(Qt::AlignRight);
    // Connected after setValue(1), so the initial value loads no puzzle.
    connect(LMDSpinEdit, &QSpinBox::valueChanged, this, &TFormVantrel::LMDSpinEditChange);
    // A confirmed number hands the keys back to the board, so Up and Down move the cell again;
    // leaving the box by Tab goes on to the next control.
    connect(LMDSpinEdit, &QSpinBox::editingFinished, grid_, [this] {
        if (LMDSpinEdit->hasFocus()) grid_->setFocus();
    });

    BuildLevelButtons();
    BuildNumberPad();
}

// All four level buttons share the row at y 214; their glyphs and actions come from the command
// table.
void TFormVantrel::BuildLevelButtons() {
    const struct {
        const char* button;
        int x;
    } levels[4] = {{"sbEasy", 568}, {"sbMedium", 619}, {"sbDifficult", 671}, {"sbEvil", 717}};
    for (const auto& level : levels) {
        QToolButton* button = SpeedButton(level.button, QRect(level.x, 214, 24, 24));
        button->setAutoRaise(true);
        button->setIconSize(QSize(20, 20));
        button->setCursor(dtm_.Cursor(3));
    }
}

void TFormVantrel::BuildNumberPad() {
    constexpr int kColumnLeft[3] = {572, 632, 692};
    constexpr int kRowTop[3] = {298, 358, 419};
    // Digits 1–9 form a 3×3 grid: digit 5 gives column (5−1)%3 = 1 (x 632) and row (5−1)/3 = 1 (y
    // 358). Digit 0 is the wide bar beneath them.
    for (int digit = 0; digit <= 9; ++digit) {
        const QString name = QString("Number_%1").arg(digit);
        const QRect geometry =
            digit == 0 ? QRect(572, 480, 166, 41)
                       : QRect(kColumnLeft[(digit - 1) % 3], kRowTop[(digit - 1) / 3], 46, 46);
        QToolButton* button = SpeedButton(name, geometry);
        button->setCursor(digit == 0 ? dtm_.Cursor(2) : QCursor(Qt::PointingHandCursor));
        button->setIconSize(QSize(32, 32));
        // `Number` is indexed by digit, and the object name's part after "_" is the character
        // PressNumberKey sends.
        Number[digit] = button;
    }
    new NumberPadFaces(this, std::vector<QToolButton*>(Number.begin(), Number.end()));
}

void TFormVantrel::WireCandidatePanels() {
    // `siLang` is still null here because BuildLanguages runs later, so the family lambda yields
    // an empty string until then.
    candidates_ = new CandidatePanels(this, *grid_, dtm_, game_, StrList, cbHints, Timer, [this] {
        return siLang ? siLang->FontFamily("pnl??") : QString();
    });
    connect(&dtm_.siLangDispatcher, &lang::Dispatcher::languageChanged, candidates_,
            &CandidatePanels::NameMarks);
    // Both callbacks drop the coordinates; the panels read the grid's current cell themselves.
    grid_->onSelectCell = [this](int, int, bool&) { candidates_->AdvStringGridSelectCell(); };
    grid_->onRightClickCell = [this](int, int) { candidates_->AdvStringGridRightClickCell(); };
    connect(Timer, &QTimer::timeout, candidates_, &CandidatePanels::TimerTimer);
}

void TFormVantrel::WireBoardChoices() {
    boardChoices_ = new BoardChoices(this, progress_.Choices(), *grid_, game_, *candidates_);
    connect(grid_, &BoardGrid::currentMoved, boardChoices_, &BoardChoices::Follow);
    connect(candidates_, &CandidatePanels::marksReplaced, boardChoices_,
            &BoardChoices::MarksReplaced);
    // Returning false leaves Delete to the grid. Otherwise Delete becomes the character '0', the
    // same one the wide pad button sends.
    grid_->onClearKey = [this] {
        if (!boardChoices_->DeleteClears()) return false;
        AdvStringGridKeyPress(QChar('0'));
        return true;
    };
    // A choice that fails to save is reported as a warning box with the reason.
    progress_.Choices().OnFailure([this](const std::string& reason) {
        ShowMessage(this, StrList[lang::kMsgVantrel],
                    StrList[lang::kMsgChoiceNotSaved].arg(QString::fromStdString(reason)),
                    QMessageBox::Warning);
    });
}

void TFormVantrel::BuildGameCommands() {
    // Beside the clock it stops. Its glyph and hint follow the game (GamePause sets them),
    // whatever paused it.
    QToolButton* sbPause = SpeedButton("sbPause", QRect(328, 556, 20, 20));
    // No glyph or hint here; GamePause sets both from the game's state.
    sbPause->setAutoRaise(true);
    sbPause->setIconSize(QSize(16, 16));
    sbPause->setCursor(dtm_.Cursor(3));

    // Every change of the candidate marks makes the kept copy of the game due to be written again.
    connect(candidates_, &CandidatePanels::marksChanged, this,
            [this] { progress_.Kept().Changed(); });
    // Told once until a write succeeds again; the box may open from the clock's tick.
    progress_.Kept().OnFailure([this](const std::string& reason) {
        ShowMessage(this, StrList[lang::kMsgVantrel], GameNotKeptText(reason, StrList),
                    QMessageBox::Warning);
    });
}

void TFormVantrel::BuildOwnPuzzles() {
    ownPuzzles = new OwnPuzzleCommands(
        this, StrList, game_, progress_.Own(), {lblLevel, lblNumber, lblSolved}, LMDSpinEdit,
        [this](const QString& shown, const std::string& key, int number, const TBoard& puzzle) {
            // After the load, the candidate panels are hidden so none of them stays open on the
            // new puzzle.
            LoadPuzzle(shown, key, number, puzzle);
            candidates_->HideAllPanels();
        });
    ownPuzzles->FollowLanguage(dtm_.siLangDispatcher);
}

void TFormVantrel::BuildZoom() {
    zoom_ = new WindowZoom(*this);
    // Each zoom step is stored at once as the kZoom choice.
    connect(zoom_, &WindowZoom::Changed, this,
            [this](int percent) { progress_.Choices().Set(progress::kZoom, percent); });
}

void TFormVantrel::ActionHelpExecute() {
    ShowHelpViewer(dtm_, QDir(workFolder).filePath(sHelp), this);
}

void TFormVantrel::ActionPreferencesExecute() {
    // The callback runs after each choice. It reapplies the board choices, the colour choice only
    // when `colourStyle` is set, and the stored zoom.
    ShowPreferences(this, progress_.Choices(), StrList, zoom_->Steps(), [this] {
        boardChoices_->Apply();
        if (dtm_.colourStyle) ApplyColourChoice(*dtm_.colourStyle, progress_.Choices());
        zoom_->Set(progress_.Choices().Value(progress::kZoom));
    });
}

void TFormVantrel::ActionPrintExecute() {
    // The level starts at −1 and stays there when the label matches none of the four level names.
    // The number is the own puzzle's when one is in play, otherwise `iNum`.
    CurrentPuzzle current{-1, CurrentLevel(),
                          ownPuzzles->InPlay() ? ownPuzzles->Number() : game_.iNum,
                          game_.origboard(), game_.board()};
    // Turns the label text back into 0..3 by comparing it with each LevelName.
    for (int level = 0; level < 4; ++level) {
        if (CurrentLevel() == LevelName(level)) current.level = level;
    }
    PrintPuzzles(this, current, StrList);
}

}  // namespace vantrel::ui
