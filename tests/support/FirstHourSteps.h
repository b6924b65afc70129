// The steps of a new player's first hour, one method each, for every run that plays it: in one data
// folder, by taps from the boot scene, on the embedded store with the server clock scripted: the
// title, the first-launch setup with a typed name, the whole lesson, the daily bonus, free fishing
// with catches and their level-up, the shop (a face, a lure bought and strengthened, an item pack),
// an outing using the item, a mission cleared and another failed at its time-up, a tournament to its end
// rank, the next server day's reward, every leaderboard with the player on it, an event week and its
// reward a week later, the options' volumes and home course, and a takeover to a second data folder.
// After each step the records it wrote are read back from the files and the store, and again after a
// clean relaunch on the same folder and store file, which opens on the main menu.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/net/Query.h"
#include "engine/sprite/SpriteText.h"
#include "game/angler/PlayerManager.h"
#include "game/core/Utility.h"
#include "game/core/save/SaveData_EventData.h"
#include "game/core/save/SaveData_FishData.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/save/SaveData_SystemData.h"
#include "game/core/tables/ItemInfoTbl.h"
#include "game/core/tables/ShopInfoTbl.h"
#include "game/fish/FishManager.h"
#include "game/hud/FishLogGUI.h"
#include "game/menus/DataTakeoverGUI.h"
#include "game/menus/EventGUI.h"
#include "game/menus/EventInformationGUI.h"
#include "game/menus/EventRewardWindowGUI.h"
#include "game/menus/FirstStartShopGUIManager.h"
#include "game/menus/MissionGUI.h"
#include "game/menus/NameEditGUI.h"
#include "game/menus/OldEventGUI.h"
#include "game/menus/OptionGUI.h"
#include "game/menus/OptionSlider.h"
#include "game/menus/RotationGUI.h"
#include "game/modes/MissionClearAnime.h"
#include "game/online/EventInfoTable.h"
#include "game/online/EventRules.h"
#include "game/outing/StageFlow.h"
#include "game/rankings/BigFishRankingGUI.h"
#include "game/rankings/BigFishRankingListGUI.h"
#include "game/rankings/EventRankingGUI.h"
#include "game/rankings/ExpRankingGUI.h"
#include "game/rankings/LeaderBoardIndexGUI.h"
#include "game/rankings/MissionRankingGUI.h"
#include "game/rankings/MonsterRankingGUI.h"
#include "game/rankings/TournamentRankingGUI.h"
#include "game/rankings/TrophyRankingGUI.h"
#include "game/shop/AppealBoosterGUI.h"
#include "game/shop/DressPurchaseDialogGUI.h"
#include "game/shop/DressPurchaseGUI.h"
#include "game/shop/ItemManager.h"
#include "game/shop/ItemWindowGUI.h"
#include "game/shop/LureStrengtheningDialogGUI.h"
#include "game/shop/LureStrengtheningGUI.h"
#include "game/shop/ShopGUIManager.h"
#include "game/shop/ShopPurchase.h"
#include "game/sound/SoundManager.h"
#include "tests/support/FirstHourFixture.h"
#include "tests/support/FirstLaunchSteps.h"
#include "tests/support/LessonTaps.h"
#include "tests/support/TakeoverRecords.h"
#include "tests/support/TouchAngler.h"

namespace tarn {

using HourSize = SchoolChild::SizeType;

// Day 111 holds tournament 1 of cycle 11; day 112 starts week 16.
inline constexpr int kHourFirstDay = 111;
inline constexpr const char* kHourName = "Minnow57";
// What the shop sells the new player: a face of 500 coins, a lure not owned yet (bought, then
// strengthened) and the appeal-up pack.
inline constexpr int kHourFace = 4;
inline constexpr int kHourLure = 1;
inline constexpr int kHourItem = 0;
// The reading the water's clock starts from in free fishing: a school in reach bites the worked lure.
inline constexpr int kHourWaterClock = 30026379;

class FirstHourScenario : public test::FirstHourFixture {
  protected:
    // The whole hour from a fresh data folder, step by step.
    void WholeHour();
    // The name a record holds (its reader fills in the default name of an empty one).
    static std::string NameOf(SaveData::PlayerData player) { return player.Name(); }
    static eng::Vector2 ScreenOf(eng::GameObject* go) {
        const eng::Vector3 p = eng::SpriteCamera::Main()->WorldToScreenPoint(go->transform()->position());
        return {p.x, p.y};
    }
    void TapAt(const eng::Vector2& p) {
        feed->Down(5, p.x, p.y);
        Step();
        feed->Up(5);
        Step();
    }

    void TitleAndSetup();
    void Lesson();
    void DailyBonus();
    void FreeFishingCatch();
    void Shop();
    void ItemOuting();
    void MissionClearedAndFailed();
    void Tournament();
    void NextDaysReward();
    // The mission course select's Circle Lake, its detail panel's Go and the setup screen's Go, to
    // the outing after its start banner.
    void StartMission();
    // The catch list's OK after an outing's end, back to the mission's detail panel.
    void CatchListToMenu();
    void Leaderboards();
    void EventWeek();
    void Options();
    void Takeover();
    static std::string TextIn(eng::GameObject* parent, const char* path) {
        eng::GameObject* go = Under(parent, path);
        auto* text = go ? go->GetComponent<eng::SpriteText>() : nullptr;
        return text ? text->text() : "(none)";
    }
    static MainMenuGUI* Menu() { return GameGUIManager::Instance()->mMainMenuGUI.Get(); }

