// A whole session replays exactly: from the boot scene on a fresh data folder, with the embedded store
// on its file and the server clock scripted, a player taps through the title and the first launch's
// setup to the main menu, buys an item pack in the shop, goes free fishing and lands a fish, comes
// back to the menu, enters today's tournament, fishes it to the time-up and the weigh-in, and comes
// back to the menu. The game's recorder records the input; played in a fresh game on a fresh folder
// and store with the same seed and clock, the recording gives the same scenes at the same frames,
// the same world second by second, the same log, the same save records and the same store records.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/host/DeviceClock.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "engine/net/Backend.h"
#include "engine/net/Installation.h"
#include "engine/net/SqliteBackend.h"
#include "game/angler/Player.h"
#include "game/angler/PlayerManager.h"
#include "game/core/save/SaveData.h"
#include "game/core/save/SaveDataLink.h"
#include "game/fish/FishManager.h"
#include "game/fish/ReelRotation.h"
#include "game/fish/SchoolController.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MainMenuGUI.h"
#include "game/modes/TournamentEndNowRankGUI.h"
#include "game/online/BackendSchema.h"
#include "game/outing/StageFlow.h"
#include "game/shop/ShopGUIManager.h"
#include "tests/support/FirstLaunchSteps.h"
#include "tests/support/MenuFixture.h"
#include "tests/support/SessionRecords.h"
#include "tests/support/TouchAngler.h"
#include "tests/support/WaysOn.h"

namespace tarn {
namespace {

// The operator's calendar starts on 2026-01-05 (assets/Data/ServerSettings.json) and runs nine hours
// ahead of the server clock: this is 10:00 of its 41st day, on which tournament 1 is held.
constexpr int64_t kSessionStartMs = 1767571200000 + 41 * 86400000LL + 3600000LL;

// What one run of the session left.
struct SessionRun {
    std::vector<std::pair<int, std::string>> scenes;  // each scene change: its frame and the scene
    std::vector<uint64_t> perSecond;                  // the world at every second of the run
    std::vector<std::string> log;
    std::vector<std::vector<uint8_t>> records;  // the save records as the game held them at the end
    std::vector<test::StoredRecord> store;
    std::string recording;
    int frames = 0;
};

class SessionReplayScenario : public test::MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        s_SessionMs = kSessionStartMs;
        // The default store, as `tarn` opens it in the data folder (its own installation token and the
        // operator's seed), on a server clock that goes with the run's frames.
        eng::net::SqliteBackend::Options o;
        o.path = data().File("backend.db");
        o.installation = eng::net::LoadOrCreateInstallationId(data().Path());
        o.seed = [] { return BackendSchema::SeedRecords(); };
        o.clock = [] { return s_SessionMs.load(); };
        auto store = std::make_shared<eng::net::SqliteBackend>(BackendSchema::Schema(), o);
        eng::net::Net::Install(store);
        eng::DeviceClock::SetHeadlessStart(kSessionStartMs);
        // The clock moves at the end of each frame, once the store's thread has carried the frame's
        // calls: every call of a frame reads the time of the frame before.
        engine().AddHook(eng::Engine::Phase::EndOfFrame, [weak = std::weak_ptr(store)] {
            if (auto s = weak.lock()) s->Flush();
            s_SessionMs = kSessionStartMs + std::llround(eng::Time::realtimeAsDouble() * 1000.0);
        });
        // The tournament's fishing day lasts a game minute, so its clock runs out within the session;
        // the designer's rows are edited the same way in every run, before the first menu reads them.
        engine().AddHook(eng::Engine::Phase::Input, [this] {
            if (mShortened || !GameManager::Instance()) return;
            for (auto& row : gm()->m_TournamentConditionInfo.rows) {
                row.endTimeHour = row.startTimeHour + (row.startTimeMinute == 59 ? 1 : 0);
                row.endTimeMinute = (row.startTimeMinute + 1) % 60;
            }
            mShortened = true;
        });
        // Every frame is watched the same way in both runs.
        engine().AddHook(eng::Engine::Phase::EndOfFrame, [this] { Watch(); });
        mLog.emplace();
    }
    void TearDown() override {
        mScript.reset();
        mLog.reset();
        MenuFixture::TearDown();
    }

    void Watch() {
        const std::string scene = ActiveScene();
        if (mRun.scenes.empty() || mRun.scenes.back().second != scene)
            mRun.scenes.emplace_back(eng::Time::frameCount(), scene);
        if (eng::Time::frameCount() % 30 == 0) mRun.perSecond.push_back(test::WorldDigest());
    }

