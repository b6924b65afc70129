/*
 * Checks the working state that the game manager holds during a run: the order of rival times,
 * result rows, direction marks, outing counters, device checks and the share action. Accessors
 * handle bad indexes by logging an error or giving a default, and rows left empty are filled in
 * when they are read. Starting an outing clears its counters and lets the once-per-outing sends go
 * out again. Sharing writes a screenshot first and opens the sheet about two seconds later, still
 * with its text if the picture cannot be written.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Storage.h"
#include "game/online/NCMBEventManager.h"
#include "tests/game/core/gamemanager/GameManagerFixture.h"
#include "tests/support/BackendSupport.h"

namespace {

using tarn::GameManager;

class GameManagerState : public tarn::test::GameManagerFixture {};

TEST_F(GameManagerState, TheRivalTimeShuffleIsAPermutation) {
    gm->InitNpcFishingTimeIndex();
    for (int i = 0; i < 19; ++i) EXPECT_EQ(gm->NpcFishingTimeIndex(i), i);
    // Every draw 0: each place in turn swaps with the first, which walks the list round by one.
    for (int i = 0; i < 19; ++i) Script().PushInt(0);
    gm->ShuffleNpcFishingTimeIndex();
    // With three entries the steps would be 0 1 2, then 1 0 2, then 2 0 1. With 19, the value 18
    // ends in front and each of the others moves up one place.
    EXPECT_EQ(gm->NpcFishingTimeIndex(0), 18);
    for (int i = 1; i < 19; ++i) EXPECT_EQ(gm->NpcFishingTimeIndex(i), i - 1);
    // Drawn by the generator: still each of 0..18 once.
    for (int round = 0; round < 20; ++round) {
        gm->InitNpcFishingTimeIndex();
        gm->ShuffleNpcFishingTimeIndex();
        std::vector<int> seen;
        for (int i = 0; i < 19; ++i) seen.push_back(gm->NpcFishingTimeIndex(i));
        // Once sorted, the values must be exactly 0 to 18, so a lost or doubled entry shows up at
        // once.
        std::sort(seen.begin(), seen.end());
        for (int i = 0; i < 19; ++i) EXPECT_EQ(seen[size_t(i)], i);
    }
    eng::LogCapture log;
    // 19 is one past the last place. It reads as 0 and logs the index.
    EXPECT_EQ(gm->NpcFishingTimeIndex(19), 0);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "19"));
}

TEST_F(GameManagerState, ResultHoldersReadBackFull) {
    gm->SelectProfile()[3]->mName = std::string("filled");
    gm->SelectProfile()[7].reset();  // a row the backend left empty
    // The accessor is called again after the reset because the call itself puts a fresh row in the
    // empty place.
    auto& rows = gm->SelectProfile();
    EXPECT_EQ(rows.size(), 25u);
    for (const auto& row : rows) EXPECT_NE(row, nullptr);
    EXPECT_EQ(rows[3]->mName, std::optional<std::string>("filled")) << "a filled row is kept";
    for (const auto& row : gm->TournamentReplayDataNpc()) {
        // Unfilled rows are real objects without a profile id, so it is the id, not the pointer,
        // that tells whether a row holds data.
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(row->profileId.has_value());
    }
    for (const auto& row : gm->setTournamentTopRankerData()) EXPECT_NE(row, nullptr);
}

TEST_F(GameManagerState, DirectionMarksAboveTwoReadFalse) {
    gm->setAllDirectionGUIDisp(true);
    EXPECT_TRUE(gm->getAllDirectionGUIDisp(2));
    EXPECT_FALSE(gm->getAllDirectionGUIDisp(3));
    EXPECT_FALSE(gm->getAllDirectionGUIDisp(-1));
    gm->setDirectionGUIDisp(1, false);
    EXPECT_FALSE(gm->getAllDirectionGUIDisp(1));
    EXPECT_TRUE(gm->getAllDirectionGUIDisp(0));
}

TEST_F(GameManagerState, TheOutingCountersStartAfreshWithEachOuting) {
    // The counters are moved off zero first, so that the zeros after the outing starts prove a
    // reset.
    gm->FishSizeNum(3);
    gm->StageFishNum(4);
    gm->DeepFishGroupAddMax(5);
    gm->DeepFishGroupAdd();
    gm->DeepFishAdd(2);
    gm->PositionType(1);
    gm->SetOverKeeperSizeNum(0);
    gm->SetOverWeightNum(4);
    gm->IsTimeUpFlag = true;
    gm->ClearStarNum = 3;
    eng::LogCapture log;
    // Size classes run up to 3, so 4 is refused with an error.
    gm->FishSizeNum(4);  // no such size class
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "FishSizeNum"));
    EXPECT_EQ(gm->GetFishSizeNum(3), 1);
    EXPECT_EQ(gm->GetDeepFishGroupAddMax(), 5);

    tarn::NCMBEventManager* backend = tarn::NCMBEventManager::Instance();
    tarn::test::InstallMemoryBackend();
    // This uses up the single profile send allowed in an outing. Starting the outing allows it
    // again, and since the request list is emptied before the second call, the one request counted
    // at the end must be that call's.
    backend->SetProfileData(false);
    gm->LoadGameScene();
    EXPECT_EQ(gm->GetFishSizeNum(3), 0);
    EXPECT_EQ(gm->GetStageFishNum(4), 0);
    EXPECT_EQ(gm->GetDeepFishGroupAddMax() + gm->GetDeepFishGroupAdd() + gm->GetDeepFishAdd(), 0);
    EXPECT_EQ(gm->GetPositionType(1), 0);
    EXPECT_EQ(gm->GetOverKeeperSizeNum(0), 0);
    EXPECT_EQ(gm->GetOverWeightNum(4), 0);
    EXPECT_FALSE(gm->IsTimeUpFlag);
    EXPECT_EQ(gm->ClearStarNum, 0);
    backend->ClearRequests();
    backend->SetProfileData(false);
    EXPECT_EQ(backend->Requests().size(), 1u) << "the once-per-outing sends were cleared";
}

TEST_F(GameManagerState, LanguageMakerAndMargin) {
    struct Case {
        const char* lang;
        bool english;
    };
    // Any language here other than Japanese, such as French, counts as English.
    const Case kCases[] = {{"ja", false}, {"en", true}, {"fr", true}};
    for (const Case& c : kCases) {
        host.device->lang = c.lang;
        tarn::LanguageManager::Reset();
        EXPECT_EQ(gm->CheckLanguage(), c.english) << c.lang;
    }
    host.device->maker = "Amazon";
    EXPECT_TRUE(gm->KindleCheck());
    // The maker's name is compared with its letter case, so the lower-case form does not match.
    host.device->maker = "amazon";
    EXPECT_FALSE(gm->KindleCheck());
    eng::Screen::SetSize(1280, 720);
    EXPECT_FLOAT_EQ(gm->getScrollViewPosMargin(), 20.0f) << "720 / 540 × 15";
}

TEST_F(GameManagerState, ShareWritesTheScreenThenOpensTheSheet) {
    const std::string path = tarn::GameManager::GetDocumentPath() + "shareimage.png";
    ASSERT_FALSE(path.empty());
    // A file with other content is already in place, so the PNG signature checked below shows that
    // it was replaced.
    eng::Storage::WriteAllText(path, "an older picture");
    gm->ShareAction();
    Step();
    auto bytes = eng::Storage::ReadAllBytes(path);
    ASSERT_TRUE(bytes.has_value());
    ASSERT_GE(bytes->size(), 8u);
    EXPECT_EQ((*bytes)[0], 0x89);
    EXPECT_EQ((*bytes)[1], 'P');
    EXPECT_TRUE(host.shareSheet->requests.empty());
    // Two seconds of game time later.
    const double written = eng::Time::timeAsDouble();
    // The wait is counted in game time from the frame after the share began, and the tiny
    // tolerance absorbs rounding in the summed frame times.
    ASSERT_TRUE(RunUntil([&] { return !host.shareSheet->requests.empty(); }, 3));
    EXPECT_GE(eng::Time::timeAsDouble() - written, 2.0 - 1e-6);
    const eng::ShareRequest& share = host.shareSheet->requests.front();
    EXPECT_EQ(share.text, "Tarnwade \n");
    EXPECT_EQ(share.link, gm->shareStoreUrl + " \n");
    EXPECT_EQ(share.imagePath, path);
}

}  // namespace

namespace {

TEST_F(GameManagerState, AShareImageThatCannotBeWrittenLeavesTheText) {
    // A data folder under a plain file cannot be made.
    const std::string blocker = data().File("blocker");
    eng::Storage::WriteAllText(blocker, "x");
    // The path runs through a plain file, so the folder cannot be created and writing the picture
    // fails.
    eng::Storage::SetDataFolder(blocker + "/inside");
    eng::LogCapture log;
    gm->ShareAction();
    ASSERT_TRUE(RunUntil([&] { return !host.shareSheet->requests.empty(); }, 3));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "share image"));
    // The sheet still opens, with an empty image path in place of one to a file that does not
    // exist.
    EXPECT_EQ(host.shareSheet->requests.front().imagePath, "");
    EXPECT_EQ(host.shareSheet->requests.front().text, "Tarnwade \n");
}

}  // namespace