    int mStartMoney = 0;
    int mPlace = 0;  // the tournament's end rank
};

inline void FirstHourScenario::TitleAndSetup() {
    eng::SceneManager::LoadSceneImmediate("Boot");
    ASSERT_TRUE(ArriveAt("Title", 3.0f));
    ASSERT_TRUE(Settle());
    ASSERT_FALSE(gm()->PlayerData().FirstStart()) << "a fresh data folder";
    mStartMoney = gm()->PlayerData().Money();

    // The title's touch opens the setup; its first text, then the face and clothes as they come.
    TapScreen();
    FirstStartShopGUIManager* setup = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            setup = FirstStartShopGUIManager::Find();
            return setup && setup->m_FastText->activeInHierarchy() &&
                   setup->m_CameraMovePhase == FirstStartShopGUIManager::CameraMovePhase::End;
        },
        5.0f));
    TapScreen();
    ASSERT_NO_FATAL_FAILURE(TapShown(eng::GameObject::Find("SetupOKButton")));
    NameEditGUI* walk = eng::FindObjectOfType<NameEditGUI>();
    ASSERT_NE(walk, nullptr);
    ASSERT_TRUE(RunUntil([&] { return walk->m_CameraMovePhase == NameEditGUI::CameraMovePhase::End; }, 3.0f));
    TapScreen();
    Step();
    TapScreen();
    Step();
    // The name typed on the keyboard into the name field.
    ASSERT_NE(eng::GameObject::Find("NameEditWindow"), nullptr);
    ASSERT_NO_FATAL_FAILURE(TapShown(eng::GameObject::Find("NameField")));
    feed->Type(kHourName);
    feed->Key(eng::KeyCode::Return);
    Step(3);
    EXPECT_EQ(gm()->PlayerData().Name(), kHourName);
    ASSERT_NO_FATAL_FAILURE(TapShown(eng::GameObject::Find("NameOKButton")));
    TapScreen();
    Step();
    ASSERT_NE(eng::GameObject::Find("TitleTutorialGUI"), nullptr) << "the tutorial prompt";
    ASSERT_NO_FATAL_FAILURE(TapShown(eng::GameObject::Find("YesButton")));

    // The prompt's answer saves the setup before the lesson loads; a relaunch now would skip the
    // lesson, so the relaunch of this step comes after it.
    const test::Records saved = OnDisk();
    EXPECT_TRUE(saved.player.FirstStart());
    EXPECT_EQ(NameOf(saved.player), kHourName);
    EXPECT_EQ(saved.player.Money(), mStartMoney + 1000);
    EXPECT_EQ(gm()->GameStatus(), GameManager::GameStatusNum::Tutorial);
}

inline void FirstHourScenario::Lesson() {
    ASSERT_TRUE(ArriveAt("Game", 10.0f)) << ActiveScene();
    test::PlayLessonByTaps([this](const eng::Vector2& p) { TapAt(p); }, [this](int n) { Step(n); });
    ASSERT_TRUE(ArriveAt("MainMenu", 10.0f))
        << "the lesson stopped in step "
        << (InGameGUIManager::IsCreateAlive() ? InGameGUIManager::Instance()->getTutorialMainState() : -1);
    ASSERT_TRUE(Settle());
    auto sent = [&](const char* action) {
        for (const auto& e : host.analytics->events)
            if (e.category == "First" && e.action == action) return true;
        return false;
    };
    EXPECT_TRUE(sent("TutorialComplete")) << "the whole lesson was played";
    EXPECT_FALSE(sent("TutorialCancel"));
    EXPECT_TRUE(GameGUIManager::Instance()->IsMainMenuShown());
    EXPECT_FALSE(DailyWindowUp()) << "back from the lesson nothing opens before a menu action";
}

inline void FirstHourScenario::DailyBonus() {
    // A first menu action (the options and back) lets the day's bonus open: paid and saved before
    // it shows, then answered by its two OK buttons.
    GameGUIManager* manager = GameGUIManager::Instance();
    ASSERT_NO_FATAL_FAILURE(TapMenu("OptionButton"));
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(manager->mOptionGUI.Get(), "BackButton")));
    auto* bonus = eng::FindObjectOfType<DailyBonusGUI>();
    ASSERT_NE(bonus, nullptr);
    ASSERT_TRUE(RunUntil([&] { return bonus->m_ItemLog->activeSelf(); }, 3.0f));
    ASSERT_TRUE(bonus->Paid().has_value());
    EXPECT_EQ(bonus->Paid()->slot, 0);
    const int item = bonus->m_Params.m_ItemType[0];
    const int stock = OnDisk().player.getItemPossessionNum(item);
    EXPECT_EQ(OnDisk().system.EventBonusNum(), 1);
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(bonus->m_ItemLog.Get(), "OKButton")));
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(bonus->m_LogInBonus.Get(), "OKButton")));
    Step();
    // The release present's days are long past on this calendar: any window still up is answered.
    ASSERT_NO_FATAL_FAILURE(AnswerDailyWindowsByTaps(1.0f));
    EXPECT_FALSE(DailyWindowUp());

    CheckAndRelaunch("the lesson and the daily bonus", [&](const test::Records& r) {
        EXPECT_TRUE(r.player.FirstStart());
        EXPECT_EQ(NameOf(r.player), kHourName);
        EXPECT_GE(r.player.Money(), mStartMoney + 1000);
        EXPECT_EQ(r.system.EventBonusNum(), 1);
        EXPECT_EQ(r.player.getItemPossessionNum(item), stock);
        // The player's profile is in the store under the kept id, with the typed name.
        ASSERT_TRUE(r.ids.ProfileId().has_value());
        const auto profiles =
            InStore(eng::net::Query("ProfileData").WhereEqualTo("objectId", *r.ids.ProfileId()));
        ASSERT_EQ(profiles.size(), 1u);
        EXPECT_EQ(profiles[0].GetString("PlayerName").value_or("(none)"), kHourName);
    });
    Step(10);
    EXPECT_FALSE(DailyWindowUp()) << "a relaunch on the same server day opens no daily window";
}

