// Program entry: opens the game database named on the command line and shows the main window
// on the first Easy puzzle.
#include <QMessageBox>
#include <cstdio>

#include "engine/clock.h"
#include "ui/application.h"
#include "ui/dtm.h"
#include "ui/form_vantrel.h"

int main(int argc, char** argv) {
    vantrel::ui::Application app(argc, argv);
    app.setApplicationName("Vantrel");
    if (argc < 2) {
        std::fprintf(stderr, "usage: vantrel DATABASE\n");
        return 2;
    }
    try {
        vantrel::ui::TDtM dtm(argv[1]);
        vantrel::SystemTimeSource time;
        vantrel::ui::TFormVantrel form(dtm, time);
        form.lblLevel->setText("Easy");
        form.LMDSpinEditChange();
        form.show();
        return app.exec();
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, "Vantrel", QString::fromUtf8(error.what()));
        return 1;
    }
}
