// The busiest outing replays exactly: a tournament with two rivals on the course with the most fishing
// points, played from a script of touches, is recorded, and the recording played again in a fresh
// game gives the same world second by second, the same log and the same save records, which read back
// from their files as they were written.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "game/core/save/SaveData.h"
#include "game/core/save/SaveDataLink.h"
#include "game/core/save/SaveDataPacker.h"
#include "game/core/save/SaveData_CommonSaveData.h"
#include "game/core/save/SaveData_CourseRelease.h"
#include "game/core/save/SaveData_EventData.h"
#include "game/core/save/SaveData_FishData.h"
#include "game/core/save/SaveData_MissionData.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/save/SaveData_SystemData.h"
#include "game/core/save/SaveData_TournamentData.h"
#include "tests/support/RivalsFixture.h"

namespace {

// FNV-1a over the bits of the values, so that any difference at all shows.
struct ReplayDigest {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    void Float(float v) { Bytes(&v, sizeof v); }
};

// Every transform in the world (fish, boats, lure, line, cameras, HUD), in creation order, and the
// shared generator's state.
uint64_t ReplayWorldDigest() {
    ReplayDigest d;
    for (eng::Transform* t : eng::FindObjectsOfType<eng::Transform>()) {
        const eng::Vector3 p = t->position();
        const eng::Quaternion q = t->rotation();
        for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) d.Float(v);
        const char active = t->gameObject()->activeInHierarchy() ? 1 : 0;
        d.Bytes(&active, 1);
    }
    const uint64_t random = eng::Random::StateDigest();
    d.Bytes(&random, sizeof random);
    return d.h;
}

// The in-memory save records, packed as their files hold them.
std::vector<std::vector<uint8_t>> ReplayPackedRecords(const tarn::SaveData& s) {
    std::vector<std::vector<uint8_t>> out;
    using P = tarn::SaveDataPacker;
    out.push_back(s.systemData ? P::Pack(*s.systemData) : std::vector<uint8_t>{});
    out.push_back(s.playerData ? P::Pack(*s.playerData) : std::vector<uint8_t>{});
    out.push_back(s.missionData ? P::Pack(*s.missionData) : std::vector<uint8_t>{});
    out.push_back(s.tournamentData ? P::Pack(*s.tournamentData) : std::vector<uint8_t>{});
    out.push_back(s.eventData ? P::Pack(*s.eventData) : std::vector<uint8_t>{});
    out.push_back(s.courseRelease ? P::Pack(*s.courseRelease) : std::vector<uint8_t>{});
    out.push_back(s.commonSaveData ? P::Pack(*s.commonSaveData) : std::vector<uint8_t>{});
    std::vector<uint8_t> fish;
    if (s.fishData) s.fishData->Save(fish);
    out.push_back(fish);
    return out;
}

struct ReplayRun {
    double start = 0;
    std::vector<uint64_t> perSecond;
    std::vector<std::string> log;
    std::vector<std::vector<uint8_t>> records;
    std::string recording;
};

class ReplayScenario : public tarn::test::RivalsFixture {
  protected:
    static constexpr int kSeconds = 40;

    // Touches all over the screen from a generator of the test's own (the game's shared one must
    // only see the game's draws): taps, and drags held for up to two seconds.
    static std::string ReplayTouches(double start) {
        eng::XorShiftSource rng(7);
        std::string text;
        char line[96];
        for (double t = 0.5; t < kSeconds - 3; t += 0.3 + 1.5 * rng.Value()) {
            const float x = rng.RangeFloat(0, 1280), y = rng.RangeFloat(0, 720);
            if (rng.Value() < 0.5f) {
                std::snprintf(line, sizeof line, "%.6f tap %.1f %.1f\n", start + t, x, y);
                text += line;
                continue;
            }
            std::snprintf(line, sizeof line, "%.6f down 1 %.1f %.1f\n", start + t, x, y);
            text += line;
            const double hold = 2 * rng.Value();
            std::snprintf(line, sizeof line, "%.6f move 1 %.1f %.1f\n", start + t + hold / 2,
                          x + rng.RangeFloat(-200, 200), y + rng.RangeFloat(-200, 200));
            text += line;
            std::snprintf(line, sizeof line, "%.6f up 1\n", start + t + hold);
            text += line;
            t += hold;
        }
        return text;
    }

    // Enters the tournament on the biggest course, plays the script (or, without one, the touches
    // above while recording them) and keeps what the run left.
    ReplayRun Play(const std::string& script) {
        ReplayRun run;
        Record(Status::Tournament, 8, 0, Weather::Sunny, tarn::CourseType::SouthWetland);
        gm()->SetTournamentData(0, 0);
        *gm()->TournamentReplayDataNpc()[0] = Entry({2, 9}, "Rival A");
        *gm()->TournamentReplayDataNpc()[1] = Entry({5}, "Rival B");
        gm()->NpcAId = 0;
        gm()->NpcBId = 1;
        Enter();
        Step(2);
        EXPECT_EQ(Rivals().size(), 2u);
        run.start = Now();
        std::string error;
        auto parsed = eng::InputScript::Parse(script.empty() ? ReplayTouches(run.start) : script, error);
        EXPECT_TRUE(parsed) << error;
        if (!parsed) return run;
        eng::InputRecorder recorder({1, 1280, 720, 30, "Game"});
        recorder.Start();
        parsed->Attach(engine());
        for (int s = 0; s < kSeconds; ++s) {
            RunFor(1);
            run.perSecond.push_back(ReplayWorldDigest());
        }
        recorder.Stop();
        run.recording = recorder.Text();
        for (const auto& l : log->Lines()) run.log.push_back(l.text);
        tarn::SaveDataLink::Save();
        EXPECT_TRUE(tarn::SaveDataLink::Store()->WaitForSave());
        run.records = ReplayPackedRecords(*tarn::SaveDataLink::Store());
        return run;
    }

    // A fresh game on an empty data folder, as the first run had.
    void Restart() {
        log.reset();
        TearDown();
        for (const auto& entry : std::filesystem::directory_iterator(data().Path()))
            std::filesystem::remove_all(entry.path());
        SetUp();
    }
};

TEST_F(ReplayScenario, ARecordedTournamentReplaysTheSameWorldLogAndSaves) {
    const ReplayRun first = Play("");
    ASSERT_EQ(first.perSecond.size(), size_t(kSeconds));
    ASSERT_FALSE(first.recording.empty());
    Restart();
    const ReplayRun second = Play(first.recording);
    EXPECT_EQ(second.start, first.start) << "the boot and the way in take the same frames";
    for (int s = 0; s < kSeconds; ++s)
        ASSERT_EQ(second.perSecond[size_t(s)], first.perSecond[size_t(s)])
            << "the worlds part at second " << s + 1;
    EXPECT_EQ(second.log, first.log);
    EXPECT_EQ(second.records, first.records);
    EXPECT_EQ(second.recording, first.recording) << "the replay received the recorded input";

    // The records read back from their files are the ones the game held.
    tarn::SaveData reloaded;
    reloaded.Load();
    EXPECT_EQ(ReplayPackedRecords(reloaded), second.records);
}

}  // namespace
