// A tournament played from the main menu by taps, as a player plays it: the lobby of today's
// tournament, go fishing and the setup screen's Go, a catch landed through the landing panel, the
// time-up and the weigh-in's upload, the end rank window and its way back to the menu; and the next
// server day's reward notice, whose Yes opens the lobby of that day and pays the reward once. The
// store is the test's; the steps assert as they go.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/net/Backend.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/save/SaveData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/save/SaveData_TournamentData.h"
#include "game/fish/Fish.h"
#include "game/fish/FishManager.h"
#include "game/fish/SchoolChild.h"
#include "game/hud/FishLogGUI.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/LandingGUI.h"
#include "game/language/LanguageManager.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MainMenuGUI.h"
#include "game/menus/SettingGUI.h"
#include "game/modes/TournamentEndNowRankGUI.h"
#include "game/modes/tournaments/RewardWindowGUI.h"
#include "game/modes/tournaments/TournamentGUI.h"
#include "game/modes/tournaments/TournamentInformationWindowGUI.h"
#include "game/modes/tournaments/TournamentPastIndexGUI.h"
#include "game/modes/tournaments/TournamentReward.h"
#include "game/outing/StageFlow.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/MenuFixture.h"
#include "tests/support/OnceADayWindows.h"
#include "tests/support/WaysOn.h"

namespace tarn::test {

class TournamentLoopFixture : public MenuFixture {
  protected:
    // One cycle of ten tournament days in the entries' sort key.
    static constexpr int64_t kLoopCycle = 1000000000000;

    bool Settle() { return SettleBackendInFrames(engine()); }
    // Game seconds; generous, since a store over HTTP answers in real time on a busy machine.
    bool Until(const std::function<bool()>& done, float seconds = 30.0f) {
        return RunUntil(
            [&] {
                Settle();
                return done();
            },
            seconds);
    }
    static eng::GameObject* MenuButton(const char* name) {
        return Under(GameGUIManager::Instance()->mMainMenuGUI->gameObject(), name);
    }
    static TournamentGUI* Lobby() { return GameGUIManager::Instance()->m_TournamentGUI.Get(); }
    static std::string TextOf(const eng::Ref<eng::SpriteText>& label) {
        return label ? label->text() : "(none)";
    }
    static bool Shown(const char* name) { return FindWay(WaysOn(), name) != nullptr; }
    // A place as the end rank and reward windows write it: "2位", or "2nd" in English (the places a
    // test reaches are below 21).
    static std::string PlaceText(int place) {
        if (LanguageManager::Instance().IsJapanese()) return std::to_string(place) + "位";
        const char* suffix = place == 1 ? "st" : place == 2 ? "nd" : place == 3 ? "rd" : "th";
        return std::to_string(place) + suffix;
    }
    // Every fishing day of the calendar ends a minute after it starts, so the clock runs out soon.
    static void ShortDays() {
        for (auto& row : gm()->m_TournamentConditionInfo.rows) {
            row.endTimeHour = row.startTimeHour + (row.startTimeMinute == 59 ? 1 : 0);
            row.endTimeMinute = (row.startTimeMinute + 1) % 60;
        }
    }
    // The entries of tournament day `day` above `score` in its cycle, as the store holds them.
    int EntriesAbove(int day, int64_t score) {
        int count = 0;
        eng::net::Net::Current().Count(eng::net::Query("TournamentData" + std::to_string(day % 10))
                                           .WhereGreaterThan("sort", score)
                                           .WhereGreaterThanOrEqualTo("sort", int64_t(day / 10) * kLoopCycle),
                                       [&](const eng::net::Answer& a) { count = int(a.count); });
        EXPECT_TRUE(Settle());
        return count;
    }
    // Presses the shown control `name` where a player's finger would; exactly one button there.
    void Press(const char* name) {
        const auto ways = WaysOn();
        const WayOn* way = FindWay(ways, name);
        ASSERT_NE(way, nullptr) << "no " << name << " among " << Names(ways);
        EXPECT_EQ(ButtonsAt(way->at).size(), 1u) << name;
        feed->Down(9, way->at.x, way->at.y);
        Step();
        feed->Up(9);
        Step();
    }
    static std::unique_ptr<SaveData> Reread() {
        auto save = std::make_unique<SaveData>();
        save->Load();
        return save;
    }
    static int TrophiesOf(const SaveData& save, int tournament) {
        const auto& t = *save.tournamentData;
        return t.getGoldTrophyNum(tournament) + t.getSilverTrophyNum(tournament) +
               t.getBronzeTrophyNum(tournament);
    }

