// TAboutBox, the modal about box: the program's picture, name and version, a line on the
// contents, the licence and a link to the page about the puzzles. A fresh box for each opening.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "lang/dispatcher.h"
#include "lang/strlist.h"
#include "ui/dialogs/link_label.h"
#include "ui/version_record.h"
#include "ui/window_translator.h"

namespace vantrel::ui {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    // Translated into the active language before it is first shown; `exeInfo` is the version
    // record whose "FileVersion" the version line shows.
    explicit TAboutBox(lang::Dispatcher& dispatcher,
                       VersionRecord exeInfo = VersionRecord::Current(), QWidget* parent = nullptr);

    // Fills the version line: StrList row 0 + " " + the record's "FileVersion"; and the licence
    // line, the record's "License".
    void FormShow();

    lang::StrList StrList;  // one row, the prefix of the version line
    VersionRecord ExeInfo;
    WindowTranslator* siLang = nullptr;

    QFrame* pnlAbout = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Comments = nullptr;
    QLabel* lblPuzzlesBy = nullptr;
    QLabel* lblLicence = nullptr;
    LinkLabel* LMDSLPuzzleSource = nullptr;
    QPushButton* OKButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* Label(const QString& name, const QString& text, const QPoint& at);
    void FitLabels();
};

}  // namespace vantrel::ui
