// A new player's first hour, in one data folder with the embedded store on a scripted server clock:
// the launches from the boot scene, a tap on whatever a player sees at a spot (checked to be on the
// screen and the only button there), the records a step leaves on disk and in the store, and a
// clean relaunch of the game on the same folder and store file after each step.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/StorageWriter.h"
#include "engine/net/Backend.h"
#include "engine/net/Installation.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteCamera.h"
#include "game/core/save/SaveData.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/fish/SchoolChild.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/LandingGUI.h"
#include "game/language/LanguageManager.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MainMenuGUI.h"
#include "game/shop/CoinPresentGUI.h"
#include "game/shop/DailyBonusGUI.h"
#include "game/shop/ReleaseMemorialGUI.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/LandingSupport.h"
#include "tests/support/OutingReady.h"
#include "tests/support/SaveRecords.h"
#include "tests/support/TempDir.h"
#include "tests/support/TournamentLoopFixture.h"
#include "tests/support/WaysOn.h"

namespace tarn::test {

class FirstHourFixture : public TournamentLoopFixture, public ::testing::WithParamInterface<SystemLanguage> {
  protected:
    void SetUp() override {
        TournamentLoopFixture::SetUp();
        mLanguageBefore = LanguageManager::Instance().inLanguage;
        LanguageManager::Instance().SetLanguage(GetParam());
    }
    void TearDown() override {
        LanguageManager::Instance().SetLanguage(mLanguageBefore);
        TournamentLoopFixture::TearDown();
    }
    static bool Japanese() { return LanguageManager::Instance().IsJapanese(); }

    // The second device of a takeover: its own data folder for the launches after the switch.
    void Configure(eng::EngineConfig& config) override {
        if (onSecondDevice) config.dataFolder = secondFolder.Path();
    }
    const std::string& Folder() const { return onSecondDevice ? secondFolder.Path() : data().Path(); }

    // The store the game opens by default: "backend.db" in the (first) data folder, the
    // installation's id kept beside the launch's own save files, its clock the script's. The second
    // device of a takeover reaches the same store as another installation.
    void OpenStore() {
        InstallEmbeddedBackendOnClock(data().File("backend.db"),
                                      eng::net::LoadOrCreateInstallationId(Folder()), &s_HourMs);
    }
    static void ServerDay(int day, int minutes = 8 * 60) { s_HourMs = ServerTimeOfDay(day, minutes); }

    // From the boot scene through the title's touch to the main menu, the store answered between
    // frames; the once-a-day windows are left to the step.
    void Launch() {
        eng::SceneManager::LoadSceneImmediate("Boot");
        // A pending takeover skips the title.
        ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Title" || ActiveScene() == "MainMenu"; }, 5.0f));
        if (!gm()->NiftyCloudData().DataTakeoverFlag()) {
            ASSERT_TRUE(ArriveAt("Title", 3.0f));
            ASSERT_TRUE(Settle());
            TapScreen();
        }
        ASSERT_TRUE(ArriveAt("MainMenu", 10.0f)) << ActiveScene();
        ASSERT_TRUE(Settle());
    }
    // The game torn down cleanly and started again on the same data folder and store file.
    void LaunchAgain() {
        eng::StorageWriter::WaitAll();
        RestartAt(30);
        OpenStore();
        ASSERT_NO_FATAL_FAILURE(Launch());
    }