inline void FirstHourScenario::FreeFishingCatch() {
    const int level = gm()->PlayerLV();
    const int money = gm()->PlayerMoney();
    // The water is drawn on a clock of its own, ticking 7 ms a reading from a set time, so the same
    // school takes the lure whatever frames the steps before took.
    Utility::SetClock([n = 0]() mutable { return kHourWaterClock + 7 * n++; });
    struct WaterClockBack {
        ~WaterClockBack() { Utility::SetClock(nullptr); }
    } waterClockBack;
    ASSERT_NO_FATAL_FAILURE(FreeFishingOuting());
    EXPECT_EQ(gm()->GameStatus(), GameManager::GameStatusNum::FreeFishing);
    // The first catch fought by touch on the HUD's own buttons: stand up, aim at a school with the
    // stick, cast, work the lure to a bite and reel it to the landing.
    test::TouchAngler angler;
    angler.feed = feed.get();
    const double fightFrom = Now();
    const int anglerHook =
        engine().AddHook(eng::Engine::Phase::Input, [&] { angler.Act(Now() - fightFrom); });
    bool hooked = false;
    const bool landed = RunUntil(
        [&] {
            hooked = hooked || FishManager::Instance()->IsFighting();
            return test::CatchResultOpen();
        },
        400.0f);
    engine().RemoveHook(anglerHook);
    angler.LetGo();
    Step();
    Utility::SetClock(nullptr);
    ASSERT_TRUE(landed) << "no fish was landed in " << angler.casts << " casts";
    EXPECT_TRUE(hooked) << "the landing came without a fight";
    const auto& caught = PlayerManager::Instance()->getFishList();
    ASSERT_EQ(caught.size(), 1u);
    const PlayerManager::PlayerGetFishList fought = caught[0];
    EXPECT_GT(fought.weight, 0.0f);
    // Its experience raises the level: the level-up window comes before the result's NEXT.
    int levelUps = 0;
    ASSERT_TRUE(RunUntil([] { return Shown("NextButton") || Shown("LevelUpOkButton"); }, 5.0f))
        << test::Names(test::WaysOn());
    for (int i = 0; i < 10 && Shown("LevelUpOkButton"); ++i, ++levelUps) {
        ASSERT_NO_FATAL_FAILURE(Press("LevelUpOkButton"));
        Step(10);
    }
    EXPECT_GE(levelUps, 1) << "no level-up window";
    EXPECT_GT(gm()->PlayerLV(), level);
    ASSERT_TRUE(RunUntil([] { return Shown("NextButton"); }, 5.0f)) << test::Names(test::WaysOn());
    ASSERT_NO_FATAL_FAILURE(Press("NextButton"));
    Step(5);
    // Then a monster carp, catfish and snakehead handed to the result panel: their coins pay for the
    // shop to come.
    ASSERT_NO_FATAL_FAILURE(LandAndAnswer(FishType::Carp, HourSize::Monster, 9000.0f, 85.0f));
    ASSERT_NO_FATAL_FAILURE(LandAndAnswer(FishType::Catfish, HourSize::Monster, 7000.0f, 80.0f));
    ASSERT_NO_FATAL_FAILURE(LandAndAnswer(FishType::Snakehead, HourSize::Monster, 6000.0f, 78.0f));
    EXPECT_GT(gm()->PlayerLV(), level);
    EXPECT_GT(gm()->PlayerMoney(), money);
    ASSERT_NO_FATAL_FAILURE(Retire());
    // Free fishing comes back to its own screens; their back buttons lead to the main menu.
    GameGUIManager* manager = GameGUIManager::Instance();
    ASSERT_TRUE(manager->m_ConditionSelectGUI->activeSelf());
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(manager->m_ConditionSelectGUI.Get(), "BackButton")));
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(manager->mStageSelectGUI.Get(), "BackButton")));
    ASSERT_TRUE(manager->IsMainMenuShown());
    const int nowLevel = gm()->PlayerLV(), nowMoney = gm()->PlayerMoney();
    CheckAndRelaunch("free fishing with a catch", [&](const test::Records& r) {
        EXPECT_EQ(r.player.Lv, nowLevel);
        EXPECT_EQ(r.player.Money(), nowMoney);
        EXPECT_EQ(r.fish.getMonsterSizeFishing(int(FishType::Carp)), 1);
        EXPECT_FLOAT_EQ(r.fish.getMaxWeight(int(FishType::Carp)), 9000.0f);
        // The fought fish is in its kind's record.
        EXPECT_GE(r.fish.getMaxWeight(int(fought.fishType)), fought.weight);
    });
}

inline void FirstHourScenario::Shop() {
    const int money = gm()->PlayerMoney();
    ASSERT_NO_FATAL_FAILURE(TapMenu("ShopButton"));
    ASSERT_TRUE(ArriveAt("Shop", 8.0f));
    ShopGUIManager* shop = ShopGUIManager::Instance();
    auto icon = [](int i) {
        return Under(eng::GameObject::Find("ShopRoot"), "ShopMenuGUI")
            ->transform()
            ->GetChild(1 + i)
            ->gameObject();
    };
    // A face: tried on, bought through its dialog.
    ASSERT_NO_FATAL_FAILURE(TapShown(icon(ShopGUIManager::FaceIndex)));
    auto* faces = shop->m_ShopCategory[ShopGUIManager::FaceIndex]->GetComponent<DressPurchaseGUI>();
    const int facePrice = faces->m_ShopInfoTbl->getShopInfo().facePrice.Get(kHourFace);
    DressPurchaseGUI::RowParts& row = faces->m_RowParts[kHourFace];
    ASSERT_NO_FATAL_FAILURE(TapShown(row.tryButton.Get()));
    ASSERT_NO_FATAL_FAILURE(TapShown(row.purchaseButton.Get()));
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(eng::GameObject::Find("PurchaseDialogGUI"), "Window/BuyButton")));
    EXPECT_EQ(gm()->PlayerData().getEquipFace(), kHourFace);
    eng::GameObject* purchased = faces->m_Dialog->m_PurchaseEndDialog.Get();
    ASSERT_TRUE(purchased->activeInHierarchy());
    ASSERT_NO_FATAL_FAILURE(PressWhenShown("CloseEndDialog"));
    EXPECT_FALSE(purchased->activeInHierarchy()) << "the purchased window's OK closes it";

    // A lure the new player lacks, bought and then strengthened, each through the row's dialog.
    ASSERT_NO_FATAL_FAILURE(TapShown(icon(ShopGUIManager::LureIndex)));
    auto* lures = shop->m_ShopCategory[ShopGUIManager::LureIndex]->GetComponent<LureStrengtheningGUI>();
    ASSERT_EQ(gm()->PlayerData().getLureLv(kHourLure), 0) << "not owned yet";
    const ShopPurchase prices(lures->m_ShopInfotbl->getShopInfo());
    const int lurePrice = prices.LurePrice(0) + prices.LurePrice(1);
    LureStrengtheningDialogGUI* dialog = lures->m_Dialog.Get();
    for (int level = 1; level <= 2; ++level) {
        SCOPED_TRACE(level);
        ASSERT_NO_FATAL_FAILURE(TapShown(lures->m_StrengthButton[kHourLure].Get()));
        ASSERT_NO_FATAL_FAILURE(TapShown(Under(dialog->gameObject(), "Window/StrengthButton")));
        EXPECT_EQ(gm()->PlayerData().getLureLv(kHourLure), level) << test::Names(test::WaysOn());
        ASSERT_NO_FATAL_FAILURE(
            TapShown(Under(dialog->m_LureStrengtheningEndDialogGUI.Get(), "Window/OKButton")));
    }

    // An item pack.
    ASSERT_NO_FATAL_FAILURE(TapShown(icon(ShopGUIManager::ItemIndex)));
    ItemInfoTbl* items = eng::FindObjectOfType<ItemInfoTbl>();
    ASSERT_NE(items, nullptr);
    const ItemInfo pack = items->getItemInfo(kHourItem);
    const int stock = gm()->PlayerData().getItemPossessionNum(kHourItem);
    eng::GameObject* itemRow = Under(shop->m_ShopCategory[ShopGUIManager::ItemIndex].Get(), "Content")
                                   ->transform()
                                   ->GetChild(kHourItem)
                                   ->gameObject();
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(itemRow, "BuyButton")));
    ASSERT_NO_FATAL_FAILURE(
        TapShown(Under(eng::GameObject::Find("ItemPurchaseDialogGUI"), "Window/BuyButton")));
    EXPECT_EQ(gm()->PlayerData().getItemPossessionNum(kHourItem), stock + pack.purchaseNum);
    ASSERT_NO_FATAL_FAILURE(PressWhenShown("CloseItemPurchaseEndDialog"));
    Step(2);
    for (const test::WayOn& way : test::WaysOn())
        EXPECT_NE(way.method, "CloseItemPurchaseEndDialog") << "the purchased window's OK closes it";
    EXPECT_EQ(gm()->PlayerMoney(), money - facePrice - lurePrice - pack.price);

    ASSERT_NO_FATAL_FAILURE(TapShown(eng::GameObject::Find("ShopRoot/ShopMenuGUI/BackButton")));
    ASSERT_TRUE(ArriveAt("MainMenu", 8.0f)) << ActiveScene() << ": " << test::Names(test::WaysOn());
    ASSERT_TRUE(Settle());
    CheckAndRelaunch("the shop", [&](const test::Records& r) {
        EXPECT_TRUE(r.player.getFacePurchased(kHourFace));
        EXPECT_EQ(r.player.getEquipFace(), kHourFace);
        EXPECT_EQ(r.player.getLureLv(kHourLure), 2);
        EXPECT_EQ(r.player.getItemPossessionNum(kHourItem), stock + pack.purchaseNum);
        EXPECT_EQ(r.player.Money(), money - facePrice - lurePrice - pack.price);
    });
}

