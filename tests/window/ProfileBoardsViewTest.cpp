// The trophy, monster-fish, big-fish (picker, weekly and all-time tabs), experience and event
// boards drawn for real at the design size (960 x 540), in Japanese and in English, each from rows
// put into the game manager as the store's answers fill them. The pictures are written beside the
// test binary (boards_<screen>_<lang>.png) to look at.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/types/SaveEnums.h"
#include "game/core/types/cTournamentParams.h"
#include "game/language/LanguageManager.h"
#include "game/menus/EventGUI.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MainMenuGUI.h"
#include "game/online/EventRules.h"
#include "game/online/NCMBEventManager.h"
#include "game/rankings/BigFishRankingGUI.h"
#include "game/rankings/BigFishRankingListGUI.h"
#include "game/rankings/EventRankingGUI.h"
#include "game/rankings/ExpRankingGUI.h"
#include "game/rankings/LeaderBoardIndexGUI.h"
#include "game/rankings/MonsterRankingGUI.h"
#include "game/rankings/TrophyRankingGUI.h"
#include "game/scenes/GameScenes.h"
#include "tests/window/WindowFixture.h"

namespace {

// Draws the ranking boards of one menu scene in turn and pictures each, once per language. Every
// section follows the same path: fill the game manager's rows and counts, open the board, step a
// frame, close a network error window if one is up, check that the board shows, take the picture
// and close it again. The boards share the game manager's arrays and counts, so each section has
// to fill its own before it opens its board.
const char* const kViewNames[] = {"Hiro", "Kenta", "Aoi",  "Sakura", "Ren",
                                  "Mio",  "Yuto",  "Hana", "Sora",   "Riku"};

class ProfileBoardsView : public tarn::test::WindowFixture {
  protected:
    ProfileBoardsView() : WindowFixture(960, 540) {}

