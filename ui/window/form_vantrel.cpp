// Building the main window: every control at the place, size and look the game has always had,
// and the print button in the free place of the command row.
// Handlers live in form_vantrel_entry.cpp (drawing and entry), form_vantrel_loading.cpp (loading,
// restart, clock, action updates), form_vantrel_languages.cpp and form_vantrel_settings.cpp.
#include "ui/window/form_vantrel.h"

#include <QDir>
#include <QLabel>

#include "engine/levels.h"
#include "engine/time_text.h"
#include "lang/languages.h"
#include "ui/help/help_window.h"
#include "ui/print/printing.h"
#include "ui/svg_icon.h"
#include "ui/window/fitting_check_box.h"
#include "ui/window/puzzle_number_box.h"
#include "update/web_update.h"

namespace vantrel::ui {

namespace {

QFrame* Bevel(QWidget* parent, const QRect& geometry, QFrame::Shape shape) {
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(shape | QFrame::Raised);
    frame->setGeometry(geometry);
    return frame;
}

}  // namespace

TFormVantrel::TFormVantrel(TDtM& dtm, TimeSource& time, update::TWebUpdate* webUpdate,
                           QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      StrList(lang::StrList::MessageRows(lang::kGerman)),
      dtm_(dtm),
      game_(time),
      updates_(this) {
    setObjectName("FormVantrel");
    setWindowTitle("Vantrel");
    setWindowIcon(QIcon(RenderSvg(":/glyphs/window-icon.svg", QSize(32, 32))));
    setFixedSize(769, 587);
    QFont font("Segoe UI");
    font.setPixelSize(13);
    setFont(font);

    Chrono = new QTimer(this);
    Chrono->setObjectName("Chrono");
    Chrono->setInterval(1000);
    connect(Chrono, &QTimer::timeout, this, &TFormVantrel::ChronoTimer);
    Timer = new QTimer(this);
    Timer->setObjectName("Timer");
    Timer->setInterval(13000);

    BuildBoardSide();
    BuildRightColumn();
    WireCandidatePanels();
    BuildGameCommands();
    BuildLanguages();
    BuildReach();
    pause_->FollowLanguage(dtm_.siLangDispatcher);
    game_.SetObserver(this);
    grid_->setFocus();

    if (webUpdate == nullptr) {
        ownWebUpdate_ = std::make_unique<update::TWebUpdate>(update::Settings::Built());
    }
    updateCheck_ = new UpdateCheck(*this, StrList, webUpdate ? *webUpdate : *ownWebUpdate_,
                                   [this] { return siLang->FontFamily("WebUpdateWizard"); });
    connect(ActionUpdate, &QAction::triggered, this, &TFormVantrel::ActionUpdateExecute);
}

TFormVantrel::~TFormVantrel() {
    game_.SetObserver(nullptr);
    // The number box outlives this part of the window and loses its focus while the widgets go;
    // its last signals must not reach a window that is no longer there.
    disconnect(LMDSpinEdit, nullptr, this, nullptr);
    disconnect(LMDSpinEdit, nullptr, grid_, nullptr);
}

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

QAction* TFormVantrel::Action(const QString& name, const QString& hint,
                              const QKeySequence& shortcut) {
    auto* action = new QAction(this);
    action->setObjectName(name);
    action->setToolTip(hint);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    return action;
}

QToolButton* TFormVantrel::SpeedButton(const QString& name, const QRect& geometry, int glyph,
                                       QAction* action) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setFocusPolicy(Qt::NoFocus);
    if (action != nullptr) {
        action->setIcon(dtm_.Glyph(glyph));
        button->setDefaultAction(action);
    } else {
        button->setIcon(dtm_.Glyph(glyph));
    }
    return button;
}

void TFormVantrel::BuildRightColumn() {
    Bevel(this, QRect(557, 50, 196, 199), QFrame::Panel);
    Bevel(this, QRect(565, 81, 180, 2), QFrame::HLine);
    Bevel(this, QRect(557, 279, 196, 260), QFrame::Panel);

    constexpr int kFlagLeft[6] = {565, 597, 629, 662, 694, 727};
    for (const lang::Language& language : lang::Languages()) {
        QAction* action = Action(language.action, language.nativeName);
        QToolButton* flag =
            SpeedButton(language.button, QRect(kFlagLeft[language.index - 1], 58, 18, 18),
                        language.glyph, action);
        flag->setIconSize(QSize(16, 16));
        flag->setCursor(dtm_.Cursor(3));
    }

    ActionChecked = Action("ActionChecked", "show / hide hints", Qt::Key_F2);
    ActionChecked->setText("Hints");
    ActionChecked->setCheckable(true);
    // It may grow up to the about button beside it, so a long translation shows whole.
    auto* hints = new FittingCheckBox("Hints", QRect(569, 100, 71, 20), 671 - 569, this);
    cbHints = hints;
    cbHints->setObjectName("cbHints");
    cbHints->setToolTip(ActionChecked->toolTip());
    connect(ActionChecked, &QAction::changed, cbHints, [this, hints] {
        hints->setText(ActionChecked->text());
        cbHints->setToolTip(ActionChecked->toolTip());
    });
    cbHints->setFocusPolicy(Qt::NoFocus);
    connect(cbHints, &QCheckBox::toggled, ActionChecked, &QAction::setChecked);
    connect(ActionChecked, &QAction::toggled, cbHints, &QCheckBox::setChecked);

    ActionAbout = Action("ActionAbout", "about the program...");
    ActionHelp = Action("ActionHelp", "PDF file", Qt::Key_F1);
    workFolder = QDir::current().absoluteFilePath("&");
    connect(ActionHelp, &QAction::triggered, this, &TFormVantrel::ActionHelpExecute);
    ActionRestart = Action("ActionRestart", "restart the puzzle", Qt::Key_F3);
    ActionUpdate = Action("ActionUpdate", "search for updates");
    ActionPrint = Action("ActionPrint", "print puzzles", QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(ActionPrint, &QAction::triggered, this, &TFormVantrel::ActionPrintExecute);
    connect(ActionRestart, &QAction::triggered, this, &TFormVantrel::ActionRestartExecute);
    updates_.Add([this] { ActionRestartUpdate(); });
    struct Command {
        const char* name;
        int x, y, glyph;
        QAction* action;
    };
    for (const Command& c :
         {Command{"sbAbout", 671, 97, 17, ActionAbout}, Command{"sbHowTo", 717, 97, 26, ActionHelp},
          Command{"sbRestart", 568, 155, 14, ActionRestart},
          Command{"sbUpdate", 614, 155, 19, ActionUpdate},
          Command{"sbPrint", 650, 155, 32, ActionPrint}}) {
        QToolButton* button = SpeedButton(c.name, QRect(c.x, c.y, 24, 24), c.glyph, c.action);
        button->setAutoRaise(true);
        button->setIconSize(QSize(20, 20));
        button->setCursor(dtm_.Cursor(3));
    }

    LMDSpinEdit = new PuzzleNumberBox(this);
    LMDSpinEdit->setObjectName("LMDSpinEdit");
    LMDSpinEdit->setGeometry(686, 157, 55, 22);
    LMDSpinEdit->setRange(1, kPuzzlesPerLevel);
    LMDSpinEdit->setValue(1);
    LMDSpinEdit->setAlignment(Qt::AlignRight);
    LMDSpinEdit->setToolTip("puzzle number");
    connect(LMDSpinEdit, &QSpinBox::valueChanged, this, &TFormVantrel::LMDSpinEditChange);
    // A confirmed number hands the keys back to the board, so Up and Down move the cell again;
    // leaving the box by Tab goes on to the next control.
    connect(LMDSpinEdit, &QSpinBox::editingFinished, grid_, [this] {
        if (LMDSpinEdit->hasFocus()) grid_->setFocus();
    });

    BuildLevelButtons();
    BuildNumberPad();
}

void TFormVantrel::BuildLevelButtons() {
    const struct {
        const char* action;
        const char* button;
        int x;
    } levels[4] = {{"ActionEasy", "sbEasy", 568},
                   {"ActionMedium", "sbMedium", 619},
                   {"ActionDifficult", "sbDifficult", 671},
                   {"ActionExtreme", "sbEvil", 717}};
    for (int level = 0; level < 4; ++level) {
        QAction* action = Action(levels[level].action, LevelName(level));
        LevelActions[level] = action;
        connect(action, &QAction::triggered, this, [this, level] { LoadLevel(level); });
        updates_.Add([this, level] { ActionLevelUpdate(level); });
        QToolButton* button = SpeedButton(levels[level].button, QRect(levels[level].x, 214, 24, 24),
                                          10 + level, action);
        button->setAutoRaise(true);
        button->setIconSize(QSize(20, 20));
        button->setCursor(dtm_.Cursor(3));
    }
}

void TFormVantrel::BuildNumberPad() {
    constexpr int kColumnLeft[3] = {572, 632, 692};
    constexpr int kRowTop[3] = {298, 358, 419};
    for (int digit = 0; digit <= 9; ++digit) {
        const QString name = QString("Number_%1").arg(digit);
        const QRect geometry =
            digit == 0 ? QRect(572, 480, 166, 41)
                       : QRect(kColumnLeft[(digit - 1) % 3], kRowTop[(digit - 1) / 3], 46, 46);
        QToolButton* button = SpeedButton(name, geometry, digit, nullptr);
        if (digit == 0) {
            button->setToolTip("clear a cell");
            button->setCursor(dtm_.Cursor(2));
        } else {
            button->setCursor(Qt::PointingHandCursor);
        }
        button->setIconSize(QSize(32, 32));
        connect(button, &QToolButton::clicked, this, [this, button] { Number_1Click(button); });
        Number[digit] = button;
    }
}

void TFormVantrel::WireCandidatePanels() {
    candidates_ = new CandidatePanels(this, *grid_, dtm_, game_, StrList, cbHints, Timer, [this] {
        return siLang ? siLang->FontFamily("pnl??") : QString();
    });
    connect(&dtm_.siLangDispatcher, &lang::Dispatcher::languageChanged, candidates_,
            &CandidatePanels::NameMarks);
    grid_->onSelectCell = [this](int, int, bool&) { candidates_->AdvStringGridSelectCell(); };
    grid_->onRightClickCell = [this](int, int) { candidates_->AdvStringGridRightClickCell(); };
    connect(Timer, &QTimer::timeout, candidates_, &CandidatePanels::TimerTimer);
}

void TFormVantrel::BuildGameCommands() {
    ActionUndo = Action("ActionUndo", QString(), QKeySequence::Undo);
    ActionRedo = Action("ActionRedo", QString());
    ActionRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(ActionUndo, &QAction::triggered, this, &TFormVantrel::ActionUndoExecute);
    connect(ActionRedo, &QAction::triggered, this, &TFormVantrel::ActionRedoExecute);
    updates_.Add([this] {
        if (ActionUndo->isEnabled() != game_.CanUndo()) ActionUndo->setEnabled(game_.CanUndo());
        if (ActionRedo->isEnabled() != game_.CanRedo()) ActionRedo->setEnabled(game_.CanRedo());
    });

    ActionPause = Action("ActionPause", QString(), Qt::Key_F4);
    ActionPause->setShortcuts({QKeySequence(Qt::Key_F4), QKeySequence(Qt::Key_Pause)});
    // Its glyph and hint follow the game (GamePause sets them), whatever paused it; a check would
    // say the state twice, and a reader would call the button a check box.
    connect(ActionPause, &QAction::triggered, this, &TFormVantrel::ActionPauseExecute);
    // Beside the clock it stops.
    auto* sbPause = new QToolButton(this);
    sbPause->setObjectName("sbPause");
    sbPause->setGeometry(328, 556, 20, 20);
    sbPause->setFocusPolicy(Qt::NoFocus);
    sbPause->setAutoRaise(true);
    sbPause->setIconSize(QSize(16, 16));
    sbPause->setCursor(dtm_.Cursor(3));
    sbPause->setDefaultAction(ActionPause);

    announcer_ = new Announcer(this);
    pause_ = new GamePause(grid_, *candidates_, game_, ActionPause, sbPause, StrList, *announcer_);
    connect(pause_, &GamePause::resumeAsked, this, &TFormVantrel::ActionPauseExecute);
    kept_ = new KeptGames(dtm_, game_, *candidates_, this);
    connect(candidates_, &CandidatePanels::marksChanged, kept_, &KeptGames::Changed);
}

void TFormVantrel::ActionHelpExecute() {
    ShowHelpViewer(dtm_, QDir(workFolder).filePath(sHelp), this);
}

void TFormVantrel::ActionPrintExecute() {
    CurrentPuzzle current{-1, CurrentLevel(), game_.iNum, game_.origboard(), game_.board()};
    for (int level = 0; level < 4; ++level) {
        if (CurrentLevel() == LevelName(level)) current.level = level;
    }
    PrintPuzzles(this, current, StrList);
}

}  // namespace vantrel::ui
