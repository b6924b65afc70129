// Every menu screen and window of the game drawn in a window at 1280 x 720, each reached the way the
// window tests reach it: the main menu settled against an in-memory store on a fixed server day, the
// first visit's windows answered, then the screen opened through its own class. Milliseconds per
// frame (logic and drawing) and cpuAllMs, the CPU of every thread per frame, which is what to compare
// between builds on a busy machine (with LP_NUM_THREADS=1).
// Run it under a display: xvfb-run -a -s "-screen 0 1280x720x24" build/bench/draw_screens
// TARN_BENCH_LANG=en draws the English screens (default Japanese); --benchmark_filter=Shop picks some.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/window/BoardRows.h"
#include "bench/window/FrameBench.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/host/Host.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/language/LanguageManager.h"
#include "game/menus/ConditionSelectGUI.h"
#include "game/menus/DataTakeoverGUI.h"
#include "game/menus/EventGUI.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MainMenuGUI.h"
#include "game/menus/MissionGUI.h"
#include "game/menus/ProfileGUI.h"
#include "game/menus/StageSelectIcon.h"
#include "game/modes/tournaments/TournamentGUI.h"
#include "game/modes/tournaments/TournamentInformationWindowGUI.h"
#include "game/online/NCMBEventManager.h"
#include "game/online/NetworkErrorDialog.h"
#include "game/rankings/ExpRankingGUI.h"
#include "game/rankings/LeaderBoardIndexGUI.h"
#include "game/rankings/MonsterRankingGUI.h"
#include "game/rankings/TournamentRankingMaxLengthGUI.h"
#include "game/rankings/TrophyRankingGUI.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/MenuScenes_Channel.h"
#include "game/shop/DailyBonusGUI.h"
#include "game/shop/DressPurchaseDialogGUI.h"
#include "game/shop/DressPurchaseGUI.h"
#include "game/shop/ItemPurchaseDialogGUI.h"
#include "game/shop/ItemPurchaseGUI.h"
#include "game/shop/LureStrengtheningDialogGUI.h"
#include "game/shop/LureStrengtheningGUI.h"
#include "game/shop/ShopGUIManager.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/OnceADayWindows.h"

namespace {

// At the 1/30 s that Step passes to the engine, 30 frames make one second of engine time, run
// after a screen is opened and before anything is measured.
constexpr int kScreenWarmFrames = 30;  // the screen's own opening moves
// Goes to the in-memory store as its server time, so what the screens show does not depend on the
// day the bench is run.
constexpr int kServerDay = 38;         // an event week with a tournament on

// The steps a screen is reached by, on the engine being measured.
class ScreenSteps {
  public:
    explicit ScreenSteps(eng::Engine& engine) : m_Engine(engine) {}
    // Each frame advances the engine by a fixed 1/30 s and not by real time, so Step(60) is two
    // seconds of engine time however slowly the machine draws. A count of 0 steps nothing.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) m_Engine.Step(1.0f / 30);
    }
    // The backend is settled before the frames run, so that those frames can act on its answers.
    // Swapping the two would leave the screen without a frame after them.
    void Settle(int frames = 3) {
        tarn::test::SettleBackend();
        Step(frames);
    }
    static void AnswerNetworkWindow() {
        // Does nothing when there is no manager or no error window is up, so a caller need not
        // know whether one appeared.
        tarn::NCMBEventManager* backend = tarn::NCMBEventManager::Instance();
        if (backend && backend->ErrorLogCheckActive()) backend->ErrorWindow()->closeDialog();
    }
    // The windows come one after another, so each answer is followed by a frame in which the next
    // can open. The count is fixed: ten frames pass even when no window is up, which keeps the
    // frame count equal from run to run.
    void AnswerDailyWindows() {
        for (int i = 0; i < 10; ++i) {
            tarn::test::AnswerOnceADayWindow();
            Step();
        }
    }
    // The main menu on the server day, its store answered; the daily windows left up when asked.
    void MainMenu(bool answerDaily = true) {
        // Frames run here: 10 + 30 + 5 = 45, and ten more when the daily windows are answered, 55
        // in all. The server time is asked for once the scene has settled and gets its own
        // settling, and a network window is closed before the daily ones are answered.
        eng::SceneManager::LoadSceneImmediate("MainMenu");
        Step(10);
        Settle(30);
        tarn::NCMBEventManager::Instance()->GetNiftyTime();
        Settle(5);
        AnswerNetworkWindow();
        if (answerDaily) AnswerDailyWindows();
        tarn::GameManager* gm = tarn::GameManager::Instance();
        // A fixed name and level for the screens that show them. They are set after the last frame
        // of this method, so nothing that ran while settling can overwrite them.
        gm->PlayerName("Angler");
        gm->PlayerData().LV(23);
    }
    static tarn::GameGUIManager* Manager() { return tarn::GameGUIManager::Instance(); }
    // Needs MainMenu() to have run, since it goes through the menu's manager. The main menu is
    // hidden before the index is shown, and the caller opens a board on the returned component
    // with no frame in between.
    static tarn::LeaderBoardIndexGUI* BoardIndex() {
        eng::GameObject* index = Manager()->m_LeaderBoardIndexGUI.Get();
        Manager()->ShowMainMenu(false);
        index->SetActive(true);
        return index->GetComponent<tarn::LeaderBoardIndexGUI>();
    }
    static tarn::ShopGUIManager* Shop() { return tarn::ShopGUIManager::Instance(); }
    // Goes straight to the shop scene without MainMenu(), so the name and level set there do not
    // apply. The status is set before the load, so that code run by the loading scene already sees
    // Shop. After two seconds of frames a network window is closed, then the category is opened
    // and given one more second.
    void EnterShop(int category) {
        tarn::GameManager::Instance()->GameStatus(tarn::GameManager::GameStatusNum::Shop);
        eng::SceneManager::LoadSceneImmediate("Shop");
        Step(60);
        AnswerNetworkWindow();
        Shop()->OpenShopCategory(category);
        Step(30);
    }

