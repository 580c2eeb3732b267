// Widget and start-up tests run headless on the real application object.
#include <gtest/gtest.h>

#include "ui/application.h"
#include "ui/help/pdf_document.h"
#include "ui/stats/statistics_support.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    vantrel::ui::Application app(argc, argv);
    // The help documents are read through the module built beside the game, not beside the tests.
    vantrel::ui::PdfDocument::ModuleFolders() = {QStringLiteral(VANTREL_DIST_DIR "/pdf")};
    vantrel::ui::StatisticsModuleFolders() = {QStringLiteral(VANTREL_DIST_DIR "/stats")};
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