    // A tap on the shown control `name`, where a player's finger would land.
    void Press(const std::string& name) {
        const auto ways = test::WaysOn();
        const test::WayOn* way = test::FindWay(ways, name);
        ASSERT_NE(way, nullptr) << "no " << name << " among " << test::Names(ways) << " in " << ActiveScene();
        feed->Down(5, way->at.x, way->at.y);
        Step();
        feed->Up(5);
        Step(2);
    }
    bool Offers(const std::string& name) { return test::FindWay(test::WaysOn(), name) != nullptr; }
    // Runs until the control `name` is shown.
    bool Await(const std::string& name, float seconds) {
        return RunUntil([&] { return Offers(name); }, seconds);
    }
    // The main menu's once-a-day windows and notices, each closed by its OK or its No.
    void CloseTheMenusWindows() {
        for (int quiet = 0, round = 0; quiet < 30 && round < 600; ++round) {
            bool closed = false;
            for (const char* name : {"OKButton", "OkButton", "NoButton"})
                if (Offers(name)) {
                    ASSERT_NO_FATAL_FAILURE(Press(name));
                    closed = true;
                    break;
                }
            quiet = closed ? 0 : quiet + 1;
            Step();
        }
    }

    // The player: every step a tap (or a drag) through the real input, found on the screen as shown.
    void PlayTheSession() {
        eng::SceneManager::LoadSceneImmediate("Boot");
        ASSERT_TRUE(ArriveAt("Title", 4.0f));
        TapScreen();
        ASSERT_TRUE(test::PassFirstLaunchSetup(
            [this](eng::GameObject* go) { Tap(go); },
            [this](const std::function<bool()>& p, float s) { return RunUntil(p, s); }));
        // The lesson skipped: straight to the main menu.
        ASSERT_NO_FATAL_FAILURE(Press("SkipButton"));
        ASSERT_TRUE(ArriveAt("MainMenu", 10.0f));
        ASSERT_NO_FATAL_FAILURE(CloseTheMenusWindows());
        ASSERT_NO_FATAL_FAILURE(BuyInTheShop());
        ASSERT_NO_FATAL_FAILURE(FreeFishingWithACatch());
        ASSERT_NO_FATAL_FAILURE(TodaysTournament());
        Step(30);
    }

    void BuyInTheShop() {
        ASSERT_NO_FATAL_FAILURE(Press("ShopButton"));
        ASSERT_TRUE(ArriveAt("Shop", 10.0f));
        const int coins = gm()->PlayerMoney();
        // The item packs, the first row's buy and the dialog's.
        eng::GameObject* icons = Under(eng::GameObject::Find("ShopRoot"), "ShopMenuGUI");
        ASSERT_NE(icons, nullptr);
        ASSERT_NO_FATAL_FAILURE(
            Tap(icons->transform()->GetChild(1 + ShopGUIManager::ItemIndex)->gameObject()));
        ASSERT_NO_FATAL_FAILURE(Press("BuyButton"));
        eng::GameObject* dialog = eng::GameObject::Find("ItemPurchaseDialogGUI");
        ASSERT_TRUE(dialog && dialog->activeInHierarchy());
        ASSERT_NO_FATAL_FAILURE(Tap(Under(dialog, "Window/BuyButton")));
        mBought = coins - gm()->PlayerMoney();
        // The bought notice's OK, then home.
        ASSERT_NO_FATAL_FAILURE(Press("OKButton"));
        ASSERT_NO_FATAL_FAILURE(Press("BackButton"));
        ASSERT_TRUE(ArriveAt("MainMenu", 10.0f)) << ActiveScene();
        ASSERT_NO_FATAL_FAILURE(CloseTheMenusWindows());
    }

