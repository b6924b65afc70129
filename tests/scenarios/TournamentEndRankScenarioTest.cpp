// The end rank window of a tournament outing in the fishing scene: it asks for the own place once
// the entry is off and fills with the place and the counted record; a failed count shows the dash;
// a tournament that closed meanwhile shows no window, and from the weigh-in question the outing
// is left as the window's OK would leave it.
#include <gtest/gtest.h>

#include <string>

#include "engine/net/Backend.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/modes/TournamentEndNowRankGUI.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/CatchFixture.h"

namespace {

constexpr int64_t kEndCycle = 1000000000000;
constexpr int64_t kEndField = 10000000;

class TournamentEndRankScenario : public tarn::test::CatchFixture {
  protected:
    // Tournament n of the lobby day 12 (today's is 2, tomorrow's 3), a fish-count one, with other
    // entrants of cycle 1 on the store.
    std::shared_ptr<eng::net::MemoryBackend> Outing(int n) {
        EnterMode(Status::Tournament, tarn::CourseType::ThunderLake, [n] {
            gm()->m_TournamentDataTbl.rows[size_t(n)].condition =
                tarn::GameManagerTypes::TournamentConditionType::FishNum;
            gm()->m_TournamentDataTbl.rows[size_t(n)].target = tarn::FishType::Any;
            gm()->SetTournamentData(0, 12);
        });
        gm()->GetTournamentNum = n;
        gm()->GetStartTournamentDayNum = 12;
        gm()->TournamentIndex = 0;
        std::vector<eng::net::Record> seed{tarn::test::SettingsRecord()};
        for (int count : {9, 6, 2}) {
            eng::net::Record r("TournamentData" + std::to_string(12 % 10));
            r.Set("PlayerName", std::string("Rival"));
            r.Set("ProfileId", std::string("rival") + std::to_string(count));
            r.Set("sort", kEndCycle + count * kEndField);
            seed.push_back(r);
        }
        auto store = tarn::test::InstallMemoryBackend(seed);
        store->SetServerTime({tarn::test::ServerTimeOfDay(12)});
        EXPECT_TRUE(tarn::test::SettleBackend());
        tarn::NCMBEventManager::SetEventCourseDay(12);  // the clock read at the time-up
        return store;
    }
    bool Filled(tarn::TournamentEndNowRankGUI* window) {
        return RunUntil(
            [&] {
                tarn::test::SettleBackend();
                return window->IsFilled();
            },
            5.0f);
    }
    static std::string TextOf(const eng::Ref<eng::SpriteText>& t) { return t ? t->text() : "(none)"; }
};

TEST_F(TournamentEndRankScenario, TheWindowShowsThePlaceAndTheCountedRecord) {
    Outing(2);
    // The upload kept 4 fish of this cycle (1 today and 3 of an earlier outing): two rivals are better.
    gm()->PlayerData().setTournamentParticipationIndex(2, 1);
    gm()->setTournamentRankingScoreIndex(2, kEndCycle + 4 * kEndField);
    Land(Landed(tarn::FishType::Carp, Size::Middle, 1200.0f, 40.0f));
    tarn::TournamentEndNowRankGUI* window = tarn::TournamentEndNowRankGUI::Instance();
    window->SendTournamentDataFlag = true;
    window->OpenFilter();
    ASSERT_TRUE(Filled(window));
    EXPECT_TRUE(window->IsOpen());
    EXPECT_TRUE(window->mParent->activeSelf());
    EXPECT_EQ(gm()->TournamentPlayerRank, 3);
    EXPECT_EQ(TextOf(window->mRank), "3位");
    EXPECT_EQ(TextOf(window->mResult), "4匹") << "the saved count of the cycle beats the outing's 1";
}

TEST_F(TournamentEndRankScenario, AFailedCountShowsTheDashAndTheRecordStill) {
    auto store = Outing(2);
    English();
    store->FailNext(eng::net::CallKind::Count);
    Land(Landed(tarn::FishType::Carp, Size::Middle, 1200.0f, 40.0f));
    tarn::TournamentEndNowRankGUI* window = tarn::TournamentEndNowRankGUI::Instance();
    window->SendTournamentDataFlag = true;
    window->OpenFilter();
    ASSERT_TRUE(Filled(window));
    EXPECT_EQ(TextOf(window->mRank), " - th");
    EXPECT_EQ(TextOf(window->mResult), "1") << "an entry of another cycle: this outing's fish";
    EXPECT_FALSE(backend()->ErrorLogCheckActive()) << "the end window opens no error window";
}

TEST_F(TournamentEndRankScenario, AClosedTournamentShowsNoWindowAndTheWeighInLeavesTheOuting) {
    struct Case {
        bool fromWeighIn;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.fromWeighIn);
        Outing(5);  // neither today's 2 nor tomorrow's 3
        tarn::TournamentEndNowRankGUI* window = tarn::TournamentEndNowRankGUI::Instance();
        window->OkButtonMessage = c.fromWeighIn ? tarn::TournamentEndNowRankGUI::ReturnMenuMessage : "";
        window->OpenFilter();
        ASSERT_TRUE(Filled(window));
        EXPECT_FALSE(window->mParent->activeSelf());
        EXPECT_FALSE(window->IsOpen()) << "the filter would only stand in the way";
        EXPECT_EQ(gm()->NextSceneName() == "MainMenu", c.fromWeighIn);
        if (c.fromWeighIn) {
            ASSERT_TRUE(RunUntil([] { return ActiveScene() == "MainMenu"; }, 8.0f));
        }
    }
}

}  // namespace