inline void FirstHourScenario::ItemOuting() {
    const int stock = gm()->PlayerData().getItemPossessionNum(kHourItem);
    ASSERT_GE(stock, 1);
    ASSERT_NO_FATAL_FAILURE(FreeFishingOuting());
    // The boat panel's item window and the bought appeal-up.
    eng::GameObject* hudGo = InGameGUIManager::Instance()->gameObject();
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(hudGo, "BoatMoveGUI/BoatMoveGUIRoot/ItemButton")));
    ItemWindowGUI* window = eng::FindObjectOfType<ItemWindowGUI>();
    ASSERT_TRUE(window && window->gameObject()->activeSelf());
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(window->m_IconFrame[kHourItem]->gameObject(), "Icon")));
    // A booster from the stock goes straight on to the kind it calls.
    AppealBoosterGUI* booster = eng::FindObjectOfType<AppealBoosterGUI>();
    ASSERT_TRUE(booster && booster->gameObject()->activeSelf());
    int kind = -1;
    for (int k = 0; k < 12 && kind < 0; ++k)
        if (FishManager::Instance()->checkFindFish(FishManager::FishType(k))) kind = k;
    ASSERT_GE(kind, 0);
    ASSERT_NO_FATAL_FAILURE(TapShown(booster->FishButton(kind)));
    EXPECT_TRUE(ItemManager::Instance()->FlagCheckNum(kHourItem));
    EXPECT_EQ(ItemManager::Instance()->AppealBoosterTargetIndex, kind);
    EXPECT_EQ(gm()->PlayerData().getItemPossessionNum(kHourItem), stock - 1);
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(window->gameObject(), "CloseButton")));
    ASSERT_NO_FATAL_FAILURE(Retire());
    GameGUIManager* manager = GameGUIManager::Instance();
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(manager->m_ConditionSelectGUI.Get(), "BackButton")));
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(manager->mStageSelectGUI.Get(), "BackButton")));
    CheckAndRelaunch("an outing with an item", [&](const test::Records& r) {
        EXPECT_EQ(r.player.getItemPossessionNum(kHourItem), stock - 1) << "the used item is spent for good";
    });
}

inline void FirstHourScenario::StartMission() {
    GameGUIManager* manager = GameGUIManager::Instance();
    eng::GameObject* courses = manager->m_MissionStageSelectGUI.Get();
    if (!manager->m_MissionGUI->gameObject()->activeSelf()) {
        ASSERT_NO_FATAL_FAILURE(TapMenu("MissionButton"));
        ASSERT_TRUE(RunUntil([&] { return courses->activeSelf(); }, 3.0f));
        ASSERT_NO_FATAL_FAILURE(TapShown(Under(courses, "CourseIcon1")));
    }
    MissionGUI* detail = manager->m_MissionGUI.Get();
    ASSERT_TRUE(detail->gameObject()->activeSelf());
    EXPECT_EQ(gm()->getCourseType(), CourseType::CircleLake);
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(detail->gameObject(), "GoButton")));
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(eng::GameObject::Find("SettingGUI"), "GoButton")));
    ASSERT_TRUE(Until([&] { return ActiveScene() == "Game" && !gm()->IsSceneChanging(); }, 60.0f));
    ASSERT_TRUE(ArriveAt("Game", 8.0f));
    eng::GameObject* banner = InGameGUIManager::Instance()->m_MissionStartGUI.Get();
    ASSERT_TRUE(RunUntil([&] { return banner->activeSelf(); }, 4.0f));
    ASSERT_TRUE(RunUntil([&] { return !banner->activeSelf(); }, 5.0f));
    ASSERT_TRUE(RunUntil([] { return StageFlow::Instance()->IsCompletePreparation(); }, 5.0f));
    Step(5);
}

inline void FirstHourScenario::CatchListToMenu() {
    ASSERT_NO_FATAL_FAILURE(PressWhenShown("LoadMainMenu", 10.0f));
    ASSERT_TRUE(ArriveAt("MainMenu", 15.0f)) << ActiveScene();
    ASSERT_TRUE(Settle());
    MissionGUI* detail = GameGUIManager::Instance()->m_MissionGUI.Get();
    ASSERT_TRUE(RunUntil([&] { return detail->gameObject()->activeSelf(); }, 2.0f))
        << "a mission's end comes back to its detail panel";
    Step(2);
}

