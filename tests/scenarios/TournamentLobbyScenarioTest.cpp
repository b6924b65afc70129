// The tournament lobby as the main menu opens it, on a store of known entries: today's and
// tomorrow's lobby with the time left, the conditions, the top three with their shared places and
// the own record and place in both languages; the build waits for the server clock; a past lobby
// pays its pending reward once, even through a re-request, and goes back to the past index; a
// failed own-place count shows the dashes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/Backend.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/language/AutoTextSetter.h"
#include "game/language/LanguageManager.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MainMenuGUI.h"
#include "game/modes/tournaments/TournamentGUI.h"
#include "game/modes/tournaments/TournamentLobby.h"
#include "game/modes/tournaments/TournamentPastIndexGUI.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/MenuFixture.h"

namespace tarn {
namespace {

constexpr int64_t kLobbyCycle = 1000000000000;
constexpr int64_t kLobbyField = 10000000;
constexpr int kLobbyDay = 20;  // tournament 0 of cycle 2
constexpr const char* kLobbyOwnId = "ownProfile";

eng::net::Record LobbyEntry(int n, const std::string& name, const std::string& id, int64_t sort,
                            int face = 1) {
    eng::net::Record r("TournamentData" + std::to_string(n));
    r.Set("PlayerName", name);
    r.Set("ProfileId", id);
    r.Set("avatarFace", int32_t(face));
    r.Set("avatarBody", int32_t(2));
    r.Set("sort", sort);
    return r;
}
int64_t LobbyFish(int cycle, int count, int64_t weight) {
    return cycle * kLobbyCycle + count * kLobbyField + weight;
}

class TournamentLobbyScenario : public test::MenuFixture {
  protected:
    void TearDown() override {
        LanguageManager::Instance().SetLanguage(SystemLanguage::Japanese);
        MenuFixture::TearDown();
    }
    std::vector<eng::net::Record> Seed() {
        std::vector<eng::net::Record> seed{test::SettingsRecord()};
        // Cycle 2 of tournament 0, best first: two tie at 12 fish and 2500.00 g, a computer entrant
        // with a face id no picture has, then the player.
        seed.push_back(LobbyEntry(0, "Ann", "annProfile", LobbyFish(2, 12, 250000)));
        seed.push_back(LobbyEntry(0, "Ben", "benProfile", LobbyFish(2, 12, 250000), 20));
        seed.push_back(LobbyEntry(0, "Mori", "", LobbyFish(2, 12, 240000)));
        seed.push_back(LobbyEntry(0, "Me", kLobbyOwnId, LobbyFish(2, 11, 300000)));
        // Yesterday's tournament 9 of cycle 1 weighs the three heaviest: the player finished second
        // with 5000.00 g.
        seed.push_back(LobbyEntry(9, "Ann", "annProfile", kLobbyCycle + 600000));
        seed.push_back(LobbyEntry(9, "Me", kLobbyOwnId, kLobbyCycle + 500000));
        return seed;
    }
    std::shared_ptr<eng::net::MemoryBackend> ToMainMenu() {
        auto store = test::InstallMemoryBackend(Seed());
        store->SetServerTime({test::ServerTimeOfDay(kLobbyDay)});
        ReachMainMenu();
        gm()->NiftyCloudData().ProfileId(std::string(kLobbyOwnId));
        return store;
    }
    // The player's own entry of tournament n in cycle c, as an upload leaves it in the save.
    static void Entered(int n, int cycle, int64_t score) {
        gm()->PlayerData().setTournamentParticipationIndex(n, cycle);
        gm()->setTournamentJoinFlag(n, 1);
        gm()->setTournamentRankingScoreIndex(n, score);
    }
    bool Settle() { return test::SettleBackendInFrames(engine()); }
    bool Until(const std::function<bool()>& done) { return RunSettlingUntil(done, 8.0f); }
    static TournamentGUI* Lobby() { return GameGUIManager::Instance()->m_TournamentGUI.Get(); }
    bool OpenedAndDrawn() {
        return Until(
            [] { return Lobby()->IsOpen() && !Lobby()->IsLoading() && !Lobby()->IsTopRankerLoading(); });
    }
    static eng::GameObject* MenuButton(const char* name) {
        return Under(GameGUIManager::Instance()->mMainMenuGUI->gameObject(), name);
    }
    static std::string TextOf(const eng::Ref<eng::SpriteText>& label) {
        return label ? label->text() : "(none)";
    }
    static std::string TextOf(const eng::Ref<AutoTextSetter>& label) {
        auto* text = label ? label->gameObject()->GetComponent<eng::SpriteText>() : nullptr;
        return text ? text->text() : "(none)";
    }
    static std::string SpriteOf(const eng::Ref<eng::Sprite>& sprite) {
        return sprite ? sprite->CurrentSpriteName().value_or("") : "(none)";
    }
};

TEST_F(TournamentLobbyScenario, TodaysLobbyShowsItsTournamentTopThreeAndTheOwnEntry) {
    ToMainMenu();
    Entered(0, 2, LobbyFish(2, 11, 300000));
    ASSERT_NO_FATAL_FAILURE(Tap(MenuButton("TournamentButton")));
    ASSERT_TRUE(OpenedAndDrawn());
    TournamentGUI* lobby = Lobby();
    EXPECT_EQ(lobby->LobbyDay(), kLobbyDay);
    EXPECT_EQ(SpriteOf(lobby->m_TournamentIcon), "tournaments_img00_jp");
    NCMBEventManager* net = backend();
    EXPECT_EQ(TextOf(lobby->m_TournamentEndTime), std::to_string(net->RemainTimeHour()) + "時間" +
                                                      std::to_string(net->RemainTimeMinute()) + "分");
    EXPECT_EQ(TextOf(lobby->m_TournamentEndText), "終了まで");
    const auto info = gm()->GetTournamentConditionInformation();
    EXPECT_EQ(TextOf(lobby->m_TournamentGameStartTime),
              TournamentLobby::ClockText(info.startTimeHour, info.startTimeMinute));
    EXPECT_EQ(TextOf(lobby->m_Description00), "釣った魚の数で競います") << "tournament 0 counts fish";
    EXPECT_EQ(TextOf(lobby->m_StageName), "サンダーレイク");
    EXPECT_FALSE(TextOf(lobby->m_SeasonText).empty());
    EXPECT_TRUE(lobby->mGoFishingButton->activeSelf());

    // Places 1, 1, 3 (the store orders the tie as it likes); the face id 20 has no picture and
    // shows picture 0.
    const std::string first = TextOf(lobby->m_TopRankerName[0]), second = TextOf(lobby->m_TopRankerName[1]);
    EXPECT_TRUE((first == "Ann" && second == "Ben") || (first == "Ben" && second == "Ann"))
        << first << second;
    EXPECT_EQ(TextOf(lobby->m_TopRankerName[2]), "Mori");
    const char* places[] = {"num_b_1", "num_b_1", "num_b_3"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(SpriteOf(lobby->mTopRankerNum[size_t(i)]), places[i]) << i;
        const bool ben = TextOf(lobby->m_TopRankerName[size_t(i)]) == "Ben";
        EXPECT_EQ(SpriteOf(lobby->m_TopRankerFace[size_t(i)]),
                  ben ? "icon_character000" : "icon_character001")
            << i;
        EXPECT_EQ(SpriteOf(lobby->m_TopRankerClothes[size_t(i)]), "icon_character_body002") << i;
    }
    // Three entries are better than the player's 11 fish.
    EXPECT_EQ(TextOf(lobby->m_PlayerRecord), "11");
    EXPECT_EQ(TextOf(lobby->m_PlayerRank), "4");
    EXPECT_EQ(TextOf(lobby->m_PlayerRankUnit), "位");
    EXPECT_EQ(TextOf(lobby->m_KeeperSize), "25");
}

TEST_F(TournamentLobbyScenario, TomorrowsLobbyInEnglishWithTheDashesOfANewEntrant) {
    LanguageManager::Instance().SetLanguage(SystemLanguage::English);
    ToMainMenu();
    ASSERT_NO_FATAL_FAILURE(Tap(MenuButton("TournamentUnderButton")));
    ASSERT_TRUE(OpenedAndDrawn());
    TournamentGUI* lobby = Lobby();
    EXPECT_EQ(lobby->LobbyDay(), kLobbyDay + 1);
    EXPECT_EQ(gm()->GetTournamentNum, 1);
    EXPECT_EQ(SpriteOf(lobby->m_TournamentIcon), "tournaments_img01_en");
    NCMBEventManager* net = backend();
    EXPECT_EQ(TextOf(lobby->m_TournamentEndTime), std::to_string(net->RemainTimeHour() + 24) + "Hour" +
                                                      std::to_string(net->RemainTimeMinute()) + "Minute");
    // Tournament 1 weighs the three heaviest: English names it on the second label.
    EXPECT_FALSE(lobby->m_PlayerRecordKind->gameObject()->activeSelf());
    EXPECT_TRUE(lobby->m_PlayerRecordTotalWeight->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(lobby->m_PlayerRecordTotalWeight), "Total weight");
    EXPECT_EQ(TextOf(lobby->m_PlayerRecordUnit), "lbs");
    EXPECT_EQ(TextOf(lobby->m_PlayerRecord), TournamentLobby::Dash);
    EXPECT_EQ(TextOf(lobby->m_PlayerRank), TournamentLobby::Dash);
    EXPECT_EQ(TextOf(lobby->m_PlayerRankUnit), "th");
    EXPECT_EQ(TextOf(lobby->m_KeeperSize), "12") << "the drawn size in inches";
    for (const auto& name : lobby->m_TopRankerName) EXPECT_EQ(TextOf(name), TournamentLobby::Dash);
    for (const auto& face : lobby->m_TopRankerFace) EXPECT_FALSE(face->gameObject()->activeSelf());
}

TEST_F(TournamentLobbyScenario, TheLobbyIsBuiltOnlyOnceTheServerClockHasAnswered) {
    auto store = ToMainMenu();
    // As before the settings record was read: the day is 0 and the clock is asked at opening.
    NCMBEventManager::SetEventCourseDay(0);
    store->SetAutoDeliver(false);
    Lobby()->openTournamentGUI(false);
    Step(5);
    EXPECT_TRUE(Lobby()->IsLoading()) << "built on day 0 it would show tournament 0 of cycle 0";
    EXPECT_FALSE(Lobby()->IsOpen());
    store->SetAutoDeliver(true);
    ASSERT_TRUE(OpenedAndDrawn());
    EXPECT_EQ(NCMBEventManager::EventCourseDay(), kLobbyDay);
    EXPECT_EQ(Lobby()->LobbyDay(), kLobbyDay);
    EXPECT_EQ(gm()->GetStartTournamentDayNum, kLobbyDay);
}

TEST_F(TournamentLobbyScenario, APastLobbyPaysItsRewardOnceAndGoesBackToThePastIndex) {
    ToMainMenu();
    Entered(9, 1, kLobbyCycle + 500000);
    std::vector<std::pair<int, int>> paid;
    TournamentGUI* lobby = Lobby();
    lobby->payPastReward = [&](int place, int n) { paid.emplace_back(place, n); };
    lobby->openPastTournamentGUI(0, true);
    ASSERT_TRUE(OpenedAndDrawn());
    EXPECT_TRUE(lobby->IsPast());
    EXPECT_EQ(lobby->LobbyDay(), kLobbyDay - 1);
    EXPECT_FALSE(lobby->mGoFishingButton->activeSelf()) << "a finished tournament cannot be fished";
    EXPECT_FALSE(lobby->m_TournamentEndTime->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(lobby->m_TournamentEndText), "この大会は終了しました");
    EXPECT_EQ(TextOf(lobby->m_PlayerRank), "2");
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0], std::make_pair(2, 9));