    // A tap on `go` where it shows: its middle on the screen, and its own button hit there.
    void TapShown(eng::GameObject* go) {
        ASSERT_TRUE(go && go->activeInHierarchy()) << (go ? go->name() : "(none)");
        const eng::Vector3 p = eng::SpriteCamera::Main()->WorldToScreenPoint(go->transform()->position());
        ASSERT_TRUE(p.x >= 0 && p.y >= 0 && p.x <= float(eng::Screen::width()) &&
                    p.y <= float(eng::Screen::height()))
            << go->name() << " is off the screen at " << p.x << ", " << p.y;
        const std::vector<std::string> under = ButtonsAt({p.x, p.y});
        // A window's filter holds the buttons behind it, so only its own button must be hit there.
        EXPECT_NE(std::find(under.begin(), under.end(), go->name()), under.end())
            << go->name() << " is not hit at its middle";
        Pressing(go);
        ASSERT_NO_FATAL_FAILURE(Tap(go));
    }
    // Called with the control about to be tapped, the screen as the player sees it.
    virtual void Pressing(eng::GameObject*) {}
    // The shown control whose object is `name`, tapped.
    void PressNamed(const char* name) {
        const auto ways = WaysOn();
        const WayOn* way = FindWay(ways, name);
        ASSERT_NE(way, nullptr) << "no " << name << " among " << Names(ways);
        ASSERT_NO_FATAL_FAILURE(TapShown(way->button->gameObject()));
    }
    // The control that reaches `method`, once it shows, tapped.
    void PressWhenShown(const std::string& method, float seconds = 3.0f) {
        eng::GameObject* target = nullptr;
        ASSERT_TRUE(RunUntil(
            [&] {
                for (const WayOn& w : WaysOn())
                    if (w.method == method) target = w.button->gameObject();
                return target != nullptr;
            },
            seconds))
            << "nothing leads to " << method << " among " << Names(WaysOn());
        ASSERT_NO_FATAL_FAILURE(TapShown(target));
    }
    // The once-a-day windows answered by their OK buttons as they come up, for `seconds`.
    void AnswerDailyWindowsByTaps(float seconds = 2.0f) {
        const double end = Now() + seconds;
        while (Now() < end) {
            Settle();
            const auto ways = WaysOn();
            const WayOn* ok = FindWay(ways, "OKButton");
            if (ok && DailyWindowUp()) {
                ASSERT_NO_FATAL_FAILURE(Tap(ok->button->gameObject()));
            } else {
                Step();
            }
        }
    }
    static bool DailyWindowUp() {
        GameGUIManager* manager = GameGUIManager::Instance();
        auto* bonus = eng::FindObjectOfType<DailyBonusGUI>();
        return (bonus && (bonus->m_ItemLog->activeSelf() || bonus->m_LogInBonus->activeSelf())) ||
               manager->mReleaseMemorialGUI->mParent->activeSelf() ||
               manager->mCoinPresentGUI->gameObject()->activeSelf();
    }

    // The save files as the next launch reads them.
    static Records OnDisk() {
        eng::StorageWriter::WaitAll();
        return Of(*Reread());
    }
    // The records of the store that match `query`.
    std::vector<eng::net::Record> InStore(const eng::net::Query& query) {
        std::vector<eng::net::Record> found;
        bool answered = false;
        eng::net::Net::Current().Find(query, [&](const eng::net::Answer& a) {
            answered = true;
            EXPECT_TRUE(a.ok());
            found = a.records;
        });
        EXPECT_TRUE(Settle());
        EXPECT_TRUE(answered);
        return found;
    }

    // A step's records checked where it leaves them, then after a relaunch on the same folder: the
    // files read back alike, the relaunched game holds what they hold and opens on the main menu.
    void CheckAndRelaunch(const char* step, const std::function<void(const Records&)>& check) {
        SCOPED_TRACE(step);
        const Records before = OnDisk();
        ASSERT_NO_FATAL_FAILURE(check(before));
        ASSERT_NO_FATAL_FAILURE(LaunchAgain());
        const Records after = OnDisk();
        {
            SCOPED_TRACE("after the relaunch");
            ASSERT_NO_FATAL_FAILURE(check(after));
        }
        EXPECT_TRUE(after.player == before.player) << "the player's record changed in the relaunch";
        EXPECT_TRUE(after.fish == before.fish);
        EXPECT_TRUE(after.mission == before.mission);
        EXPECT_TRUE(after.tournament == before.tournament);
        EXPECT_TRUE(after.event == before.event);
        EXPECT_TRUE(after.release == before.release);
        EXPECT_TRUE(gm()->PlayerData() == after.player) << "the game runs on what the files hold";
        EXPECT_EQ(ActiveScene(), "MainMenu");
        EXPECT_TRUE(GameGUIManager::Instance()->IsMainMenuShown());
    }