inline void FirstHourScenario::MissionClearedAndFailed() {
    // Circle Lake's first mission: one fish of any kind. A keeper landed clears it.
    ASSERT_NO_FATAL_FAILURE(StartMission());
    const int mission = gm()->MissionNum();
    const int money = gm()->PlayerMoney();
    test::LandAsTheLandingDoes(test::LandedFish(FishType::BlueGill, HourSize::Middle, 300.0f, 20.0f));
    LandingGUI* landing = eng::FindObjectOfType<LandingGUI>();
    eng::GameObject* clearGo = landing->mMissionClearGUI.Get();
    auto* clear = clearGo->GetComponent<MissionClearAnime>();
    ASSERT_TRUE(RunUntil(
        [&] {
            if (Shown("LevelUpOkButton")) Press("LevelUpOkButton");
            return clear->State() == MissionClearAnime::StateType::MoveFishingLog;
        },
        12.0f))
        << Names(test::WaysOn());
    Step(2);
    const int stars = clear->Booked().stars;
    EXPECT_GE(stars, 1);
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(clearGo, "OkButtonHolder/OkButton")));
    ASSERT_NO_FATAL_FAILURE(CatchListToMenu());
    MissionGUI* detail = GameGUIManager::Instance()->m_MissionGUI.Get();
    const int next = mission + 1;
    EXPECT_TRUE(gm()->isCourseRelease(CourseType::CircleLake, next)) << "the clear opens the next mission";
    if (detail->mMissionOpenFrame->activeSelf()) {
        ASSERT_NO_FATAL_FAILURE(TapShown(Under(detail->gameObject(), "MissionOpenFrame/CloseButton")));
    }
    Step(5);
    const int paid = gm()->PlayerMoney();
    EXPECT_GT(paid, money) << "a first clear pays";

    // The next mission (two bluegill) chosen on the course's ring: a tap on its card beside the
    // front one turns the ring a step and brings it forward, and the detail panel shows it.
    ASSERT_EQ(gm()->MissionNum(), mission);
    RotationGUI* ring = detail->CourseRing();
    ASSERT_NE(ring, nullptr);
    ASSERT_EQ(ring->FrontCard(), mission) << "the ring comes back with the mission just played in front";
    ASSERT_NO_FATAL_FAILURE(TapShown(ring->m_RotationInfo[size_t(next)].RotationGUI.Get()));
    ASSERT_TRUE(RunUntil([&] { return ring->FrontCard() == next && !ring->IsMovePending(); }, 3.0f))
        << "the ring stands at card " << ring->FrontCard();
    Step(5);
    EXPECT_EQ(gm()->MissionNum(), next);
    EXPECT_EQ(detail->m_MissionNumText->text(), "No." + std::to_string(next + 1));
    EXPECT_FALSE(detail->IsGoLocked());
    // Its clock trimmed to one minute: the time runs out with nothing landed, the failure banner
    // and the catch list, back to the panel; nothing more is booked.
    for (auto& table : gm()->m_MissionInfo)
        for (auto& row : table.rows) {
            row.endTimeHour = row.startTimeHour + (row.startTimeMinute == 59 ? 1 : 0);
            row.endTimeMinute = (row.startTimeMinute + 1) % 60;
        }
    gm()->SetmissionInfo();
    ASSERT_NO_FATAL_FAILURE(StartMission());
    EXPECT_EQ(gm()->MissionNum(), next);
    auto* banner = InGameGUIManager::Instance()->transform()->Find("MissionFailedGUI")->gameObject();
    ASSERT_TRUE(RunUntil([&] { return banner->activeSelf(); }, 15.0f)) << "no failure at the time-up";

    ASSERT_NO_FATAL_FAILURE(CatchListToMenu());
    EXPECT_EQ(gm()->PlayerMoney(), paid);
    detail = GameGUIManager::Instance()->m_MissionGUI.Get();
    ASSERT_NE(detail->CourseRing(), nullptr);
    EXPECT_EQ(detail->CourseRing()->FrontCard(), next) << "back with the failed mission in front";
    ASSERT_NO_FATAL_FAILURE(PressWhenShown("ReturnStageSelect"));
    ASSERT_NO_FATAL_FAILURE(
        TapShown(Under(GameGUIManager::Instance()->m_MissionStageSelectGUI.Get(), "BackButton")));
    ASSERT_TRUE(GameGUIManager::Instance()->IsMainMenuShown());

    const int clearedStars = gm()->getStarNum(CourseType::CircleLake, mission);
    EXPECT_EQ(clearedStars, stars) << "the failure of another mission keeps the stars of the clear";
    CheckAndRelaunch("a mission cleared and one failed", [&](const test::Records& r) {
        EXPECT_EQ(r.mission.getStarNum(CourseType::CircleLake, mission), stars);
        // The second was played and failed: open and tried, without a star or a clear.
        EXPECT_EQ(r.mission.getStarNum(CourseType::CircleLake, next), 0);
        EXPECT_TRUE(r.mission.getOncePlay(CourseType::CircleLake, next));
        EXPECT_TRUE(r.mission.getCourseRelease(CourseType::CircleLake, next));
        EXPECT_EQ(r.mission.getMissionClearNum(), 1);
        EXPECT_EQ(r.player.Money(), paid);
    });
    EXPECT_EQ(gm()->GetMissionTotalClear(), 1);
}

inline void FirstHourScenario::Tournament() {
    ShortDays();
    ASSERT_NO_FATAL_FAILURE(OpenTodaysLobby());
    EXPECT_EQ(Lobby()->LobbyDay(), kHourFirstDay);
    ASSERT_NO_FATAL_FAILURE(GoFishing());
    ASSERT_NO_FATAL_FAILURE(LandACatch());
    ASSERT_NO_FATAL_FAILURE(WeighIn(kHourFirstDay, mPlace));
    ASSERT_NO_FATAL_FAILURE(BackToTheMenu());
    const int tournament = kHourFirstDay % 10;
    const int64_t score = gm()->getTournamentRankingScore(kHourFirstDay);
    CheckAndRelaunch("a tournament to its end rank", [&](const test::Records& r) {
        EXPECT_TRUE(r.player.getTournamentParticipationFlag(tournament));
        const auto entries = InStore(eng::net::Query("TournamentData" + std::to_string(tournament))
                                         .WhereEqualTo("PlayerName", std::string(kHourName)));
        ASSERT_EQ(entries.size(), 1u) << "one entry of the player in the store";
        EXPECT_EQ(entries[0].GetNumber("sort").value_or(-1), double(score));
    });
}

inline void FirstHourScenario::NextDaysReward() {
    // The next server day: the day's bonus, then the notice of yesterday's reward.
    ServerDay(kHourFirstDay + 1);
    ASSERT_NO_FATAL_FAILURE(LaunchAgain());
    ASSERT_EQ(NCMBEventManager::EventCourseDay(), kHourFirstDay + 1);
    ASSERT_NO_FATAL_FAILURE(AnswerDailyWindowsByTaps(2.0f));
    EXPECT_EQ(gm()->EventBonusNum(), 2) << "the second day's bonus";
    const int tournament = kHourFirstDay % 10;
    const int trophies = TrophiesOf(*Reread(), tournament);
    const int money = gm()->PlayerMoney();
    ASSERT_NO_FATAL_FAILURE(NoticePaysInThePastLobby(kHourFirstDay, mPlace));
    const int coins = TournamentReward::BandOf(mPlace).coins;
    // Yesterday's lobby goes back to the past tournaments, and they to the main menu.
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(Lobby()->mLobby.Get(), "BackButton")));
    ASSERT_NO_FATAL_FAILURE(PressWhenShown("TouchPastTournamentReturn"));
    Step(5);
    // Last week's event notice, held back while the tournament's was up, may come now.
    const auto ways = test::WaysOn();
    if (const test::WayOn* no = test::FindWay(ways, "NoButton")) {
        ASSERT_NO_FATAL_FAILURE(TapShown(no->button->gameObject()));
    }
    Step(5);
    ASSERT_TRUE(GameGUIManager::Instance()->IsMainMenuShown()) << test::Names(test::WaysOn());
    CheckAndRelaunch("the next day's reward", [&](const test::Records& r) {
        EXPECT_EQ(r.player.Money(), money + coins);
        EXPECT_FALSE(r.player.getTournamentParticipationFlag(tournament));
        EXPECT_EQ(r.tournament.getGoldTrophyNum(tournament) + r.tournament.getSilverTrophyNum(tournament) +
                      r.tournament.getBronzeTrophyNum(tournament),
                  trophies + 1);
    });
    EXPECT_FALSE(NoticeComes(1.0f)) << "the reward was paid already";
}