  private:
    // Not owned; the engine belongs to the measuring code and must outlive this object, which
    // lives only during the setup call.
    eng::Engine& m_Engine;
};

// The name becomes the part after "BM_Screen/" that --benchmark_filter matches. The function
// starts with the scenes registered and the store installed, and must leave its screen open.
struct ScreenCase {
    const char* name;
    std::function<void(ScreenSteps&)> open;
};

const std::vector<ScreenCase>& ScreenCases() {
    using S = ScreenSteps;
    // Built on the first call and kept for the whole run. The registered benchmarks hold
    // references to these elements, so the table must stay static and unchanged.
    static const std::vector<ScreenCase> cases = {
        {"Title",
         [](S& s) {
             // The title needs no main menu. Its 60 frames and the 30 that RunScreen adds come to
             // 90, three seconds.
             eng::SceneManager::LoadSceneImmediate("Title");
             s.Step(60);
         }},
        {"MainMenu", [](S& s) { s.MainMenu(); }},
        {"DailyBonus", [](S& s) { s.MainMenu(false); }},
        {"DailyBonusCalendar",
         [](S& s) {
             s.MainMenu(false);
             // The press is made only when the bonus screen exists and its item log is showing;
             // otherwise the case draws what MainMenu(false) left up.
             if (auto* bonus = eng::FindObjectOfType<tarn::DailyBonusGUI>())
                 if (bonus->m_ItemLog->activeSelf()) bonus->OKPush1();
         }},
        {"CourseSelect",
         [](S& s) {
             s.MainMenu();
             S::Manager()->TouchFreeFishing();
         }},
        {"Conditions",
         [](S& s) {
             s.MainMenu();
             S::Manager()->TouchFreeFishing();
             // A second for the course selection to open before an icon on it is pressed. The icon
             // is found by its child name, so renaming CourseIcon1 breaks this case and
             // MissionDetail.
             s.Step(30);
             S::Manager()
                 ->mStageSelectGUI->transform()
                 ->Find("CourseIcon1")
                 ->gameObject()
                 ->GetComponent<tarn::StageSelectIcon>()
                 ->PressedStageSelectIcon();
         }},
        {"MissionCourses",
         [](S& s) {
             s.MainMenu();
             S::Manager()->TouchMission();
         }},
        {"MissionDetail",
         [](S& s) {
             s.MainMenu();
             S::Manager()->TouchMission();
             s.Step(63);  // as the window test waits before its press
             S::Manager()
                 ->m_MissionStageSelectGUI->transform()
                 ->Find("CourseIcon1")
                 ->gameObject()
                 ->GetComponent<tarn::StageSelectIcon>()
                 ->PressedStageSelectIcon();
         }},
        {"TournamentLobby",
         [](S& s) {
             s.MainMenu();
             S::Manager()->m_TournamentGUI->openTournamentGUI(false);
             s.Settle();
         }},
        {"TournamentRewards",
         [](S& s) {
             s.MainMenu();
             S::Manager()->m_TournamentGUI->openTournamentGUI(false);
             // The lobby is settled first, so that the rewards window opens over a lobby whose
             // requests have been answered.
             s.Settle();
             S::Manager()->m_TournamentGUI->openRewardConfirmationGUI();
         }},
        {"TournamentPast",
         [](S& s) {
             s.MainMenu();
             S::Manager()->TouchPastTournament();
             s.Settle();
         }},
        {"TournamentNotice",
         [](S& s) {
             s.MainMenu();
             S::Manager()->mTournamentInformationWindowGUI->OpenWindow();
         }},
        {"BoardIndex",
         [](S& s) {
             s.MainMenu();
             S::BoardIndex();
         }},
        {"BoardTournament25",
         [](S& s) {
             s.MainMenu();
             tarn::LeaderBoardIndexGUI* index = S::BoardIndex();
             // The rows must be in place before the board is opened for 25 entries on the next
             // line.
             tarn::bench::FillTournamentBoard25();
             index->mTournamentBoards.maxLength->OpenTournamentRankingMaxLength(
                 tarn::LeaderBoardGUI::OpenType::PauseState, 25);
         }},
        {"BoardTrophy",
         [](S& s) {
             s.MainMenu();
             S::BoardIndex()->mTrophyRanking->OpenTrophyRanking(tarn::LeaderBoardGUI::OpenType::PauseState);
         }},
        {"BoardMonster",
         [](S& s) {
             s.MainMenu();
             S::BoardIndex()->mLMBMonsterRanking->OpenLMBMonsterRanking(
                 tarn::LeaderBoardGUI::OpenType::PauseState);
         }},
        {"BoardExp",
         [](S& s) {
             s.MainMenu();
             S::BoardIndex()->mExpRanking->OpenExpRanking();
         }},
        {"Profile",
         [](S& s) {
             s.MainMenu();
             S::Manager()->mMainMenuGUI->openProfileGUI();
         }},
        {"Options",
         [](S& s) {
             s.MainMenu();
             S::Manager()->mMainMenuGUI->openOptionGUI();
         }},
        {"Takeover",
         [](S& s) {
             s.MainMenu();
             S::Manager()->mDataTakeoverBase->SetActive(true);
         }},
        {"TakeoverIssue",
         [](S& s) {
             s.MainMenu();
             S::Manager()->mDataTakeoverBase->SetActive(true);
             // Gives the object just activated one frame before its component is asked for the
             // issue page.
             s.Step();
             S::Manager()->mDataTakeoverBase->GetComponent<tarn::DataTakeoverGUI>()->OpenDataTakeoverSave();
         }},
        {"Event",
         [](S& s) {
             s.MainMenu();
             S::Manager()->mMainMenuGUI->m_EventGUI->openEventGUI();
             s.Settle(5);
         }},
        {"EventBingo",
         [](S& s) {
             s.MainMenu();
             tarn::EventGUI* screen = S::Manager()->mMainMenuGUI->m_EventGUI.Get();
             screen->openEventGUI();
             s.Settle(5);
             screen->OpenBingoGUI();
         }},
        {"EventRewards",
         [](S& s) {
             s.MainMenu();
             tarn::EventGUI* screen = S::Manager()->mMainMenuGUI->m_EventGUI.Get();
             screen->openEventGUI();
             s.Settle(5);
             screen->OpenEventRewardConfirmation();
         }},
        {"Channel",
         [](S& s) {
             // The host is set before the Channel scene is loaded, so that the scene finds it from
             // its first frame.
             eng::Host::SetChannel(tarn::MakeDesktopHost());
             s.MainMenu();
             eng::SceneManager::LoadSceneImmediate("Channel");
             s.Step(20);
             s.Settle(10);
         }},
        {"ShopItems", [](S& s) { s.EnterShop(tarn::ShopGUIManager::ItemIndex); }},
        {"ShopItemDialog",
         [](S& s) {
             s.EnterShop(tarn::ShopGUIManager::ItemIndex);
             S::Shop()
                 ->m_ShopCategory[tarn::ShopGUIManager::ItemIndex]
                 ->GetComponent<tarn::ItemPurchaseGUI>()
                 ->m_ItemPurchaseDialog->OpenItemPurchaseDialog(0);
         }},
        {"ShopBoats", [](S& s) { s.EnterShop(tarn::ShopGUIManager::BoatIndex); }},
        {"ShopBoatDialog",
         [](S& s) {
             s.EnterShop(tarn::ShopGUIManager::BoatIndex);
             // The boat category is served by the DressPurchaseGUI component too, so the component
             // type here does not follow the category's name.
             S::Shop()
                 ->m_ShopCategory[tarn::ShopGUIManager::BoatIndex]
                 ->GetComponent<tarn::DressPurchaseGUI>()
                 ->m_Dialog->OpenDialog(5);
         }},
        {"ShopLures", [](S& s) { s.EnterShop(tarn::ShopGUIManager::LureIndex); }},
        {"ShopLureDialog",
         [](S& s) {
             s.EnterShop(tarn::ShopGUIManager::LureIndex);
             S::Shop()
                 ->m_ShopCategory[tarn::ShopGUIManager::LureIndex]
                 ->GetComponent<tarn::LureStrengtheningGUI>()
                 ->m_Dialog->OpenLureStrengtheningDialogGUI(0);
         }},
        {"ShopFaces", [](S& s) { s.EnterShop(tarn::ShopGUIManager::FaceIndex); }},
        {"ShopClothes", [](S& s) { s.EnterShop(tarn::ShopGUIManager::ClothesIndex); }},
    };
    return cases;
}