    // The main menu's tournament button: today's lobby, once its top three are in.
    void OpenTodaysLobby() {
        ASSERT_NO_FATAL_FAILURE(Tap(MenuButton("TournamentButton")));
        ASSERT_TRUE(Until([] { return Lobby()->IsOpen() && !Lobby()->IsTopRankerLoading(); }));
    }
    // Go fishing, the setup screen's Go, and the outing up once the replay rivals are in.
    void GoFishing() {
        ASSERT_NO_FATAL_FAILURE(Tap(Under(Lobby()->mLobby.Get(), "GoFishingButton")));
        SettingGUI* setting = eng::FindObjectOfType<SettingGUI>();
        ASSERT_NE(setting, nullptr);
        ASSERT_TRUE(setting->gameObject()->activeSelf());
        ASSERT_NO_FATAL_FAILURE(Tap(Under(setting->gameObject(), "GoButton")));
        ASSERT_TRUE(Until([&] { return ActiveScene() == "Game" && !gm()->IsSceneChanging(); }, 30.0f));
        ASSERT_TRUE(Until([] { return StageFlow::Instance()->IsCompletePreparation(); }));
        Step(5);
    }
    // A fish of the tournament's kind (a largemouth when any counts), 2000 g and 60 cm, above every
    // keeper size, landed as the landing sequence lands it; the level-up windows answered.
    void LandACatch() {
        const auto row = gm()->GetTournamentData();
        const FishType kind = row.target == FishType::Any ? FishType::LargeMouthBass : row.target;
        eng::GameObject* fishGo = eng::GameObject::Create("LandedFish");
        fishGo->SetActive(false);
        Fish* fish = fishGo->AddComponent<Fish>();
        fish->m_FishType = kind;
        fish->SizeType(SchoolChild::SizeType::Middle);
        fish->Weight(2000.0f);
        fish->CentimeterSize(60.0f);
        StageFlow::Instance()->IsTimeTimer(false);
        FishManager::Instance()->FightFish(fishGo);
        LandingGUI* landing = eng::FindObjectOfType<LandingGUI>();
        ASSERT_NE(landing, nullptr);
        landing->SettingText(fish);
        InGameGUIManager::Instance()->ChangeLandingGUI();
        ASSERT_TRUE(RunUntil([] { return Shown("NextButton") || Shown("LevelUpOkButton"); }, 3.0f))
            << Names(WaysOn());
        for (int i = 0; i < 10 && Shown("LevelUpOkButton"); ++i) {
            ASSERT_NO_FATAL_FAILURE(Press("LevelUpOkButton"));
            Step(10);
        }
        ASSERT_TRUE(RunUntil([] { return Shown("NextButton"); }, 3.0f)) << Names(WaysOn());
        ASSERT_NO_FATAL_FAILURE(Press("NextButton"));
    }
    // The time-up and the upload fill the end rank window; its place is one below the entries the
    // store holds above the saved score. Answers that place in `place`.
    void WeighIn(int day, int& place) {
        TournamentEndNowRankGUI* window = TournamentEndNowRankGUI::Instance();
        ASSERT_TRUE(Until([&] { return window->IsFilled(); }, 40.0f)) << "the end rank window never filled";
        ASSERT_TRUE(window->mParent->activeSelf());
        const int64_t saved = gm()->getTournamentRankingScore(day);
        EXPECT_EQ(saved / kLoopCycle, day / 10) << "the outing's score is kept for its cycle";
        place = EntriesAbove(day, saved) + 1;
        EXPECT_EQ(TextOf(window->mRank), PlaceText(place));
    }
    // The end rank window's OK, then the catch list's, to the main menu.
    void BackToTheMenu() {
        ASSERT_NO_FATAL_FAILURE(Press("StandingsOkButton"));
        EXPECT_FALSE(TournamentEndNowRankGUI::Instance()->IsOpen());
        FishLogGUI* log = eng::FindObjectOfType<FishLogGUI>();
        ASSERT_NE(log, nullptr);
        ASSERT_TRUE(Until([&] { return log->m_OkButton && log->m_OkButton->activeInHierarchy(); }));
        ASSERT_NO_FATAL_FAILURE(Press("OkButton"));
        ASSERT_TRUE(ArriveAt("MainMenu", 15.0f));
    }

