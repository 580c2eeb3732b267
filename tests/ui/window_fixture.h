// Helpers for widget tests: answering modal boxes, letting the event loop go idle, and a main
// window on a fresh game database in a temporary folder.
#pragma once

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "fake_time.h"
#include "storage/new_database.h"
#include "ui/data_module.h"
#include "ui/window/form_vantrel.h"

namespace vantrel::testing {

// Runs a real event loop for a moment, so idle-time handlers get their turn.
inline void SpinEventLoop(int ms = 30) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// What a modal message box showed before it was answered.
struct SeenBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Answers every modal message box that opens while it lives, with `answer`, and keeps what
// each box showed.
class BoxAnswerer {
public:
    explicit BoxAnswerer(QMessageBox::StandardButton answer) : answer_(answer) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }
    std::vector<SeenBox> seen;

private:
    void Poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        QPushButton* preset = box->defaultButton();
        seen.push_back({box->windowTitle(), box->text(), box->icon(),
                        preset ? box->standardButton(preset) : QMessageBox::NoButton});
        QAbstractButton* button = box->button(answer_);
        if (button == nullptr) button = box->buttons().value(0);
        button->click();
    }

    QMessageBox::StandardButton answer_;
    QTimer timer_;
};

// A main window on a new game database, with the clock under the test's control.
class WindowTest {
public:
    WindowTest() {
        const std::filesystem::path file = folder.filePath("levels.db").toStdString();
        storage::WriteNewGameDatabase(file);
        dtm = std::make_unique<ui::TDtM>(file);
        dtm->siLangDispatcher.setActive(2);  // English, so texts read as the tests expect
        form = std::make_unique<ui::TFormVantrel>(*dtm, time);
        form->show();
    }

    // Loads puzzle `number` of `level` the way the puzzle-number control does.
    void Load(const QString& level, int number) {
        form->lblLevel->setText(level);
        form->LMDSpinEdit->blockSignals(true);
        form->LMDSpinEdit->setValue(number);
        form->LMDSpinEdit->blockSignals(false);
        form->LMDSpinEditChange();
    }

    int Value(int col, int row) { return form->game().board()[col + 1][row + 1].Value; }

    QTemporaryDir folder;
    FakeTime time;
    std::unique_ptr<ui::TDtM> dtm;
    std::unique_ptr<ui::TFormVantrel> form;
};

// The solution of easy0001, row by row.
inline const char* const kEasy0001Solution =
    "682953471954716823731284956895167342427398615316425789548632197269871534173549268";

}  // namespace vantrel::testing