inline void FirstHourScenario::Leaderboards() {
    // The first outing of week 16: three largemouth bass, a monster among them, for the week's
    // boards (and the week's hunt).
    ASSERT_NO_FATAL_FAILURE(FreeFishingOuting());
    ASSERT_NO_FATAL_FAILURE(LandAndAnswer(FishType::LargeMouthBass, HourSize::Monster, 4535.92f, 55.0f));
    ASSERT_NO_FATAL_FAILURE(LandAndAnswer(FishType::LargeMouthBass, HourSize::Big, 1500.0f, 42.0f));
    ASSERT_NO_FATAL_FAILURE(LandAndAnswer(FishType::LargeMouthBass, HourSize::Middle, 800.0f, 35.0f));
    EXPECT_EQ(gm()->getEventData00(), 3) << "the hunt counts the three";
    ASSERT_NO_FATAL_FAILURE(Retire());
    GameGUIManager* manager = GameGUIManager::Instance();
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(manager->m_ConditionSelectGUI.Get(), "BackButton")));
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(manager->mStageSelectGUI.Get(), "BackButton")));

    // No other angler has a profile in this store: the player leads every profile board.
    ASSERT_NO_FATAL_FAILURE(TapMenu("RankingButton"));
    LeaderBoardIndexGUI* index = manager->m_LeaderBoardIndexGUI->GetComponent<LeaderBoardIndexGUI>();
    ASSERT_TRUE(index && index->gameObject()->activeSelf());
    auto shows = [&](LeaderBoardGUI* board, const char* what) {
        SCOPED_TRACE(what);
        ASSERT_NE(board, nullptr);
        ASSERT_TRUE(Until([&] { return board->IsShown() && !board->DrawnRows().empty(); }, 8.0f));
        EXPECT_EQ(board->OwnPlace(), 1);
        EXPECT_EQ(TextIn(board->RowObject(0), "Name"), kHourName);
    };
    auto open = [&](const char* button, LeaderBoardGUI* board, const char* what) {
        ASSERT_NO_FATAL_FAILURE(TapShown(Under(index->gameObject(), button)));
        ASSERT_NO_FATAL_FAILURE(shows(board, what));
        ASSERT_NO_FATAL_FAILURE(TapShown(Under(board->mParent.Get(), "BackButton")));
        ASSERT_TRUE(index->gameObject()->activeSelf());
    };
    ASSERT_NO_FATAL_FAILURE(open("MissionRankingButton", index->mMissionRanking.Get(), "missions"));
    ASSERT_NO_FATAL_FAILURE(open("TrophyRankingButton", index->mTrophyRanking.Get(), "trophies"));
    ASSERT_NO_FATAL_FAILURE(
        open("LMBMonsterRankingButton", index->mLMBMonsterRanking.Get(), "largemouth monsters"));
    // Big largemouth of the week and of all time, from the kind picker.
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(index->gameObject(), "BigFishRankingButton")));
    SelectFishKindGUI* picker = index->mSelectFishKindGUI.Get();
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(picker->gameObject(), "LargeMouthBass")));
    BigFishRankingGUI* bigFish = picker->m_BigFishRankingGUI.Get();
    ASSERT_NO_FATAL_FAILURE(shows(bigFish->m_BigFishWeeklyRankingGUI.Get(), "weekly big fish"));
    // In grams, or in pounds in English: 4535.92 g is 10.00 lb.
    EXPECT_EQ(bigFish->m_BigFishWeeklyRankingGUI->mPlayerValue[0]->text(), Japanese() ? "4535.92" : "10.00");
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(bigFish->gameObject(), "Title/AllTab")));
    ASSERT_NO_FATAL_FAILURE(shows(bigFish->m_BigFishAllRankingGUI.Get(), "all-time big fish"));
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(bigFish->m_BigFishAllRankingGUI->mParent.Get(), "BackButton")));
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(picker->gameObject(), "BackButton")));
    // Experience of the week and of all time, by its tabs.
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(index->gameObject(), "ExpRankingButton")));
    ExpRankingGUI* expBoards = index->mExpRanking.Get();
    ASSERT_NO_FATAL_FAILURE(shows(expBoards->m_ExpWeeklyRankingGUI.Get(), "weekly experience"));
    ASSERT_NO_FATAL_FAILURE(PressWhenShown("ActiveAllRanking"));
    ASSERT_NO_FATAL_FAILURE(shows(expBoards->m_ExpAllRankingGUI.Get(), "all-time experience"));
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(expBoards->m_ExpAllRankingGUI->mParent.Get(), "BackButton")));
    ASSERT_TRUE(index->gameObject()->activeSelf());
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(index->gameObject(), "BackButton")));

    // Yesterday's tournament board, from its lobby among the past tournaments: the player at the
    // end rank's place.
    ASSERT_NO_FATAL_FAILURE(TapMenu("PastTournamentButton"));
    ASSERT_NO_FATAL_FAILURE(
        TapShown(Under(manager->mTournamentPastIndexGUI->mParent.Get(), "TournamentIcon0")));
    ASSERT_TRUE(Until([] { return Lobby()->IsOpen(); }));
    EXPECT_EQ(Lobby()->LobbyDay(), kHourFirstDay);
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(Lobby()->mLobby.Get(), "RankingButton")));
    TournamentRankingGUI* board =
        index->mTournamentBoards.ForCondition(int(gm()->GetTournamentData().condition));
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(Until([&] { return board->IsShown(); }));
    EXPECT_EQ(board->mEventCourseDay, kHourFirstDay);
    EXPECT_EQ(board->OwnPlace(), mPlace);
    ASSERT_GE(int(board->DrawnRows().size()), mPlace);
    EXPECT_EQ(TextIn(board->RowObject(mPlace - 1), "Name"), kHourName);
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(board->mParent.Get(), "BackButton")));
    ASSERT_TRUE(Lobby()->IsOpen());
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(Lobby()->mLobby.Get(), "BackButton")));
    ASSERT_NO_FATAL_FAILURE(PressWhenShown("TouchPastTournamentReturn"));
    ASSERT_TRUE(manager->IsMainMenuShown());
    const int hunt = gm()->getEventType();
    CheckAndRelaunch("every leaderboard", [&](const test::Records& r) {
        EXPECT_EQ(r.fish.getMonsterSizeFishing(int(FishType::LargeMouthBass)), 1);
        EXPECT_EQ(r.event.getEventData00(), 3);
        // The week's event record went up with the way back to the menu, once.
        const auto entries = InStore(
            eng::net::Query(EventRules::ClassName(hunt)).WhereEqualTo("PlayerName", std::string(kHourName)));
        EXPECT_EQ(entries.size(), 1u);
        ASSERT_TRUE(r.ids.ProfileId().has_value());
        const auto profiles =
            InStore(eng::net::Query("ProfileData").WhereEqualTo("objectId", *r.ids.ProfileId()));
        ASSERT_EQ(profiles.size(), 1u);
        EXPECT_EQ(profiles[0].GetNumber("Exp").value_or(-1), double(r.player.Exp));
    });
}