    // Hides the fixture's one-argument Shot, which is why the call below is qualified. Screen
    // "trophy" with "en" gives boards_trophy_en.png.
    void Shot(const std::string& screen, const char* lang) {
        WindowFixture::Shot("boards_" + screen + "_" + lang + ".png");
    }
    // Called after a board has been opened and stepped, so that an error window raised meanwhile
    // does not cover the picture. With none up it does nothing.
    static void AnswerNetworkWindow() {
        tarn::NCMBEventManager* backend = tarn::NCMBEventManager::Instance();
        if (backend->ErrorLogCheckActive()) backend->ErrorWindow()->closeDialog();
    }
    // Eight profiles, best first, the player's own fourth.
    static void FillProfiles(std::array<std::unique_ptr<tarn::cTournamentParams>, 25>& rows) {
        const int day = tarn::NCMBEventManager::EventCourseDay();
        // Days before the event calendar starts count as day 0. Day 20 gives week 2.
        const int64_t week = (day < 0 ? 0 : day) / 7;
        for (int i = 0; i < 25; ++i) {
            tarn::cTournamentParams& p = *rows[size_t(i)];
            // All 25 rows are reset before the cut at 8, so nothing from an earlier pass stays in
            // the unused ones.
            p = tarn::cTournamentParams{};
            if (i >= 8) continue;
            // Index 3 is the player's own row. Its id "own" equals the profile id the test gives
            // the game manager, and its place counted from 1 is the 4 the trophy board is checked
            // for.
            p.mName = i == 3 ? "Angler" : kViewNames[i];
            p.mProfileId = i == 3 ? "own" : "p" + std::to_string(i);
            p.mAvatarID = i * 2;
            p.mAvatarClothes = i * 3 % 20;
            p.mRank = 5 - i / 2;
            p.mLv = 60 - i * 5;
            p.mExp = 900000 - i * 70000;
            // The week number sits above the score in one value: in week 2 the first row holds
            // 20040000 and the eighth 20019000. The score part has to stay below 10000000 or it
            // would run into the week.
            p.mWeeklyExp = week * int64_t(10000000) + 40000 - i * 3000;
            // Three counts packed into one number, a million and a thousand apart. Row 0 gives
            // 12020007 and row 3 gives 9017007, so the order follows the highest part.
            p.mTournamentAllTrophyNum = int32_t((12 - i) * 1000000 + (20 - i) * 1000 + 7);
            p.mLMBmonsterNum = 30 - i * 3;
            p.mLMBmaxWeight = 5600.5f - float(i) * 210.0f;
        }
    }
    template <class Open>
    static void OpenAndSettle(tarn::LeaderBoardGUI& board, eng::GameObject* index, Open open) {
        board.mReturnTo = index;
        open();
    }
};

// One long test, because each board is reached from the same loaded menu. The scene is loaded
// afresh for each language, so pointers to its windows are fetched again inside the loop.
TEST_F(ProfileBoardsView, TheRemainingBoardsInBothLanguages) {
    if (IsSkipped()) return;
    tarn::RegisterGameScenes();
    const tarn::SystemLanguage before = tarn::LanguageManager::Instance().inLanguage;
    // "jp" is only a tag for file names and traces here; anything other than "en" selects
    // Japanese.
    for (const char* lang : {"jp", "en"}) {
        SCOPED_TRACE(lang);
        // Set before the scene loads, so the menu is built with this language already chosen.
        tarn::LanguageManager::Instance().SetLanguage(
            std::string(lang) == "en" ? tarn::SystemLanguage::English : tarn::SystemLanguage::Japanese);
        eng::SceneManager::LoadSceneImmediate("MainMenu");
        Step(60);
        AnswerNetworkWindow();
        tarn::GameManager* gm = tarn::GameManager::Instance();
        gm->PlayerName("Angler");
        gm->NiftyCloudData().ProfileId(std::string("own"));
        tarn::GameGUIManager* manager = tarn::GameGUIManager::Instance();
        eng::GameObject* indexGo = manager->m_LeaderBoardIndexGUI.Get();
        auto* index = indexGo->GetComponent<tarn::LeaderBoardIndexGUI>();
        manager->ShowMainMenu(false);
        indexGo->SetActive(true);
        Shot("index", lang);

        FillProfiles(gm->SelectProfile());
        // Must agree with the eight rows FillProfiles leaves filled.
        gm->RankingCount = 8;
        gm->EventPlayerRank = 4;
        gm->addTrophyNum(tarn::TrophyType::Gold, 0);
        tarn::TrophyRankingGUI* trophy = index->mTrophyRanking.Get();
        trophy->mReturnTo = indexGo;
        trophy->OpenTrophyRanking(tarn::LeaderBoardGUI::OpenType::PauseState);
        Step();
        AnswerNetworkWindow();
        ASSERT_TRUE(trophy->IsShown());
        EXPECT_EQ(trophy->OwnPlace(), 4);
        Shot("trophy", lang);
        trophy->CloseTrophyRanking();

        tarn::LMBMonsterRankingGUI* lmb = index->mLMBMonsterRanking.Get();
        lmb->mReturnTo = indexGo;
        lmb->OpenLMBMonsterRanking(tarn::LeaderBoardGUI::OpenType::PauseState);
        Step();
        AnswerNetworkWindow();
        ASSERT_TRUE(lmb->IsShown());
        Shot("lmb", lang);
        lmb->CloseLMBMoncterRanking();

        // The experience container: weekly tab first, then the all-time one.
        FillProfiles(gm->SelectProfileWeekly());
        // The all-time tab below gets no rows of its own here: SelectProfile and RankingCount were
        // filled for the trophy board.
        gm->WeeklyRankingCount = 8;
        tarn::ExpRankingGUI* exp = index->mExpRanking.Get();
        exp->mLeaderBoardIndexGUI = indexGo;
        exp->OpenExpRanking();
        Step();
        AnswerNetworkWindow();
        ASSERT_TRUE(exp->m_GUI->activeSelf());
        Shot("exp_weekly", lang);
        exp->ActiveAllRanking();
        Shot("exp_all", lang);
        exp->CloseExpRanking();
        Step();

        // The big-fish picker and its two tabs for the largemouth bass.
        for (int i = 0; i < 25; ++i) {
            tarn::RankingParams& w = gm->WeeklyRanking[size_t(i)];
            tarn::RankingParams& a = gm->AllRanking[size_t(i)];
            w.Initialize();
            a.Initialize();
            // Rows 6 to 24 stay as Initialize leaves them, matching the counts of 6 set below.
            if (i >= 6) continue;
            for (tarn::RankingParams* r : {&w, &a}) {
                r->PlayerName(std::string(kViewNames[i]));
                r->ProfileId("f" + std::to_string(i));
                r->AvatarID(i * 3);
                r->AvatarClothesID(i);
            }
            // Both tables fall steadily, so the rows are already in ranking order: weekly weights
            // run from 4200.5 to 2700.5, all-time ones from 6300.25 to 4300.25. The different
            // figures tell the two tabs apart in the pictures.
            w.WeeklyWeight(4200.5f - float(i) * 300.0f);
            w.WeeklyLength(58.2f - float(i) * 2.0f);
            a.AllWeight(6300.25f - float(i) * 400.0f);
            a.AllLength(66.4f - float(i) * 2.5f);
        }
        // Replaces the 8 left by the experience board, which uses the same count.
        gm->WeeklyRankingCount = 6;
        gm->AllRankingCount = 6;
        tarn::SelectFishKindGUI* picker = index->mSelectFishKindGUI.Get();
        picker->OpenPicker(indexGo);
        Step();
        Shot("picker", lang);
        picker->OpenBigFishRanking(0);
        Step(2);
        AnswerNetworkWindow();
        tarn::BigFishRankingGUI* bigFish = picker->m_BigFishRankingGUI.Get();
        ASSERT_TRUE(bigFish->gameObject()->activeSelf());
        Shot("bigfish_weekly", lang);
        bigFish->ActiveAllRanking();
        Shot("bigfish_all", lang);
        bigFish->CloseBigFishRanking();
        picker->CloseSelectFishKindGUI();
        Step();

        // The event board of the current period, from the event screen.
        const int day = tarn::NCMBEventManager::EventCourseDay();
        const int kind = gm->CurrentEvent();
        for (int i = 0; i < 25; ++i) {
            tarn::EventRankingData& row = gm->EventRanking[size_t(i)];
            row.Initialize();
            if (i >= 7) continue;
            row.PlayerName = kViewNames[i];
            row.ProfileId = "e" + std::to_string(i);
            row.AvatarFace = i;
            row.AvatarClothes = 19 - i;
            // Event periods are 49 days long, so day 100 falls in period 2, and a day before the
            // start counts as period 0. The last two values fall from 12 and 800 in the first row
            // to 6 and 500 in the seventh. Kind and period are those of today, as the board
            // pictured is the current one.
            row.RankingData =
                tarn::EventRules::PackRankingData(kind, (day < 0 ? 0 : day) / 49, 12 - i, 800 - i * 50);
        }
        gm->EventRank = 7;
        tarn::EventGUI* screen = manager->mMainMenuGUI->m_EventGUI.Get();
        auto* event = screen->mEventRankingGUI->GetComponent<tarn::EventRankingGUI>();
        // The index has been up since the start of the pass and would otherwise share the picture
        // with the event board.
        indexGo->SetActive(false);
        event->OpenEventRanking();
        Step();
        AnswerNetworkWindow();
        ASSERT_TRUE(event->IsShown());
        // Only the seven filled rows may be drawn, not all 25 in the array.
        EXPECT_EQ(event->DrawnRows().size(), 7u);
        Shot("event", lang);
        event->CloseEventRanking();
        Step();

        // The free-fishing conditions with their way to the fish-kind picker.
        manager->mMainMenuGUI->m_EventGUI->gameObject()->SetActive(false);
        manager->m_ConditionSelectGUI->SetActive(true);
        Step();
        AnswerNetworkWindow();
        // Looks for a direct child by name, so renaming or moving the button in the scene fails
        // here.
        EXPECT_NE(manager->m_ConditionSelectGUI->transform()->Find("FishRankingButton"), nullptr);
        Shot("conditions", lang);
        manager->m_ConditionSelectGUI->SetActive(false);
    }
    // The language manager is shared by the whole process, so the language found at the start is
    // put back for tests that run afterwards.
    tarn::LanguageManager::Instance().SetLanguage(before);
}

}  // namespace
