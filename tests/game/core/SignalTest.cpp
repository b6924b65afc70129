/*
 * Checks that a signal runs its handlers in subscription order, and that a subscription lasts only
 * as long as its connection object. Handlers may subscribe or disconnect during a raise, and a
 * connection may outlive its signal.
 */
#include "game/core/Signal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarn {
namespace {

TEST(SignalTest, RunsHandlersInSubscriptionOrderUntilTheirConnectionEnds) {
    Signal<int> landed;
    std::vector<std::string> heard;
    SignalConnection first = landed.Subscribe([&](int n) { heard.push_back("a" + std::to_string(n)); });
    {
        // Destroyed at the end of this block, which ends the subscription without a call to
        // Disconnect, so the raise of 2 reaches only "a".
        SignalConnection second = landed.Subscribe([&](int n) { heard.push_back("b" + std::to_string(n)); });
        landed.Raise(1);
    }
    landed.Raise(2);
    first.Disconnect();
    landed.Raise(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "a2"}));
    EXPECT_EQ(landed.SubscriberCount(), 0u);
}

TEST(SignalTest, SubscribingOrLeavingDuringARaiseTakesEffectSafely) {
    Signal<> hooked;
    std::vector<std::string> heard;
    SignalConnection late;
    SignalConnection second;
    SignalConnection first = hooked.Subscribe([&] {
        heard.push_back("first");
        second.Disconnect();  // removed while the raise runs: not called this time
        // The test for a live connection keeps the second raise from subscribing again; "late"
        // first runs in that raise.
        if (!late.Connected()) late = hooked.Subscribe([&] { heard.push_back("late"); });
    });
    second = hooked.Subscribe([&] { heard.push_back("second"); });
    hooked.Raise();
    hooked.Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "first", "late"}));
}

TEST(SignalTest, AConnectionOutlivingItsSignalDisconnectsQuietly) {
    SignalConnection kept;
    {
        Signal<> shortLived;
        kept = shortLived.Subscribe([] {});
    }
    kept.Disconnect();
    EXPECT_FALSE(kept.Connected());
}

}  // namespace
}  // namespace tarn
