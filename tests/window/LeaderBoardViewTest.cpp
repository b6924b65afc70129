// The leaderboards drawn for real at the design size (960 x 540), in Japanese and in English: the
// rankings index, a max-length board of 25 entrants (20 rows drawn, the player's own row beneath,
// its place in digits), the fish-count board of a player who has not entered, the mission board and
// the profile card a row opens. The pictures are written beside the test binary
// (leaderboard_<screen>_<lang>.png) to look at. A 25-row board's frame is timed against the budget
// of a frame at 30 per second: what it adds to the menu's frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/types/cTournamentParams.h"
#include "game/language/LanguageManager.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MainMenuGUI.h"
#include "game/menus/ProfileGUI.h"
#include "game/online/NCMBEventManager.h"
#include "game/rankings/LeaderBoardIndexGUI.h"
#include "game/rankings/MissionRankingGUI.h"
#include "game/rankings/TournamentRankingFishNumGUI.h"
#include "game/rankings/TournamentRankingMaxLengthGUI.h"
#include "game/scenes/GameScenes.h"
#include "tests/window/WindowFixture.h"

namespace {

constexpr int kViewDay = 25;  // tournament 5 of cycle 2
constexpr int64_t kViewCycle = 1000000000000;
constexpr int64_t kViewField = 10000000;

class LeaderBoardView : public tarn::test::WindowFixture {
  protected:
    LeaderBoardView() : WindowFixture(960, 540) {}

