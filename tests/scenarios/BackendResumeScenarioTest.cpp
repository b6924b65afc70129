// The game on its default store, as tarn runs it: the title over the embedded store of the data
// folder; the application goes to the background and comes back, and the resume reads the server
// clock and runs the version check. With no store to reach the same resume opens the offline window,
// and its OK gives the title back.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Installation.h"
#include "engine/net/SqliteBackend.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/online/BackendSchema.h"
#include "game/online/NCMBEventManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/EngineFixture.h"

namespace {

using tarn::NCMBEventManager;

class BackendResume : public tarn::test::EngineFixture {
  protected:
    void Title() {
        tarn::RegisterGameScenes();
        eng::SceneManager::LoadSceneImmediate("Title");
        Step(10);
    }
    bool Settle() { return tarn::test::SettleBackendInFrames(engine()); }
    void Resume() {
        engine().SendApplicationPause(true);
        engine().SendApplicationPause(false);
    }
};

TEST_F(BackendResume, AResumeOnTheEmbeddedStoreReadsTheClockAndOpensNothing) {
    eng::net::SqliteBackend::Options o;
    o.path = data().File("backend.db");
    o.installation = eng::net::LoadOrCreateInstallationId(data().Path());
    o.seed = [] { return tarn::BackendSchema::SeedRecords(); };
    eng::net::Net::Install(std::make_shared<eng::net::SqliteBackend>(tarn::BackendSchema::Schema(), o));
    Title();
    NCMBEventManager* backend = NCMBEventManager::Instance();
    Resume();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(backend->IsGetTime());
    EXPECT_EQ(backend->IsGetNiftyTimeState(), NCMBEventManager::GET_NIFTY_STATE::SUCCESS_TIME);
    EXPECT_FALSE(backend->ErrorLogCheckActive());
    EXPECT_TRUE(backend->ErrorCheck()) << "this build is the seeded version, and no maintenance";
    EXPECT_EQ(backend->GetAsyncConnectingCount(), 0);
    EXPECT_EQ(tarn::GameManager::Instance()->NiftyCloudData().EventManagerId(), backend->EventManagerId());
}

TEST_F(BackendResume, AResumeWithNoStoreOpensTheOfflineWindowUntilOk) {
    Title();  // no store installed: the offline one
    NCMBEventManager* backend = NCMBEventManager::Instance();
    Resume();
    Step();
    ASSERT_TRUE(backend->ErrorLogCheckActive());
    EXPECT_EQ(backend->ErrorWindow()->WindowType(), NCMBEventManager::OFFLINE_NETWORK_ERROR);
    EXPECT_EQ(backend->ErrorWindow()->TextName(), "connect/offline_network_error");
    backend->ErrorWindow()->closeDialog();
    Step();
    EXPECT_FALSE(backend->ErrorLogCheckActive());
    EXPECT_FALSE(backend->ErrorWindow()->mFilter->activeSelf());
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "Title");
}

}  // namespace