    // The first course, its conditions as they open, the setup screen's Go; then a player who reads
    // the water: stands up, keeps the lure the window offers, turns the aim with the stick toward the
    // nearest school within a cast, casts, works the lure with the action panel's second and third
    // buttons and switches the reel on, casts again when the lure came back with nothing, and in the
    // fight taps REEL while the fish is framed. Every touch goes through the real input.
    void FreeFishingWithACatch() {
        ASSERT_NO_FATAL_FAILURE(Press("FreeFishingButton"));
        ASSERT_TRUE(Await("CourseIcon0", 5.0f));
        ASSERT_NO_FATAL_FAILURE(Press("CourseIcon0"));
        ASSERT_NO_FATAL_FAILURE(Press("GoButton"));
        ASSERT_TRUE(Await("GoButton", 5.0f));
        ASSERT_NO_FATAL_FAILURE(Press("GoButton"));
        ASSERT_TRUE(ArriveAt("Game", 60.0f));
        ASSERT_TRUE(RunUntil([] { return StageFlow::Instance()->IsCompletePreparation(); }, 10.0f));
        RunFor(1.0f);
        test::TouchAngler angler;
        const double start = Now();
        const int hook = engine().AddHook(eng::Engine::Phase::Input, [&] { angler.Act(Now() - start); });
        const bool landed = RunUntil(test::CatchResultOpen, 400.0f);
        engine().RemoveHook(hook);
        angler.LetGo();
        Step();
        ASSERT_TRUE(landed) << "no fish was landed in " << angler.casts << " casts";
        mCaught = int(PlayerManager::Instance()->getFishList().size());
        // The result panel, the level-up windows, and NEXT.
        ASSERT_TRUE(RunUntil([&] { return Offers("NextButton") || Offers("LevelUpOkButton"); }, 5.0f))
            << test::Names(test::WaysOn());
        for (int i = 0; i < 10 && Offers("LevelUpOkButton"); ++i) {
            ASSERT_NO_FATAL_FAILURE(Press("LevelUpOkButton"));
            Step(10);
        }
        ASSERT_TRUE(Await("NextButton", 5.0f)) << test::Names(test::WaysOn());
        ASSERT_NO_FATAL_FAILURE(Press("NextButton"));
        // Home by the catch list: its button on the HUD, its QUIT and the question's Yes.
        RunFor(1.0f);
        ASSERT_TRUE(Await("FishLogButton", 5.0f)) << test::Names(test::WaysOn());
        ASSERT_NO_FATAL_FAILURE(Press("FishLogButton"));
        ASSERT_TRUE(Await("QuitButton", 5.0f)) << test::Names(test::WaysOn());
        ASSERT_NO_FATAL_FAILURE(Press("QuitButton"));
        ASSERT_TRUE(Await("YesButton", 5.0f)) << test::Names(test::WaysOn());
        ASSERT_NO_FATAL_FAILURE(Press("YesButton"));
        ASSERT_NO_FATAL_FAILURE(LeaveTheOuting());
    }

    // Whatever the outing's end shows on the way home: its OKs, until the main menu.
    void LeaveTheOuting() {
        ASSERT_TRUE(RunUntil(
            [&] {
                if (ActiveScene() == "MainMenu") return true;
                for (const char* name : {"StandingsOkButton", "OkButton", "OKButton"})
                    if (Offers(name)) {
                        Press(name);
                        break;
                    }
                return false;
            },
            60.0f))
            << test::Names(test::WaysOn());
        ASSERT_TRUE(ArriveAt("MainMenu", 15.0f));
        ASSERT_NO_FATAL_FAILURE(CloseTheMenusWindows());
    }

    // The lobby of today's tournament, go fishing and the setup's Go; the day's minute runs out, the
    // catch is weighed in and the end rank window leads home.
    void TodaysTournament() {
        // Back from an outing the menu opens on its conditions again: back out to the main menu.
        for (int i = 0; i < 3 && !Offers("TournamentButton") && Offers("BackButton"); ++i) {
            ASSERT_NO_FATAL_FAILURE(Press("BackButton"));
            Step(10);
        }
        ASSERT_NO_FATAL_FAILURE(Press("TournamentButton"));
        ASSERT_TRUE(Await("GoFishingButton", 30.0f)) << test::Names(test::WaysOn());
        ASSERT_NO_FATAL_FAILURE(Press("GoFishingButton"));
        ASSERT_TRUE(Await("GoButton", 5.0f));
        ASSERT_NO_FATAL_FAILURE(Press("GoButton"));
        ASSERT_TRUE(ArriveAt("Game", 60.0f));
        ASSERT_EQ(gm()->GameStatus(), GameManager::GameStatusNum::Tournament);
        TournamentEndNowRankGUI* window = TournamentEndNowRankGUI::Instance();
        ASSERT_TRUE(RunUntil([&] { return window && window->IsFilled(); }, 60.0f))
            << "the end rank window never filled";
        mWeighedIn = true;
        ASSERT_NO_FATAL_FAILURE(LeaveTheOuting());
    }

    void RunFor(float seconds) { Step(int(std::lround(seconds * 30.0f))); }

    // The end of a run: the final save on disk, and what it left.
    void Finish() {
        mRun.frames = eng::Time::frameCount();
        SaveDataLink::Save();
        ASSERT_TRUE(SaveDataLink::Store()->WaitForSave());
        mRun.records = test::PackedSaveRecords(*SaveDataLink::Store());
        EXPECT_EQ(test::PackedSaveRecordsOnDisk(), mRun.records) << "the files hold what the game held";
        for (const auto& l : mLog->Lines()) mRun.log.push_back(l.text);
        // The store's thread has carried every call by the time it is closed.
        eng::net::Net::Install(nullptr);
        std::string error;
        ASSERT_TRUE(test::DumpStoreFile(data().File("backend.db"), mRun.store, error)) << error;
    }