    // The main menu's button `name`.
    void TapMenu(const char* name) { ASSERT_NO_FATAL_FAILURE(TapShown(MenuButton(name))); }
    // Free fishing from the main menu: the course select's first course, its conditions' Go and the
    // setup screen's Go, to the outing ready for the player.
    void FreeFishingOuting() {
        ASSERT_NO_FATAL_FAILURE(TapMenu("FreeFishingButton"));
        GameGUIManager* manager = GameGUIManager::Instance();
        ASSERT_TRUE(RunUntil([&] { return manager->mStageSelectGUI->activeSelf(); }, 3.0f));
        ASSERT_NO_FATAL_FAILURE(TapShown(Under(manager->mStageSelectGUI.Get(), "CourseIcon0")));
        ASSERT_TRUE(manager->m_ConditionSelectGUI->activeSelf());
        ASSERT_NO_FATAL_FAILURE(TapShown(Under(manager->m_ConditionSelectGUI.Get(), "GoButton")));
        ASSERT_NO_FATAL_FAILURE(TapShown(Under(eng::GameObject::Find("SettingGUI"), "GoButton")));
        ASSERT_NO_FATAL_FAILURE(ReadyToFish());
    }
    // The outing loaded, prepared and faded in, its boat panel open.
    void ReadyToFish() {
        ASSERT_TRUE(Until([&] { return ActiveScene() == "Game" && !gm()->IsSceneChanging(); }, 60.0f))
            << ActiveScene();
        ASSERT_TRUE(ArriveAt("Game", 8.0f));
        ASSERT_TRUE(RunUntil(OutingReadyOnBoatPanel, 10.0f));
        Step(2);
    }
    // A fish landed as the landing sequence hands it to the result panel; the level-up windows and
    // the result answered by their buttons, back to the boat.
    void LandAndAnswer(FishType kind, SchoolChild::SizeType size, float grams, float centimetres) {
        LandAsTheLandingDoes(LandedFish(kind, size, grams, centimetres));
        ASSERT_TRUE(RunUntil([] { return Shown("NextButton") || Shown("LevelUpOkButton"); }, 4.0f))
            << Names(WaysOn());
        for (int i = 0; i < 10 && !Shown("NextButton"); ++i) {
            ASSERT_TRUE(RunUntil([] { return Shown("NextButton") || Shown("LevelUpOkButton"); }, 4.0f))
                << Names(WaysOn());
            if (Shown("LevelUpOkButton")) {
                ASSERT_NO_FATAL_FAILURE(Press("LevelUpOkButton"));
            }
            Step(10);
        }
        ASSERT_NO_FATAL_FAILURE(Press("NextButton"));
        Step(5);
    }
    // The pause menu's retire and its Yes, back to the menu scene.
    void Retire() {
        ASSERT_TRUE(RunUntil([] { return Shown("PauseMenuButton"); }, 4.0f)) << Names(WaysOn());
        ASSERT_NO_FATAL_FAILURE(PressNamed("PauseMenuButton"));
        ASSERT_NO_FATAL_FAILURE(PressNamed("RetireButton"));
        ASSERT_NO_FATAL_FAILURE(PressNamed("YesButton"));
        ASSERT_TRUE(ArriveAt("MainMenu", 15.0f)) << ActiveScene();
        ASSERT_TRUE(Settle());
    }

    static inline std::atomic<int64_t> s_HourMs{0};
    TempDir secondFolder;
    bool onSecondDevice = false;

  private:
    SystemLanguage mLanguageBefore = SystemLanguage::Japanese;
};

}  // namespace tarn::test