void RunScreen(benchmark::State& state, const ScreenCase& screen) {
    tarn::Utility::SetClock([] { return 36000000; });  // 10:00
    // Only the exact value "en" selects English; an unset variable, "EN" or anything else gives
    // Japanese.
    const char* lang = std::getenv("TARN_BENCH_LANG");
    const bool english = lang && std::string(lang) == "en";
    tarn::bench::MeasureFrames(
        state, true,
        [&](eng::Engine& engine) {
            // The language is chosen before a scene is loaded, so that text set up during loading
            // is already in it.
            tarn::LanguageManager::Instance().SetLanguage(english ? tarn::SystemLanguage::English
                                                                  : tarn::SystemLanguage::Japanese);
            tarn::RegisterGameScenes();
            // Installed before the screen is opened, so that the first request already meets this
            // store. The time of day is given in minutes: 10 * 60 + 25 = 625, or 10:25.
            auto store = tarn::test::InstallMemoryBackend();
            store->SetServerTime({tarn::test::ServerTimeOfDay(kServerDay, 10 * 60 + 25)});
            ScreenSteps steps(engine);
            screen.open(steps);
            steps.Step(kScreenWarmFrames);
            // Closes a network window that came up during the warm frames; the single warm frame
            // passed to MeasureFrames follows.
            ScreenSteps::AnswerNetworkWindow();
        },
        1);
    tarn::Utility::SetClock(nullptr);
}

// One benchmark per screen, in the table's order. With TARN_BENCH_SHOT each runs ten frames, so
// that the pictures of two builds show the same moment.
const bool kScreensRegistered = [] {
    // Only the variable's presence counts, so an empty value also selects the ten-frame runs.
    const bool shot = std::getenv("TARN_BENCH_SHOT") != nullptr;
    for (const ScreenCase& screen : ScreenCases()) {
        // Capturing the loop's reference is sound because it names an element of the static table;
        // looping over copies would leave it dangling when the benchmark runs later.
        auto* bench =
            benchmark::RegisterBenchmark((std::string("BM_Screen/") + screen.name).c_str(),
                                         [&screen](benchmark::State& state) { RunScreen(state, screen); })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        // A benchmark takes either a fixed iteration count or a minimum time; the library does not
        // accept both.
        if (shot)
            bench->Iterations(10);
        else
            bench->MinTime(0.3);
    }
    // The value only gives the constant an initializer, which makes the registration run before
    // main.
    return true;
}();

}  // namespace
