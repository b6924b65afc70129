// The whole tournament loop by taps on the embedded store, its clock scripted: the main menu's
// lobby, go fishing, a catch, the time-up and weigh-in, the end rank window and back to the menu;
// a relaunch on the next server day brings the reward notice, whose Yes opens that day's lobby and
// pays the place's coins and trophy once; a further relaunch pays nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>

#include "game/online/NCMBEventManager.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/TournamentLoopFixture.h"

namespace tarn {
namespace {

// Day 41 holds tournament 1 of cycle 4.
constexpr int kWholeLoopDay = 41;

class TournamentWholeLoopScenario : public test::TournamentLoopFixture {
  protected:
    void OpenStore() {
        test::InstallEmbeddedBackendOnClock(data().File("backend.db"), "whole-loop", &s_WholeLoopMs);
    }
    static std::atomic<int64_t> s_WholeLoopMs;
};

std::atomic<int64_t> TournamentWholeLoopScenario::s_WholeLoopMs{0};

TEST_F(TournamentWholeLoopScenario, PlayWeighInAndTheNextDaysNoticePaysThePlaceOnce) {
    s_WholeLoopMs = test::ServerTimeOfDay(kWholeLoopDay);
    OpenStore();
    ASSERT_NO_FATAL_FAILURE(ReachMainMenu());
    ASSERT_EQ(NCMBEventManager::EventCourseDay(), kWholeLoopDay);
    ShortDays();
    ASSERT_NO_FATAL_FAILURE(OpenTodaysLobby());
    EXPECT_EQ(Lobby()->LobbyDay(), kWholeLoopDay);
    ASSERT_NO_FATAL_FAILURE(GoFishing());
    ASSERT_NO_FATAL_FAILURE(LandACatch());
    int place = 0;
    ASSERT_NO_FATAL_FAILURE(WeighIn(kWholeLoopDay, place));
    ASSERT_NO_FATAL_FAILURE(BackToTheMenu());

    s_WholeLoopMs = test::ServerTimeOfDay(kWholeLoopDay + 1, 8 * 60);
    ASSERT_NO_FATAL_FAILURE(Relaunch([this] { OpenStore(); }));
    ASSERT_EQ(NCMBEventManager::EventCourseDay(), kWholeLoopDay + 1);
    ASSERT_NO_FATAL_FAILURE(NoticePaysInThePastLobby(kWholeLoopDay, place));
    ASSERT_NO_FATAL_FAILURE(ARelaunchPaysNothing(kWholeLoopDay, [this] { OpenStore(); }));
}

}  // namespace
}  // namespace tarn