inline void FirstHourScenario::EventWeek() {
    // The week's hunt screen reads back the rank of the three bass; its board lists the player.
    const int hunt = gm()->getEventType();
    ASSERT_NO_FATAL_FAILURE(TapMenu("EventButton"));
    EventGUI* screen = Menu()->m_EventGUI.Get();
    ASSERT_TRUE(Until([&] { return screen->m_EventGUI->activeSelf(); }, 8.0f));
    Step();
    EXPECT_EQ(TextIn(screen->m_EventGUI.Get(), "RankNum"), PlaceText(1));
    EXPECT_EQ(TextIn(screen->m_EventGUI.Get(), "FishNum"), "3");
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(screen->m_EventGUI.Get(), "RankingButton")));
    EventRankingGUI* event = screen->mEventRankingGUI->GetComponent<EventRankingGUI>();
    ASSERT_TRUE(Until([&] { return event->IsShown() && !event->DrawnRows().empty(); }, 8.0f));
    EXPECT_EQ(event->OwnPlace(), 1);
    EXPECT_EQ(TextIn(event->RowObject(0), "Name"), kHourName);
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(event->mParent.Get(), "BackButton")));
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(screen->m_EventGUI.Get(), "BackButton")));
    ASSERT_TRUE(GameGUIManager::Instance()->IsMainMenuShown());

    // A week later: the day's bonus, then the notice of last week's reward, whose Yes leads to last
    // week's screen and pays the first place's coins and the three bass's once.
    ServerDay(kHourFirstDay + 1 + 7);
    ASSERT_NO_FATAL_FAILURE(LaunchAgain());
    EventInformationGUI* notice = GameGUIManager::Instance()->m_EventInformationGUI.Get();
    ASSERT_TRUE(RunUntil(
        [&] {
            Settle();
            if (DailyWindowUp()) {
                const auto ways = test::WaysOn();
                if (const test::WayOn* ok = test::FindWay(ways, "OKButton")) Tap(ok->button->gameObject());
            }
            return notice->IsOpen();
        },
        8.0f))
        << "no notice of last week's reward";
    const EventInfoTable::EventInfo row = gm()->m_EventInfoTable->getEventInfo(hunt);
    int personal = 0;
    for (size_t i = 1; i < row.personalGoalNum.size(); ++i)
        if (row.personalGoalNum[i] <= 3 && i - 1 < row.personalReward.size())
            personal = row.personalReward[i - 1];
    const int reward = row.rankReward[0] + personal;
    ASSERT_GT(reward, 0);
    const int money = gm()->PlayerMoney();
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(notice->mParent.Get(), "YesButton")));
    OldEventGUI* old = Menu()->m_EventGUI->m_OldEventGUI.Get();
    EventRewardWindowGUI* window = old->mEventRewardWindowGUI.Get();
    ASSERT_TRUE(Until([&] { return window->gameObject()->activeSelf(); }, 5.0f));
    EXPECT_EQ(gm()->PlayerMoney(), money + reward);
    EXPECT_EQ(TextIn(window->mParent.Get(), "Rank"), PlaceText(1));
    ASSERT_NO_FATAL_FAILURE(TapShown(window->mOkButton.Get()));
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(old->m_OldGUI.Get(), "BackButton")));
    ASSERT_TRUE(GameGUIManager::Instance()->IsMainMenuShown());
    CheckAndRelaunch("an event week and its reward", [&](const test::Records& r) {
        EXPECT_EQ(r.player.Money(), money + reward);
        EXPECT_EQ(r.event.getEventRewardFlagIndex(hunt) % 10, 3) << "the reward is marked paid";
    });
    Step(10);
    EXPECT_FALSE(GameGUIManager::Instance()->m_EventInformationGUI->IsOpen()) << "paid once";
}

inline void FirstHourScenario::Options() {
    GameGUIManager* manager = GameGUIManager::Instance();
    ASSERT_NO_FATAL_FAILURE(TapMenu("OptionButton"));
    OptionGUI* options = manager->mOptionGUI->GetComponent<OptionGUI>();
    ASSERT_TRUE(options && options->gameObject()->activeSelf());
    // Each volume's bar pressed at its middle and the finger drawn along it, to the left for the
    // music and to the right for the sounds.
    auto drag = [&](OptionSlider* slider, float dx) {
        const eng::Vector2 at = ScreenOf(slider->gameObject());
        // The first finger, which the bar follows as the mouse.
        feed->Down(0, at.x, at.y);
        Step();
        feed->Move(0, at.x + dx, at.y);
        Step(2);
        feed->Up(0);
        Step(2);
    };
    const int music = gm()->GetSaveData().systemData->BGMVolume();
    const int sounds = gm()->GetSaveData().systemData->SEVolume();
    drag(options->m_SliderBGM.Get(), -60.0f);
    drag(options->m_SliderSE.Get(), 60.0f);
    // The percent the game keeps of each slider's new value.
    const int newMusic = gm()->GetSaveData().systemData->BGMVolume();
    const int newSounds = gm()->GetSaveData().systemData->SEVolume();
    EXPECT_NEAR(options->m_SliderBGM->value() * 100.0f, float(newMusic), 1.0f);
    EXPECT_NEAR(options->m_SliderSE->value() * 100.0f, float(newSounds), 1.0f);
    EXPECT_LT(newMusic, 50);
    EXPECT_GT(newSounds, 50);
    EXPECT_TRUE(newMusic != music || newSounds != sounds);
    // Another home course, under its fade.
    const CourseType home = gm()->PlayerData().CourseType();
    const int pick = options->m_CourseCollider[2]->enabled() ? 2 : 1;
    ASSERT_NO_FATAL_FAILURE(TapShown(options->m_CourseTrans[size_t(pick)].Get()));
    ASSERT_TRUE(RunUntil([&] { return gm()->PlayerData().CourseType() != home; }, 3.0f));
    ASSERT_TRUE(RunUntil(SceneSettled, 3.0f));
    const CourseType chosen = gm()->PlayerData().CourseType();
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(options->gameObject(), "BackButton")));
    ASSERT_TRUE(manager->IsMainMenuShown());
    CheckAndRelaunch("the options", [&](const test::Records& r) {
        EXPECT_EQ(r.system.BGMVolume(), newMusic);
        EXPECT_EQ(r.system.SEVolume(), newSounds);
        EXPECT_EQ(r.player.CourseType(), chosen);
    });
    EXPECT_NEAR(SoundManager::Instance()->BGMVolume(), float(newMusic) / 100.0f, 1e-6f);
}