    void Shot(const std::string& screen, const char* lang) {
        WindowFixture::Shot("leaderboard_" + screen + "_" + lang + ".png");
    }
    // The time of a frame, logic and drawing: the best of five runs of ten frames, so that a busy
    // machine's pauses count less.
    double FrameMs() {
        double best = 1e9;
        for (int run = 0; run < 5; ++run) {
            constexpr int kFrames = 10;
            const auto start = std::chrono::steady_clock::now();
            Step(kFrames);
            best = std::min(
                best,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
                    kFrames);
        }
        return best;
    }
    // No store here: the menu's network window is answered before a picture.
    static void AnswerNetworkWindow() {
        tarn::NCMBEventManager* backend = tarn::NCMBEventManager::Instance();
        if (backend->ErrorLogCheckActive()) backend->ErrorWindow()->closeDialog();
    }
    static void FillTournamentRows(int count) {
        tarn::GameManager* gm = tarn::GameManager::Instance();
        const char* names[] = {"Hiro", "Kenta", "Aoi",  "Sakura", "Ren",
                               "Mio",  "Yuto",  "Hana", "Sora",   "Riku"};
        for (int i = 0; i < 25; ++i) {
            tarn::TournamentRankingData& row = gm->TournamentRanking[size_t(i)];
            row.Initialize();
            if (i >= count) continue;
            row.mPlayerName = std::string(names[i % 10]) + std::to_string(i + 1);
            row.mAvatarFace = i % 20;
            row.mAvatarBody = (i * 7) % 20;
            row.mProfileId = i % 4 == 3 ? "" : "profile-" + std::to_string(i);
            // 50.00 cm down by 1.00 cm, the third and fourth tied.
            const int64_t length = 5000 - 100 * (i == 3 ? 2 : i);
            row.mRankingData = 2 * kViewCycle + length * kViewField + 150000 - 1000 * (i == 3 ? 2 : i);
        }
        gm->TournamentRank = count;
    }
};

TEST_F(LeaderBoardView, TheBoardsInBothLanguages) {
    if (IsSkipped()) return;
    tarn::RegisterGameScenes();
    const tarn::SystemLanguage before = tarn::LanguageManager::Instance().inLanguage;
    for (const char* lang : {"jp", "en"}) {
        SCOPED_TRACE(lang);
        tarn::LanguageManager::Instance().SetLanguage(
            std::string(lang) == "en" ? tarn::SystemLanguage::English : tarn::SystemLanguage::Japanese);
        eng::SceneManager::LoadSceneImmediate("MainMenu");
        Step(60);
        AnswerNetworkWindow();
        tarn::GameManager* gm = tarn::GameManager::Instance();
        gm->PlayerName("Angler");
        gm->NiftyCloudData().ProfileId(std::string("profile-6"));
        tarn::GameGUIManager* manager = tarn::GameGUIManager::Instance();
        eng::GameObject* indexGo = manager->m_LeaderBoardIndexGUI.Get();
        ASSERT_NE(indexGo, nullptr);
        auto* index = indexGo->GetComponent<tarn::LeaderBoardIndexGUI>();
        manager->ShowMainMenu(false);
        indexGo->SetActive(true);
        Shot("index", lang);
        const double menuMs = FrameMs();

        // 25 entrants of the day's cycle, the player seventh among them.
        FillTournamentRows(25);
        gm->GetTournamentNum = kViewDay % 10;
        gm->PlayerData().setTournamentParticipationIndex(kViewDay % 10, kViewDay / 10);
        gm->setTournamentRankingScoreIndex(kViewDay % 10, gm->TournamentRanking[6].mRankingData);
        tarn::TournamentRankingMaxLengthGUI* maxLength = index->mTournamentBoards.maxLength.Get();
        maxLength->mReturnTo = indexGo;
        maxLength->OpenTournamentRankingMaxLength(tarn::LeaderBoardGUI::OpenType::PauseState, kViewDay);
        Step();
        AnswerNetworkWindow();
        ASSERT_TRUE(maxLength->IsShown());
        EXPECT_EQ(maxLength->DrawnRows().size(), 20u);
        EXPECT_EQ(maxLength->OwnPlace(), 7);
        Shot("maxlength", lang);
        // The list scrolled to its end: rows 16 to 20 in view.
        eng::Vector3 p = maxLength->mContent->transform()->localPosition();
        p.y = 900.0f;
        maxLength->mContent->transform()->set_localPosition(p);
        Step();
        Shot("maxlength_end", lang);
        if (std::string(lang) == "jp") {
            // What a shown 25-row board costs a frame, drawing included.
            const double ms = FrameMs();
            RecordProperty("board25FrameMs", std::to_string(ms));
            RecordProperty("indexFrameMs", std::to_string(menuMs));
            std::printf("index frame %.2f ms, 25-row board frame %.2f ms\n", menuMs, ms);
            // The menu's course behind it takes most of a frame under a software renderer on a
            // shared machine; the board itself must fit in a frame's budget at 30 per second.
            EXPECT_LT(ms - menuMs, 1000.0 / 30.0) << "what a 25-row board adds to a frame";
        }
        // The card of the own row.
        maxLength->TouchRanker25();
        Step();
        Shot("card", lang);
        eng::GameObject* root = manager->mMainMenuGUI->transform()->parent()->gameObject();
        if (eng::Transform* card = root->transform()->Find("ProfileGUI"))
            card->gameObject()->GetComponent<tarn::ProfileGUI>()->closeProfileGUI();
        maxLength->CloseTournamentRankingMaxLength();
        Step();

        // A fish-count board the player has not entered: the minus sign and the dashes.
        FillTournamentRows(8);
        for (int i = 0; i < 8; ++i)
            gm->TournamentRanking[size_t(i)].mRankingData =
                2 * kViewCycle + (20 - i) * kViewField + 200000 - 5000 * i;
        gm->PlayerData().setTournamentParticipationIndex(kViewDay % 10, 0);
        tarn::TournamentRankingFishNumGUI* fishNum = index->mTournamentBoards.fishNum.Get();
        fishNum->mReturnTo = indexGo;
        fishNum->OpenTournamentRankingFishNum(tarn::LeaderBoardGUI::OpenType::PauseState, kViewDay);
        Step();
        AnswerNetworkWindow();
        ASSERT_TRUE(fishNum->IsShown());
        Shot("fishnum", lang);
        fishNum->CloseTournamentRankingFishNum();
        Step();

        // The mission board of six profiles, one of them without clears (not drawn).
        gm->SetMissionTotalPoint(0);
        gm->SetMissionTotalClear(0);
        auto& rows = gm->SelectProfile();
        const int kPoints[] = {4200, 3900, 3900, 2500, 1200, 900};
        const int kClears[] = {60, 55, 55, 0, 30, 12};
        for (int i = 0; i < 6; ++i) {
            *rows[size_t(i)] = tarn::cTournamentParams{};
            rows[size_t(i)]->mName = "Player" + std::to_string(i + 1);
            rows[size_t(i)]->mAvatarID = i * 3;
            rows[size_t(i)]->mAvatarClothes = i * 2;
            rows[size_t(i)]->mProfileId = "m" + std::to_string(i);
            rows[size_t(i)]->mMissionTotalPoint = kPoints[i];
            rows[size_t(i)]->mMissionTotalClearNum = kClears[i];
        }
        gm->RankingCount = 6;
        tarn::MissionRankingGUI* mission = index->mMissionRanking.Get();
        mission->mReturnTo = indexGo;
        mission->OpenMissionRanking(tarn::LeaderBoardGUI::OpenType::PauseState);
        Step();
        AnswerNetworkWindow();
        ASSERT_TRUE(mission->IsShown());
        EXPECT_EQ(mission->DrawnRows().size(), 5u);
        Shot("mission", lang);
        mission->CloseMissionRanking();
        Step();
        EXPECT_TRUE(indexGo->activeSelf());
    }
    tarn::LanguageManager::Instance().SetLanguage(before);
}

}  // namespace
