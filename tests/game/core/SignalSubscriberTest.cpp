// Subscriptions kept for an object end with it, when the frame that destroyed it ends (until then a
// handler tests its screen's handle, as the outing's do).
#include "game/core/SignalSubscriber.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace tarn {
namespace {

class SignalSubscriberTest : public test::EngineFixture {};

TEST_F(SignalSubscriberTest, SubscriptionsEndWithTheirObject) {
    Signal<int> landed;
    std::vector<int> heard;
    eng::GameObject* screen = eng::GameObject::Create("Screen");
    SignalSubscriber* keeper = SignalSubscriber::Of(screen);
    EXPECT_EQ(SignalSubscriber::Of(screen), keeper) << "one keeper per object";
    keeper->Keep(landed.Subscribe([&](int n) { heard.push_back(n); }));
    keeper->Keep(landed.Subscribe([&](int n) { heard.push_back(10 * n); }));
    landed.Raise(1);
    EXPECT_EQ(heard, (std::vector<int>{1, 10}));
    eng::Destroy(screen);
    Step();
    landed.Raise(2);
    EXPECT_EQ(heard, (std::vector<int>{1, 10}));
    EXPECT_EQ(landed.SubscriberCount(), 0u);
}

}  // namespace
}  // namespace tarn
