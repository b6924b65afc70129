// The scene set-up's links between the scene flow and the screens above it: a change of scene fades
// out and shows the loading indicator through the subscriptions of the kept game manager (made once,
// however many scenes bring the persistent managers), and leaving an outing clears the retrieve
// panel's flag of the outing's screens, which subscribe only while they exist.
#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/hud/InGameGUIManager.h"
#include "game/online/NCMBEventManager.h"
#include "game/scenes/GameLinks.h"
#include "game/screen/Fade.h"
#include "tests/support/OutingFixture.h"

namespace {

class SceneLinksScenario : public tarn::test::OutingFixture {
  protected:
    static size_t SceneFlowLinks() {
        const auto* links = gm()->gameObject()->GetComponent<tarn::SignalLinks>();
        return links ? links->Count() : 0;
    }
};

TEST_F(SceneLinksScenario, AChangeOfSceneFadesOutAndShowsTheIndicatorThroughTheKeptManagersLinks) {
    // The title and every later scene bring the persistent managers; the links are made once.
    EXPECT_EQ(SceneFlowLinks(), 2u);
    EXPECT_EQ(gm()->SceneLeaving.SubscriberCount(), 2u);
    tarn::NCMBEventManager* backend = tarn::NCMBEventManager::Instance();
    ASSERT_FALSE(backend->IsSyncConnectingLoad());

    gm()->LoadNextScene("MainMenu");
    EXPECT_TRUE(backend->IsSyncConnectingLoad()) << "the indicator shows as the change begins";
    EXPECT_TRUE(tarn::Fade::Instance()->filter->activeSelf()) << "and the fade-out has started";
    ASSERT_TRUE(ArriveAt("MainMenu", 4.0f));
    EXPECT_FALSE(backend->IsSyncConnectingLoad()) << "the new scene's fade-in hid it again";
    EXPECT_EQ(SceneFlowLinks(), 2u);
    EXPECT_EQ(gm()->SceneLeaving.SubscriberCount(), 2u);
}

TEST_F(SceneLinksScenario, LeavingAnOutingClearsTheRetrievePanelFlagOfItsScreens) {
    Record(Status::FreeFishing, 9, 0, Weather::Sunny);
    Enter();
    // As a player would, once the outing's own fade-in is over.
    ASSERT_TRUE(RunUntil(SceneSettled, 3.0f));
    EXPECT_EQ(gm()->OutingLeaving.SubscriberCount(), 1u);
    hud()->RetrieveGUIDrawFlag(true);
    gm()->LoadGameToTitle();
    EXPECT_FALSE(hud()->RetrieveGUIDrawFlag());
    ASSERT_TRUE(ArriveAt("MainMenu", 6.0f)) << Dump();
    EXPECT_EQ(gm()->OutingLeaving.SubscriberCount(), 0u) << "the link went with the outing's screens";
}

}  // namespace