inline void FirstHourScenario::Takeover() {
    // The old device issues a takeover from the options: an id and a password on the screen.
    GameGUIManager* manager = GameGUIManager::Instance();
    ASSERT_NO_FATAL_FAILURE(TapMenu("OptionButton"));
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(manager->mOptionGUI.Get(), "DataTakeoverButton")));
    DataTakeoverGUI* gui = DataTakeoverGUI::Instance();
    ASSERT_TRUE(gui->gameObject()->activeSelf());
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(gui->m_DataTakeoverBase.Get(), "IssueButton")));
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(gui->m_DataTakeoverSave.Get(), "IssueButton")));
    ASSERT_TRUE(Until([&] { return gui->m_DataTakeoverSaveEnd->activeSelf(); }, 8.0f));
    const std::string id = gui->mDisplayId->text(), password = gui->mDisplayPassword->text();
    ASSERT_EQ(id.size(), 8u);
    ASSERT_EQ(password.size(), 4u);
    const test::Records issued = OnDisk();
    const test::Carried progress = test::CarriedOf(gm()->GetSaveData());
    EXPECT_TRUE(issued.ids.DataTakeoverFlag());
    EXPECT_EQ(issued.ids.DataMigrationId(), id);
    // A relaunch of the old device opens the pending takeover at once, with the same pair.
    ASSERT_NO_FATAL_FAILURE(LaunchAgain());
    gui = DataTakeoverGUI::Instance();
    ASSERT_TRUE(gui && gui->gameObject()->activeSelf());
    ASSERT_TRUE(Until([&] { return gui->m_DataTakeoverSaveEnd->activeSelf(); }, 8.0f));
    EXPECT_EQ(gui->mDisplayId->text(), id);
    EXPECT_EQ(gui->mDisplayPassword->text(), password);
    EXPECT_TRUE(OnDisk().player == issued.player);

    // The new device, a fresh data folder: its first launch's setup, the lesson skipped, the options'
    // takeover received by typing the pair.
    onSecondDevice = true;
    eng::StorageWriter::WaitAll();
    RestartAt(30);
    OpenStore();
    EXPECT_NE(Folder(), data().Path());
    eng::SceneManager::LoadSceneImmediate("Boot");
    ASSERT_TRUE(ArriveAt("Title", 3.0f));
    ASSERT_TRUE(Settle());
    ASSERT_FALSE(gm()->PlayerData().FirstStart()) << "a new installation";
    TapScreen();
    ASSERT_TRUE(test::PassFirstLaunchSetup(
        [this](eng::GameObject* go) { TapShown(go); },
        [this](const std::function<bool()>& p, float t) { return RunUntil(p, t); }));
    ASSERT_NO_FATAL_FAILURE(TapShown(eng::GameObject::Find("SkipButton")));
    ASSERT_TRUE(ArriveAt("MainMenu", 10.0f));
    ASSERT_TRUE(Settle());
    ASSERT_NO_FATAL_FAILURE(AnswerDailyWindowsByTaps(1.0f));
    manager = GameGUIManager::Instance();
    ASSERT_NO_FATAL_FAILURE(TapMenu("OptionButton"));
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(manager->mOptionGUI.Get(), "DataTakeoverButton")));
    gui = DataTakeoverGUI::Instance();
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(gui->m_DataTakeoverBase.Get(), "ReceiveButton")));
    auto type = [&](const char* field, const std::string& text) {
        ASSERT_NO_FATAL_FAILURE(TapShown(Under(gui->m_DataTakeover.Get(), field)));
        feed->Type(text);
        Step();
        feed->Key(eng::KeyCode::Return);
        Step(3);
    };
    ASSERT_NO_FATAL_FAILURE(type("InputId", id));
    ASSERT_NO_FATAL_FAILURE(type("InputPassword", password));
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(gui->m_DataTakeover.Get(), "CheckButton")));
    ASSERT_TRUE(Until([&] { return gui->m_DataTakeoverEnd->activeSelf(); }, 8.0f))
        << "the takeover was refused";
    ASSERT_NO_FATAL_FAILURE(TapShown(Under(gui->m_DataTakeoverEnd.Get(), "OKButton")));
    ASSERT_TRUE(GameGUIManager::Instance()->IsMainMenuShown());
    CheckAndRelaunch("a takeover to a second data folder", [&](const test::Records& r) {
        test::ExpectCarried(test::CarriedOf(*Reread()), progress, false);
        EXPECT_EQ(NameOf(r.player), kHourName);
    });
    EXPECT_NE(Folder(), data().Path()) << "the new device's own folder";
}

// The runs' names for their language.
inline std::string HourLanguageName(const ::testing::TestParamInfo<SystemLanguage>& info) {
    return info.param == SystemLanguage::Japanese ? "Japanese" : "English";
}

inline void FirstHourScenario::WholeHour() {
    EXPECT_TRUE(std::filesystem::is_empty(data().Path())) << "a fresh data folder";
    ServerDay(kHourFirstDay);
    OpenStore();
    ASSERT_NO_FATAL_FAILURE(TitleAndSetup());
    ASSERT_NO_FATAL_FAILURE(Lesson());
    ASSERT_NO_FATAL_FAILURE(DailyBonus());
    ASSERT_NO_FATAL_FAILURE(FreeFishingCatch());
    ASSERT_NO_FATAL_FAILURE(Shop());
    ASSERT_NO_FATAL_FAILURE(ItemOuting());
    ASSERT_NO_FATAL_FAILURE(MissionClearedAndFailed());
    ASSERT_NO_FATAL_FAILURE(Tournament());
    ASSERT_NO_FATAL_FAILURE(NextDaysReward());
    ASSERT_NO_FATAL_FAILURE(Leaderboards());
    ASSERT_NO_FATAL_FAILURE(EventWeek());
    ASSERT_NO_FATAL_FAILURE(Options());
    ASSERT_NO_FATAL_FAILURE(Takeover());
}

}  // namespace tarn
