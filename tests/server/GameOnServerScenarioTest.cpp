// The game as tarn runs it with --backend http://…: two installations (two data folders) on one
// tarn-server process, each reading the server clock through the settings record the server was
// seeded with; the second sees the first's tournament entry on its board. The server is killed under the
// first: the resume after it shows the connection error window, and once the server is back the window's OK
// and the next resume read the clock again.
#include <gtest/gtest.h>
#include <vector>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "app/BackendChoice.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/net/HttpBackend.h"
#include "game/core/GameManager.h"
#include "game/core/types/Tarn3Define.h"
#include "game/core/types/TournamentReplayData.h"
#include "game/online/NCMBEventManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/server/ServerHarness.h"
#include "tests/support/BackendSupport.h"

namespace {

using tarn::NCMBEventManager;

// One game instance on its own data folder, its store chosen as tarn chooses it.
class GameInstance {
  public:
    GameInstance(const std::string& folder, const std::string& url) {
        eng::EngineConfig config;
        config.seed = 1;
        config.dataFolder = folder;
        m_Engine = std::make_unique<eng::Engine>(config);
        std::string error;
        m_Backend = tarn::ChooseBackend(url, folder, error);
        EXPECT_TRUE(m_Backend) << error;
        EXPECT_TRUE(std::dynamic_pointer_cast<eng::net::HttpBackend>(m_Backend)) << "not the server's client";
        eng::net::Net::Install(m_Backend);
        tarn::RegisterGameScenes();
        eng::SceneManager::LoadSceneImmediate("Title");
        m_Engine->RunFrames(10);
    }
    ~GameInstance() {
        m_Engine.reset();
        eng::net::Net::Install(nullptr);
    }
    void Resume() {
        m_Engine->SendApplicationPause(true);
        m_Engine->SendApplicationPause(false);
    }
    bool Settle() { return tarn::test::SettleBackendInFrames(*m_Engine); }
    void Step(int frames) { m_Engine->RunFrames(frames); }
    NCMBEventManager& Backend() { return *NCMBEventManager::Instance(); }

  private:
    std::unique_ptr<eng::Engine> m_Engine;
    std::shared_ptr<eng::net::Backend> m_Backend;
};

TEST(GameOnServer, TwoInstallationsReadTheClockAndAKilledServerShowsTheErrorWindowUntilItIsBack) {
    tarn::test::TempDir serverDir, dataA, dataB;
    // The port of a first start is kept, so the game's address stays good across the restart.
    tarn::test::ServerProcess probe(serverDir.Path());
    ASSERT_TRUE(probe.Start()) << probe.Output();
    const int port = probe.Port();
    probe.Stop();
    tarn::test::ServerProcess server(serverDir.Path(), {"--port", std::to_string(port)});
    ASSERT_TRUE(server.Start()) << server.Output();

    {
        GameInstance b(dataB.Path(), server.Url());
        b.Resume();
        ASSERT_TRUE(b.Settle());
        EXPECT_EQ(b.Backend().IsGetNiftyTimeState(), NCMBEventManager::GET_NIFTY_STATE::SUCCESS_TIME);
        EXPECT_FALSE(b.Backend().ErrorLogCheckActive());
        // B's entry in the open tournament, saved through the game's store as its upload sends one.
        const int n =
            (NCMBEventManager::EventCourseDay() + tarn::GameManager::Instance()->TournamentIndex) % 10;
        eng::net::Record entry("TournamentData" + std::to_string(n));
        entry.Set("PlayerName", std::string("Ben"));
        entry.Set("ProfileId", std::string("ben00001"));
        entry.Set("sort", int64_t(5000030123456));
        entry.Set("playDataFishKind", std::vector<int32_t>{0, 8, 2});
        entry.Set("playDataWeight", std::vector<int32_t>{123456, 250000, 9000});
        entry.Set("playDataLength", std::vector<int32_t>{4500, 7000, 1500});
        entry.Set("playDataTime", std::vector<int32_t>{12, 30, 30});
        bool saved = false;
        eng::net::Net::Current().Save(entry, [&](const eng::net::Answer& answer) { saved = answer.ok(); });
        ASSERT_TRUE(b.Settle());
        ASSERT_TRUE(saved);
    }

    GameInstance a(dataA.Path(), server.Url());
    a.Resume();
    ASSERT_TRUE(a.Settle());
    ASSERT_EQ(a.Backend().IsGetNiftyTimeState(), NCMBEventManager::GET_NIFTY_STATE::SUCCESS_TIME);
    EXPECT_TRUE(a.Backend().ErrorCheck()) << "the seeded settings are this build's version";
    EXPECT_EQ(a.Backend().GetAsyncConnectingCount(), 0);
    // A's board of the open tournament holds B's entry first, then the seeded computer entrants.
    a.Backend().GetTournamentReplayDataNpc();
    ASSERT_TRUE(a.Settle());
    tarn::GameManager* gm = tarn::GameManager::Instance();
    EXPECT_EQ(gm->TournamentReplayDataNpc()[0]->PlayerName, "Ben");
    EXPECT_EQ(gm->TournamentReplayDataNumNpc, tarn::Tarn3Define::SelectReplayData);

    server.Kill();
    a.Resume();
    ASSERT_TRUE(a.Settle());
    EXPECT_EQ(a.Backend().IsGetNiftyTimeState(), NCMBEventManager::GET_NIFTY_STATE::FAILURE_TIME);
    EXPECT_EQ(a.Backend().GetAsyncConnectingCount(), 0);
    EXPECT_FALSE(eng::net::Net::Current().IsReachable());
    // The next online step's check (every screen makes it first) opens the connection error window.
    EXPECT_FALSE(a.Backend().ErrorCheck());
    a.Step(2);
    EXPECT_TRUE(a.Backend().ErrorLogCheckActive()) << "no connection error window";

    ASSERT_TRUE(server.Start()) << server.Output();
    a.Backend().ErrorWindow()->closeDialog();
    a.Step(2);
    EXPECT_FALSE(a.Backend().ErrorLogCheckActive());
    // The client finds the server again by itself (a probe every two seconds of real time).
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!eng::net::Net::Current().IsReachable() && std::chrono::steady_clock::now() < until) {
        a.Step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(eng::net::Net::Current().IsReachable());
    a.Resume();
    ASSERT_TRUE(a.Settle());
    EXPECT_EQ(a.Backend().IsGetNiftyTimeState(), NCMBEventManager::GET_NIFTY_STATE::SUCCESS_TIME);
    EXPECT_TRUE(a.Backend().ErrorCheck());

    // Each data folder holds its own token for the server, and the two are different installations.
    std::ifstream tokenA(dataA.File("server-token.json")), tokenB(dataB.File("server-token.json"));
    std::string textA((std::istreambuf_iterator<char>(tokenA)), {}),
        textB((std::istreambuf_iterator<char>(tokenB)), {});
    EXPECT_FALSE(textA.empty());
    EXPECT_NE(textA, textB);
}

}  // namespace