    // A re-request of the same opening draws again but pays nothing more.
    gm()->IsReReceiveFlag = true;
    Step();
    EXPECT_TRUE(lobby->IsTopRankerLoading());
    ASSERT_TRUE(OpenedAndDrawn());
    EXPECT_EQ(paid.size(), 1u);

    eng::Transform* back = lobby->mLobby->transform()->Find("BackButton");
    ASSERT_NO_FATAL_FAILURE(Tap(back->gameObject()));
    EXPECT_FALSE(lobby->IsOpen());
    EXPECT_TRUE(GameGUIManager::Instance()->mTournamentPastIndexGUI->gameObject()->activeSelf());
}

TEST_F(TournamentLobbyScenario, AFailedOwnPlaceShowsTheDashesAndHoldsThePendingReward) {
    auto store = ToMainMenu();
    Entered(9, 1, kLobbyCycle + 500000);
    int paid = 0;
    TournamentGUI* lobby = Lobby();
    lobby->payPastReward = [&](int, int) { ++paid; };
    store->FailNext(eng::net::CallKind::Count);
    lobby->openPastTournamentGUI(0, true);
    ASSERT_TRUE(OpenedAndDrawn());
    EXPECT_EQ(gm()->TournamentPlayerRank, -1);
    EXPECT_EQ(TextOf(lobby->m_PlayerRank), TournamentLobby::Dash);
    EXPECT_EQ(TextOf(lobby->m_PlayerRecord), "5000.00") << "entered: the record still shows";
    EXPECT_EQ(paid, 0);
    // The receive-error window's Yes asks again; the answer pays.
    ASSERT_TRUE(backend()->ErrorLogCheckActive());
    gm()->IsReReceiveFlag = true;
    backend()->ErrorWindow()->closeDialog();
    gm()->IsReReceiveFlag = true;
    ASSERT_TRUE(Until([&] { return paid == 1 && !lobby->IsTopRankerLoading(); }));
    EXPECT_EQ(TextOf(lobby->m_PlayerRank), "2");
}

}  // namespace
}  // namespace tarn