    // A new launch through the title to the main menu, the store opened by `openStore`.
    void Relaunch(const std::function<void()>& openStore) {
        RestartAt(30);
        openStore();
        ASSERT_NO_FATAL_FAILURE(ReachMainMenu());
    }
    // Answers the daily windows for a while; true when the tournament notice came up meanwhile.
    bool NoticeComes(float seconds = 5.0f) {
        TournamentInformationWindowGUI* notice =
            GameGUIManager::Instance()->mTournamentInformationWindowGUI.Get();
        return RunUntil(
            [&] {
                AnswerOnceADayWindow();
                Settle();
                return notice->IsOpen();
            },
            seconds);
    }
    // On the server day after `day`: the notice's Yes opens the lobby of `day`, whose reward window
    // shows `place` and pays its band's coins and trophy once, saved before it shows.
    void NoticePaysInThePastLobby(int day, int place) {
        ASSERT_TRUE(NoticeComes()) << "no reward notice the day after";
        const int tournament = day % 10;
        const int coins = gm()->PlayerMoney();
        const int trophies = TrophiesOf(*Reread(), tournament);
        ASSERT_NO_FATAL_FAILURE(Tap(
            Under(GameGUIManager::Instance()->mTournamentInformationWindowGUI->mParent.Get(), "YesButton")));
        RewardWindowGUI* window =
            Under(eng::GameObject::Find("MainMenuRoot"), "RewardWindowGUI")->GetComponent<RewardWindowGUI>();
        ASSERT_TRUE(Until([&] { return window->IsOpen(); }));
        EXPECT_TRUE(Lobby()->IsOpen());
        EXPECT_EQ(Lobby()->LobbyDay(), day);
        const TournamentReward::Band band = TournamentReward::BandOf(place);
        EXPECT_EQ(TextOf(window->mRank), PlaceText(place));
        EXPECT_EQ(TextOf(window->mReward), "×" + std::to_string(band.coins));
        EXPECT_EQ(gm()->PlayerMoney(), coins + band.coins);
        const auto saved = Reread();
        EXPECT_EQ(saved->playerData->Money(), coins + band.coins);
        EXPECT_FALSE(saved->playerData->getTournamentParticipationFlag(tournament));
        EXPECT_EQ(TrophiesOf(*saved, tournament), trophies + 1);
        ASSERT_NO_FATAL_FAILURE(Tap(window->mOkButton.Get()));
        EXPECT_FALSE(window->IsOpen());
    }
    // A relaunch on the same server day: no notice, and the past index's slot of yesterday pays nothing.
    void ARelaunchPaysNothing(int day, const std::function<void()>& openStore) {
        ASSERT_NO_FATAL_FAILURE(Relaunch(openStore));
        EXPECT_FALSE(NoticeComes(1.0f)) << "the reward was paid already";
        // Last week's event notice, held back while the tournament's was up, may come now.
        const std::vector<WayOn> ways = WaysOn();
        if (const WayOn* no = FindWay(ways, "NoButton")) {
            ASSERT_NO_FATAL_FAILURE(Tap(no->button->gameObject()));
            Step(10);
        }
        const int coins = gm()->PlayerMoney();
        const int trophies = TrophiesOf(*Reread(), day % 10);
        ASSERT_NO_FATAL_FAILURE(Tap(MenuButton("PastTournamentButton")));
        ASSERT_TRUE(GameGUIManager::Instance()->mTournamentPastIndexGUI->IsOpen()) << Names(WaysOn());
        ASSERT_NO_FATAL_FAILURE(Tap(
            Under(GameGUIManager::Instance()->mTournamentPastIndexGUI->mParent.Get(), "TournamentIcon0")));
        Settle();
        Step(5);
        EXPECT_EQ(Lobby()->LobbyDay(), day);
        EXPECT_EQ(gm()->PlayerMoney(), coins);
        EXPECT_EQ(TrophiesOf(*Reread(), day % 10), trophies);
    }
};

}  // namespace tarn::test