    // A fresh game on an empty data folder, as the first run had.
    void Restart() {
        TearDown();
        for (const auto& entry : std::filesystem::directory_iterator(data().Path()))
            std::filesystem::remove_all(entry.path());
        mRun = {};
        mShortened = false;
        SetUp();
    }

    static inline std::atomic<int64_t> s_SessionMs{0};
    SessionRun mRun;
    bool mShortened = false;
    std::optional<eng::LogCapture> mLog;
    std::optional<eng::InputScript> mScript;
    int mBought = 0, mCaught = 0;
    bool mWeighedIn = false;
};

TEST_F(SessionReplayScenario, ARecordedSessionAcrossScenesReplaysWithTheSameSavesAndStore) {
    eng::InputRecorder recorder({1, 1280, 720, 30, "Boot", kSessionStartMs});
    recorder.Start();
    ASSERT_NO_FATAL_FAILURE(PlayTheSession());
    recorder.Stop();
    ASSERT_NO_FATAL_FAILURE(Finish());
    mRun.recording = recorder.Text();
    const SessionRun first = mRun;
    EXPECT_GT(mBought, 0) << "the item pack cost nothing";
    EXPECT_EQ(mCaught, 1);
    EXPECT_TRUE(mWeighedIn);
    // The pre-outing demo stands before each outing.
    const std::vector<std::string> kWay = {"Boot", "Title",    "MainMenu", "Shop", "MainMenu", "Demo",
                                           "Game", "MainMenu", "Demo",     "Game", "MainMenu"};
    std::vector<std::string> way;
    for (const auto& [frame, scene] : first.scenes) way.push_back(scene);
    EXPECT_EQ(way, kWay);
    const std::string& recording = first.recording;

    // The recording alone, in a fresh game, as `tarn --script` plays it.
    Restart();
    std::string error;
    mScript = eng::InputScript::Parse(recording, error);
    ASSERT_TRUE(mScript) << error;
    ASSERT_EQ(mScript->Settings().startScene, "Boot");
    mScript->Attach(engine());
    eng::InputRecorder again({1, 1280, 720, 30, "Boot", kSessionStartMs});
    again.Start();
    eng::SceneManager::LoadSceneImmediate("Boot");
    ASSERT_TRUE(RunUntil([&] { return mScript->Finished(); }, float(first.frames) / 30.0f + 5.0f));
    // The recording ends at the first run's last frame; the first run stepped to it as well.
    while (eng::Time::frameCount() < first.frames) Step();
    again.Stop();
    mRun.recording = again.Text();
    ASSERT_NO_FATAL_FAILURE(Finish());
    const SessionRun& second = mRun;

    EXPECT_EQ(second.frames, first.frames);
    EXPECT_EQ(second.scenes, first.scenes) << "the scenes changed at other frames";
    EXPECT_EQ(second.recording, first.recording) << "the replay received the recorded input";
    ASSERT_EQ(second.perSecond.size(), first.perSecond.size());
    for (size_t s = 0; s < first.perSecond.size(); ++s)
        ASSERT_EQ(second.perSecond[s], first.perSecond[s]) << "the worlds part at second " << s + 1;
    // The store's object ids are its own random draws, as a server's are, and each record's owner is
    // the installation's random token (the "installation" file): those alone may differ, and the
    // saves and the log must name the paired record wherever the first run named one.
    std::map<std::string, std::string> idsOfSecond;
    const std::vector<std::string> differences =
        test::SessionStoreDifferences(first.store, second.store, idsOfSecond);
    EXPECT_TRUE(differences.empty()) << [&] {
        std::string text;
        for (const std::string& d : differences) text += d + "\n";
        return text;
    }();
    ASSERT_EQ(second.records.size(), first.records.size());
    for (size_t i = 0; i < first.records.size(); ++i)
        EXPECT_EQ(test::WithIdsOfA(second.records[i], idsOfSecond), first.records[i]) << "save record " << i;
    ASSERT_EQ(second.log.size(), first.log.size());
    for (size_t i = 0; i < first.log.size(); ++i)
        EXPECT_EQ(test::WithIdsOfA(second.log[i], idsOfSecond), first.log[i]) << "log line " << i;
}

}  // namespace
}  // namespace tarn
