#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/core/save/SaveDataLink.h"
#include "game/core/save/SaveData_EventData.h"
#include "game/menus/EventBingoCardGUI.h"
#include "game/online/NCMBEventManager.h"
#include "tests/game/core/gamemanager/GameManagerFixture.h"

namespace {

using tarn::NCMBEventManager;
using tarn::SaveDataLink;
using Bingo = tarn::EventBingoCardGUI::BingoType;

constexpr double LinksRun = 1000000000000.0;  // an event run in a stored result

// The scene set-up wires the records to the backend's day and the bingo card's deal before the game
// manager is made; these go through that wiring, not through hooks set by hand.
class GameManagerLinks : public tarn::test::GameManagerFixture {
  protected:
    void TearDown() override {
        NCMBEventManager::SetEventCourseDay(0);
        GameManagerFixture::TearDown();
    }
};

TEST_F(GameManagerLinks, TheRecordsReadTheBackendsDay) {
    NCMBEventManager::SetEventCourseDay(100);
    EXPECT_EQ(SaveDataLink::EventCourseDay(), 100);
    // Day 100 runs kind 2 in its run 2: a result of run 1 is restamped. Read on day 0 instead, the
    // same value would belong to a later run than the calendar's and read -1.
    gm->setEventIndexData(2, 1 * LinksRun + 40);
    EXPECT_EQ(gm->getEventIndexData(2), 2 * LinksRun);
}

TEST_F(GameManagerLinks, LastWeeksBingoRestartedDealsACardIntoTheManagersRecordAndSavesIt) {
    // Day 91: last week is day 84, run 1 of the bingo sheet (kind 14); its stored run 0 restarts.
    NCMBEventManager::SetEventCourseDay(91);
    eng::Random::InitState(5);
    tarn::SaveData::EventData& event = *gm->GetSaveData().eventData;
    event.setEventIndexData(14, 0);
    event.setHoleBingo(2, true);
    event.setTempIsBingoHole(7, true);

    EXPECT_EQ(gm->getEventIndexOldData(14), 1 * LinksRun);
    int bassBig = 0;
    for (int cell = 0; cell < 9; ++cell) {
        bassBig += gm->getBingoType(cell) == Bingo::LargeMouthBass_Big ? 1 : 0;
        EXPECT_FALSE(event.getHoleBingo(cell)) << cell;
        EXPECT_FALSE(event.getTempIsBingoHole(cell)) << cell;
    }
    EXPECT_EQ(bassBig, 1);

    // The deal saved all files: a fresh store reads the same card.
    tarn::SaveData reread;
    reread.Load();
    for (int cell = 0; cell < 9; ++cell) {
        EXPECT_EQ(reread.eventData->getBingoType(cell), gm->getBingoType(cell)) << cell;
    }
}

}  // namespace
