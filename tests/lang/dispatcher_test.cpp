// The dispatcher: one active language, and every linked window translated on a real switch.
#include "lang/dispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vantrel::lang {
namespace {

// Records the languages it was translated into.
struct Recorder : LinkedWindow {
    void Translate(int language) override { seen.push_back(language); }
    std::vector<int> seen;
};

TEST(Dispatcher, IgnoresTheActiveLanguageAndIndexesOutsideTheList) {
    Dispatcher dispatcher;
    Recorder window;
    dispatcher.Link(&window);
    int announced = 0;
    QObject::connect(&dispatcher, &Dispatcher::languageChanged, [&](int) { ++announced; });
    const struct {
        int request, active;
        std::vector<int> seen;
    } steps[] = {
        {kGerman, kGerman, {1}},  // only the translation when it linked
        {0, kGerman, {1}},
        {-3, kGerman, {1}},
        {7, kGerman, {1}},
        {4, 4, {1, 4}},
        {4, 4, {1, 4}},
        {6, 6, {1, 4, 6}},
        {kGerman, kGerman, {1, 4, 6, 1}},
    };
    for (const auto& step : steps) {
        dispatcher.setActive(step.request);
        EXPECT_EQ(dispatcher.active(), step.active) << step.request;
        EXPECT_EQ(window.seen, step.seen) << step.request;
    }
    EXPECT_EQ(announced, 3);
    dispatcher.Unlink(&window);
}

TEST(Dispatcher, WindowLinkedLaterIsTranslatedAtOnceAndUnlinkedOnesNoMore) {
    Dispatcher dispatcher;
    dispatcher.setActive(3);
    Recorder first, second;
    dispatcher.Link(&first);
    dispatcher.Link(&first);  // linking twice changes nothing
    EXPECT_EQ(first.seen, std::vector<int>{3});
    dispatcher.Link(&second);
    EXPECT_EQ(dispatcher.linkedCount(), 2u);
    dispatcher.Unlink(&first);
    dispatcher.setActive(5);
    EXPECT_EQ(first.seen, std::vector<int>{3});
    EXPECT_EQ(second.seen, (std::vector<int>{3, 5}));
    dispatcher.Unlink(&second);
    EXPECT_EQ(dispatcher.linkedCount(), 0u);
}

// A window that closes another while it is translated: the closed one is skipped, not called.
TEST(Dispatcher, WindowUnlinkedDuringASwitchIsNotTranslated) {
    Dispatcher dispatcher;
    auto victim = std::make_unique<Recorder>();
    struct Closer : LinkedWindow {
        Dispatcher* dispatcher;
        std::unique_ptr<Recorder>* victim;
        void Translate(int language) override {
            if (language == 2 && *victim) {
                dispatcher->Unlink(victim->get());
                victim->reset();
            }
        }
    } closer;
    closer.dispatcher = &dispatcher;
    closer.victim = &victim;
    dispatcher.Link(&closer);
    dispatcher.Link(victim.get());
    dispatcher.setActive(2);
    EXPECT_EQ(victim, nullptr);
    EXPECT_EQ(dispatcher.linkedCount(), 1u);
    dispatcher.Unlink(&closer);
}

}  // namespace
}  // namespace vantrel::lang
