/*
 * Drives the online manager through its counters, its request log, the server clock request and a
 * scene load, then looks up methods of the game manager and the fade by name. The manager's tests
 * start with a newly created one and have no network until they install the memory backend; the
 * clock's answer arrives when the test settles that backend. The event day is static and outlives
 * a test, so the test that sets it puts it back to 0.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/online/NCMBEventManager.h"
#include "game/screen/Fade.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/EngineFixture.h"

namespace {

using tarn::NCMBEventManager;

class BackendManager : public tarn::test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        backend = eng::GameObject::Create("NCMBEventManager")->AddComponent<NCMBEventManager>();
    }
    NCMBEventManager* backend = nullptr;
};

TEST_F(BackendManager, TheIndicatorShowsOnlyForOneAndLeavesTheRequestCountAlone) {
    backend->AddSyncConnectingCount(2);
    struct Case {
        int add;
        bool shown;
    };
    // The value passed decides, not a running sum: after 1 and then 0 a sum would still be 1 and
    // keep the indicator up, yet it must be hidden. A 1 stands before each hiding value, so every
    // false is a real change from shown to hidden.
    const Case kCases[] = {{1, true}, {0, false}, {1, true}, {2, false}, {1, true}, {-1, false}};
    for (const Case& c : kCases) {
        backend->AddSyncConnectingCount_Load(c.add);
        EXPECT_EQ(backend->IsSyncConnectingLoad(), c.shown) << c.add;
        EXPECT_EQ(backend->ConnectingIndicator()->activeSelf(), c.shown) << c.add;
    }
    EXPECT_EQ(backend->GetSyncConnectingCount(), 2);
}

TEST_F(BackendManager, SendsGoOncePerOutingAndNeedANetwork) {
    backend->SendFishData(4);
    backend->SetProfileData(false);
    EXPECT_TRUE(backend->IsConnectError());
    backend->SendFishData(4);  // not marked sent without a network: asked again
    // Calls turned away for lack of a network are logged too: two fish sends and one profile send.
    EXPECT_EQ(backend->Requests().size(), 3u);

    // Lowered by hand, so that the last check shows that sends with a network do not raise it
    // again.
    backend->IsConnectError(false);
    tarn::test::InstallMemoryBackend();
    backend->ClearRequests();
    backend->SendFishData(4);
    backend->SendFishData(4);
    backend->SendFishData(12);  // no leaderboard for small fish
    backend->SetProfileData(true);
    backend->SetProfileData(false);
    // The second profile send is dropped although its argument differs, so the sent mark does not
    // depend on the argument.
    EXPECT_EQ(backend->Requests(), (std::vector<std::string>{"SendFishData 4", "SetProfileData true"}));
    // Clears the sent marks, after which the same kind of fish goes out again.
    backend->IsSendFlagInit();
    backend->SendFishData(4);
    EXPECT_EQ(backend->Requests().back(), "SendFishData 4");
    EXPECT_FALSE(backend->IsConnectError());
}

TEST_F(BackendManager, TheServerClockIsABackgroundRequestUntilItAnswers) {
    backend->GetNiftyTime();
    EXPECT_EQ(backend->IsGetNiftyTimeState(), NCMBEventManager::GET_NIFTY_STATE::NOT_CONNECTED_NETWORK);
    EXPECT_TRUE(backend->IsConnectError());
    EXPECT_EQ(backend->GetAsyncConnectingCount(), 0) << "no network: nothing open";
    backend->IsConnectError(false);
    auto store = tarn::test::InstallMemoryBackend();
    store->SetServerTime({tarn::test::ServerTimeOfDay(120)});
    backend->GetNiftyTime();
    EXPECT_EQ(backend->GetAsyncConnectingCount(), 1);
    EXPECT_EQ(backend->GetSyncConnectingCount(), 0) << "no screen waits for the clock";
    EXPECT_TRUE(backend->IsNiftyTimePending());
    ASSERT_TRUE(tarn::test::SettleBackend());
    EXPECT_EQ(NCMBEventManager::EventCourseDay(), 120);
    EXPECT_EQ(backend->GetAsyncConnectingCount(), 0);
    EXPECT_FALSE(backend->IsNiftyTimePending());
    NCMBEventManager::SetEventCourseDay(0);
}

TEST_F(BackendManager, ALaterCopyLeavesTheFirstInCharge) {
    eng::SceneManager::RegisterScene("BackendNext", [](eng::Scene&) {
        eng::GameObject::Create("NCMBEventManager")->AddComponent<NCMBEventManager>();
    });
    backend->AddSyncConnectingCount_Load(1);
    eng::SceneManager::LoadScene("BackendNext");
    // The frames let the load and the removal of the second manager take effect before the count.
    Step(2);
    EXPECT_EQ(eng::FindObjectsOfType<NCMBEventManager>().size(), 1u);
    EXPECT_EQ(NCMBEventManager::Instance(), backend);
    EXPECT_TRUE(backend->ConnectingIndicator()->activeSelf()) << "the indicator stays up across the load";
}

class CalledByName : public tarn::test::EngineFixture {};

// The names are plain strings looked up at run time, so the compiler does not notice a renamed or
// unregistered method; a null result here does.
TEST_F(CalledByName, EveryNameTheFlowPassesResolves) {
    auto* gm = eng::GameObject::Create("GameManager")->AddComponent<tarn::GameManager>();
    auto* fade = eng::GameObject::Create("Fade")->AddComponent<tarn::Fade>();
    for (const char* name : {"CompleteFadeOut", "CompleteLoadNpcDataFadeOut"})
        EXPECT_NE(eng::MethodRegistry::Find(gm, name), nullptr) << name;
    for (const char* name : {"UpdateFade", "UpdateWhiteFade", "CompleteFadeOut", "CompleteFadeIn",
                             "CompleteWhiteOut", "CompleteWhiteIn", "CompleteInitFade"})
        EXPECT_NE(eng::MethodRegistry::Find(fade, name), nullptr) << name;
}

}  // namespace
