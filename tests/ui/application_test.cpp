// An error raised in an event handler is shown in an error box and the program goes on.
#include "ui/application.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <stdexcept>

#include "window_fixture.h"

namespace vantrel::ui {
namespace {

class Throwing : public QObject {
public:
    bool event(QEvent*) override { throw std::runtime_error("The file could not be read."); }
};

TEST(Application, HandlerErrorIsShownAndTheProgramGoesOn) {
    testing::BoxAnswerer answerer(QMessageBox::Ok);
    Throwing object;
    QEvent event(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&object, &event));
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text, "The file could not be read.");
    EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Critical);
    // Still running: another event goes through.
    EXPECT_FALSE(QCoreApplication::sendEvent(&object, &event));
    EXPECT_EQ(answerer.seen.size(), 2u);
}

}  // namespace
}  // namespace vantrel::ui
