// A landed fish under machine faults: the result panel's booking of a catch in the "Game" scene,
// with the process killed at every file call of its saves. Whatever the moment, the next launch
// reads the whole catch (experience, coins, the fish record, the course flags, the event and
// mission counters) or none of it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/io/StorageWriter.h"
#include "tests/support/CatchFixture.h"
#include "tests/support/CountingCommits.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/SaveRecords.h"

namespace {

using tarn::FishType;
using tarn::SaveData;
using tarn::test::CountingCommits;
using tarn::test::Of;
using tarn::test::Records;
using Size = tarn::SchoolChild::SizeType;

class LandingSaveFaults : public tarn::test::CatchFixture {
  protected:
    // Books a heavier carp each time, so that every landing changes the fish record too.
    void LandOne() {
        grams += 10.0f;
        tarn::Fish* fish = Landed(FishType::Carp, Size::Big, grams, 42.3f);
        tarn::FishManager::Instance()->FightFish(fish->gameObject());
        landing()->SettingText(fish);
    }
    static Records OnDisk() { return Of(*Reread()); }

    float grams = 1000.0f;
};

TEST_F(LandingSaveFaults, AKillAtAnySaveStepOfALandingKeepsTheWholeCatchOrNoneOfIt) {
    EnterMode(Status::FreeFishing, tarn::CourseType::ThunderLake);
    // Level 10 needs 825 in all: no level-up comes into it. A week's event counts the catches.
    gm()->PlayerLV(10);
    gm()->PlayerEXP(0);
    gm()->Save();
    eng::StorageWriter::WaitAll();

    int steps = 0;
    {
        CountingCommits counting;
        LandOne();
        eng::StorageWriter::WaitAll();
        steps = counting.Calls();
        // The landing's several saves reach the disk as one commit.
        EXPECT_EQ(counting.commits.load(), 1);
    }
    ASSERT_GT(steps, 9 * 4);  // at least open, write, flush and close of each of the nine

    std::map<std::string, int> outcomes;
    for (int n = 1; n <= steps + 1; ++n) {
        SCOPED_TRACE("killed at call " + std::to_string(n) + " of " + std::to_string(steps));
        const Records before = OnDisk();
        const int moneyBefore = before.player.Money();
        Records after;
        {
            tarn::test::FaultyFileSystem faulty(/*realSyncs=*/false);
            faulty.CrashAt(n);
            LandOne();
            after = Of(gm()->GetSaveData());
            eng::StorageWriter::WaitAll();
        }
        ASSERT_NE(before, after) << "the catch changed nothing to save";
        // The next launch, on a disk as the kill left it.
        const Records seen = OnDisk();
        if (seen == before) {
            ++outcomes["none"];
        } else if (seen == after) {
            ++outcomes["whole"];
            EXPECT_EQ(seen.player.Money(), gm()->PlayerMoney());
            EXPECT_GT(seen.player.Money(), moneyBefore);
            EXPECT_FLOAT_EQ(seen.fish.getMaxWeight(int(FishType::Carp)), grams);
        } else {
            ADD_FAILURE() << "the launch reads part of the catch: " << seen.player.Money()
                          << " coins, a best carp of " << seen.fish.getMaxWeight(int(FishType::Carp)) << " g";
        }
    }
    // Kills before the commit's record leave no catch; kills after it, the whole one.
    EXPECT_GT(outcomes["none"], 0);
    EXPECT_GT(outcomes["whole"], 0);
}

}  // namespace
