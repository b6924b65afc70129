#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "game/core/save/SaveData_EventData.h"
#include "game/menus/EventBingoCardGUI.h"
#include "game/menus/GameGUIManager.h"
#include "tests/game/core/save/SaveTestSupport.h"

namespace {

using namespace tarn;
using namespace tarn::test;
using Bingo = EventBingoCardGUI::BingoType;

struct BingoCard : SaveFixture {
    void SetUp() override {
        SaveFixture::SetUp();
        store.eventData = std::make_unique<SaveData::EventData>();
        link.store = &store;
        link.Install();
    }
    std::array<int, 9> Codes() const {
        std::array<int, 9> codes{};
        for (int cell = 0; cell < 9; ++cell) codes[size_t(cell)] = int(store.eventData->getBingoType(cell));
        return codes;
    }
    SaveData store;
    LinkRecorder link;
};

TEST_F(BingoCard, EveryCardHasTheBassBigEightOtherKindsAndThreeOfEachSize) {
    for (int seed = 0; seed < 300; ++seed) {
        eng::Random::InitState(seed);
        for (int cell = 0; cell < 9; ++cell) {
            store.eventData->setHoleBingo(cell, true);
            store.eventData->setTempIsBingoHole(cell, true);
        }
        GameGUIManager::CreateRandomBingoCard();
        std::set<int> kinds;
        int sizes[3] = {};
        int bass = 0;
        for (int code : Codes()) {
            ASSERT_GE(code, 0);
            ASSERT_LT(code, 36);
            kinds.insert(code / 3);
            ++sizes[code % 3];
            bass += code == int(Bingo::LargeMouthBass_Big) ? 1 : 0;
        }
        EXPECT_EQ(bass, 1) << seed;
        EXPECT_EQ(kinds.size(), 9u) << seed;
        EXPECT_EQ(sizes[0], 3) << seed;
        EXPECT_EQ(sizes[1], 3) << seed;
        EXPECT_EQ(sizes[2], 3) << seed;
        for (int cell = 0; cell < 9; ++cell) {
            EXPECT_FALSE(store.eventData->getHoleBingo(cell));
            EXPECT_FALSE(store.eventData->getTempIsBingoHole(cell));
        }
    }
    EXPECT_EQ(link.saves, 300);
}

TEST_F(BingoCard, ScriptedDealsPlaceTheBassAndBalanceTheSizes) {
    struct Case {
        const char* what;
        std::vector<int> draws;
        std::array<int, 9> codes;
    };
    const Case kCases[] = {
        // A = 0: the first kind draw is discarded for the bass; a repeated kind (1) is skipped. Sizes
        // drawn small, middle, big in turn need no moving.
        {"bass top left",
         {0, 9, 1, 1, 2, 3, 4, 5, 6, 7, 8, 3, 7, 11, 12, 16, 20, 21, 25},
         {2, 3, 7, 11, 12, 16, 20, 21, 25}},
        // A = 8: kinds 1..8, one discarded draw for the bass. All drawn small: the fourth and fifth
        // small become big, the sixth to eighth middle.
        {"bass bottom right",
         {8, 1, 2, 3, 4, 5, 6, 7, 8, 11, 3, 6, 9, 12, 15, 18, 21, 24},
         {3, 6, 9, 14, 17, 19, 22, 25, 2}},
    };
    for (const auto& c : kCases) {
        auto& script = Script();
        for (int d : c.draws) script.PushInt(d);
        GameGUIManager::CreateRandomBingoCard();
        EXPECT_EQ(Codes(), c.codes) << c.what;
        EXPECT_EQ(script.PendingInts(), 0u) << c.what;
    }
}

TEST_F(BingoCard, DrawsThatNeverFindNineKindsStillMakeAWholeCard) {
    // A = 1 and every kind draw 1: the list holds 1 and the bass after the 99,999 draws, and the
    // unused kinds 2..8 complete it in ascending order. Sizes all drawn small: the first three stay
    // small, the next two become big, the last three middle.
    auto& script = Script();
    script.PushInt(1);
    for (int i = 0; i < EventBingoCardGUI::DrawLimit; ++i) script.PushInt(1);
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8}) script.PushInt(3 * k);
    eng::LogCapture log;
    GameGUIManager::CreateRandomBingoCard();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "fewer than nine kinds"));
    EXPECT_EQ(Codes(), (std::array<int, 9>{3, 2, 6, 9, 14, 17, 19, 22, 25}));
    EXPECT_EQ(script.PendingInts(), 0u);
    EXPECT_EQ(link.saves, 1);
}

TEST_F(BingoCard, NoEventRecordMeansNoCard) {
    SaveDataLink::Reset();
    eng::LogCapture log;
    EventBingoCardGUI::CreateRandomBingoCard();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "no event record"));
}

}  // namespace
