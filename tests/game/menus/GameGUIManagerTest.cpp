// The main menu's daily information without a player: the past-tournament notice opened once on the
// first run of a day for the most recent waiting reward, the reward mark kept up on later runs, the
// loop that examines day 0 eight times, the event record's roll-over held under a connection error,
// and the tournament icons of a day.
#include <gtest/gtest.h>

#include "engine/sprite/Sprite.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/menus/GameGUIManager.h"
#include "game/modes/tournaments/TournamentGUI.h"
#include "game/modes/tournaments/TournamentInformationWindowGUI.h"
#include "game/online/NCMBEventManager.h"
#include "tests/support/GameSceneFixture.h"

namespace tarn {
namespace {

class DailyInformation : public test::GameSceneFixture {
  protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Boot();
        gm()->PlayerData().FirstStart(true);
        eng::SceneManager::LoadSceneImmediate("MainMenu");
        Step(3);
        manager = GameGUIManager::Instance();
        for (int t = 0; t < 10; ++t) gm()->PlayerData().setTournamentParticipationFlag(t, false);
    }
    void TearDown() override {
        NCMBEventManager::SetEventCourseDay(0);
        GameSceneFixture::TearDown();
    }
    // The player took part in the tournament of day k and its reward waits.
    void Waiting(int k) {
        gm()->PlayerData().setTournamentParticipationIndex(k % 10, k / 10);
        gm()->PlayerData().setTournamentParticipationFlag(k % 10, true);
    }
    bool NoticeOpen() const { return manager->mTournamentInformationWindowGUI->gameObject()->activeSelf(); }
    bool MarkShown() const { return manager->mCoinIcon->gameObject()->activeSelf(); }
    GameGUIManager* manager = nullptr;
};

TEST_F(DailyInformation, TheFirstRunOfADayOpensTheNoticeOnceAndLaterRunsKeepTheMark) {
    NCMBEventManager::SetEventCourseDay(25);
    Waiting(23);
    Waiting(20);
    gm()->OpenTournamentOneDayFlag(true);
    gm()->TournamentInformationDay = 24;
    manager->DrawTournamentInformation();
    EXPECT_TRUE(NoticeOpen());
    EXPECT_TRUE(gm()->OpenTournamentRewardWindowFlag);
    EXPECT_FALSE(gm()->OpenTournamentOneDayFlag()) << "spent for the day, and saved";
    EXPECT_EQ(gm()->TournamentInformationDay, 25);
    EXPECT_TRUE(MarkShown());
    // Its Yes closes it; the next runs of the day only keep the mark while a reward waits.
    manager->mTournamentInformationWindowGUI->TouchYesButton();
    EXPECT_FALSE(gm()->OpenTournamentRewardWindowFlag);
    manager->DrawTournamentInformation();
    EXPECT_FALSE(NoticeOpen());
    EXPECT_TRUE(MarkShown());
    // A day whose flag is spent opens nothing, even on its first run.
    NCMBEventManager::SetEventCourseDay(26);
    manager->DrawTournamentInformation();
    EXPECT_FALSE(NoticeOpen());
    EXPECT_FALSE(MarkShown()) << "the first run of a day shows the mark only with its notice";
}

TEST_F(DailyInformation, PastTournamentsAreTheEightDaysBeforeAndDayZeroStandsInBelowIt) {
    struct Case {
        int day;
        int waiting;  // the day of the tournament taken part in
        bool notice;
    };
    const Case kCases[] = {
        {25, 24, true},   // yesterday
        {25, 17, true},   // eight days back
        {25, 16, false},  // nine days back is past the list
        {3, 0, true},     // days before 0 examine day 0
        {0, 0, true},     // day 0 examines day 0 eight times
        {25, 25, false},  // today's is no past tournament
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.day * 100 + c.waiting);
        for (int t = 0; t < 10; ++t) gm()->PlayerData().setTournamentParticipationFlag(t, false);
        manager->mTournamentInformationWindowGUI->gameObject()->SetActive(false);
        NCMBEventManager::SetEventCourseDay(c.day);
        Waiting(c.waiting);
        gm()->OpenTournamentOneDayFlag(true);
        gm()->TournamentInformationDay = -1;
        manager->DrawTournamentInformation();
        EXPECT_EQ(NoticeOpen(), c.notice);
    }
}

TEST_F(DailyInformation, TheEventRecordFollowsTheCalendarUnlessTheConnectionFailed) {
    NCMBEventManager::SetEventCourseDay(30);
    const int current = gm()->CurrentEvent();
    const int other = (current + 1) % 17;
    // Another kind saved, no connection error: replaced by the current kind, from today.
    gm()->setEventType(other);
    gm()->setStartEventDay(5);
    backend()->IsConnectError(false);
    manager->DrawTournamentInformation();
    EXPECT_EQ(gm()->getEventType(), current);
    EXPECT_EQ(gm()->getStartEventDay(), 30);
    // Under a connection error the record stays; only a missing start day is filled.
    gm()->setEventType(other);
    gm()->setStartEventDay(5);
    backend()->IsConnectError(true);
    manager->DrawTournamentInformation();
    EXPECT_EQ(gm()->getEventType(), other);
    EXPECT_EQ(gm()->getStartEventDay(), 5);
    gm()->setStartEventDay(0);
    manager->DrawTournamentInformation();
    EXPECT_EQ(gm()->getStartEventDay(), 30);
    backend()->IsConnectError(false);
}

TEST_F(DailyInformation, TheIconsShowTodaysAndTomorrowsTournament) {
    const struct {
        int day;
        const char* a;
        const char* b;
    } kCases[] = {{19, "tournaments_main_img09", "tournaments_main_img00"},
                  {0, "tournaments_main_img00", "tournaments_main_img01"},
                  {-3, "tournaments_main_img00", "tournaments_main_img01"}};
    for (const auto& c : kCases) {
        NCMBEventManager::SetEventCourseDay(c.day);
        manager->ChangeTournamentIcon();
        const std::string a = manager->mMenuTournamentIconA->CurrentSpriteName().value_or("");
        const std::string b = manager->mMenuTournamentIconB->CurrentSpriteName().value_or("");
        EXPECT_EQ(a.substr(0, a.size() - 3), c.a) << c.day;
        EXPECT_EQ(b.substr(0, b.size() - 3), c.b) << c.day;
    }
}

}  // namespace
}  // namespace tarn
