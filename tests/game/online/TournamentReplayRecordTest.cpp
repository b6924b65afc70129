// Other entrants' records from the store become replay rivals only after every value in them was
// checked: the class, names, avatar numbers, ids, the score and the twenty-catch log.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/Query.h"
#include "engine/net/Record.h"
#include "engine/net/SqliteBackend.h"
#include "game/core/save/SaveData_NiftyCloudData.h"
#include "game/core/tables/TournamentNpcDataTbl.h"
#include "game/online/BackendSchema.h"
#include "game/online/TournamentReplayRecord.h"
#include "tests/game/core/gamemanager/GameManagerFixture.h"
#include "tests/support/BackendSupport.h"
#include "tests/support/RivalsFixture.h"

namespace {

using eng::net::Record;
using tarn::TournamentReplayData;
using tarn::TournamentReplayRecord;
using Ints = std::vector<int32_t>;

// An entry of tournament 3 (or another) as another player's game writes it, with three catches.
Record Sound(const char* className = "TournamentData3") {
    // Defaults to tournament 3 to match the default n of Read, so a test that passes another class
    // must also pass its number.
    Record r(className);
    // The object id is part of what the case table looks for in the log, "tournament record
    // TournamentData3 abc123"; a record without one is logged as "(no id)".
    r.SetStoreState("abc123", {1}, {1});
    r.Set("PlayerName", std::string("Hana"));
    r.Set("avatarFace", int32_t(7));
    r.Set("avatarBody", int32_t(19));
    r.Set("avatarBoat", int32_t(5));
    r.Set("ProfileId", std::string("prof42"));
    // Made up as 5 * 1000000000000 + 3 * 10000000 + 123456, that is cycle 5, three fish and a
    // remainder.
    r.Set("sort", int64_t(5000030123456));
    r.Set("playDataLvID", int32_t(53));
    // The four lists run in parallel: index 1 of each is the second catch. Equal times such as 30
    // and 30 are accepted; a time lower than the one before ends the log.
    r.Set("playDataTime", Ints{12, 30, 30});
    r.Set("playDataFishKind", Ints{0, 8, 2});
    // Weights and lengths are stored in hundredths: the rivals' tests below read 123456 back as
    // 1234.56 and 4500 as 45.0.
    r.Set("playDataWeight", Ints{123456, 250000, 9000});
    r.Set("playDataLength", Ints{4500, 7000, 1500});
    return r;
}

// One entry of a list key changed.
void SetAt(Record& r, const char* key, size_t at, int32_t value) {
    // Works on a copy and sets the whole list again. The key must already hold a list of 32-bit
    // ints with more than at entries, as neither is checked here.
    Ints list = *r.GetAs<Ints>(key);
    list[at] = value;
    r.Set(key, list);
}

// Hands back the target record even when the entry was refused, so a test can also look at what a
// refusal leaves behind. Pass ok to learn which of the two happened.
TournamentReplayData Read(const Record& r, int n = 3, bool* ok = nullptr) {
    TournamentReplayData out;
    const bool taken = TournamentReplayRecord::Sanitise(r, n, out);
    if (ok) *ok = taken;
    return out;
}

// Counts catches up to the first time below 1. Both fillers therefore end a log: -1 from a cleared
// record and 0 from a new one or a missing list. The bound on ReplayDataNum stops the count when
// all twenty slots are used.
int LogLength(const TournamentReplayData& d) {
    int n = 0;
    while (n < TournamentReplayData::ReplayDataNum && d.playDataTime[size_t(n)] >= 1) ++n;
    return n;
}

class TournamentReplayRecordTest : public tarn::test::GameManagerFixture {};

TEST_F(TournamentReplayRecordTest, NewAndClearedRecords) {
    TournamentReplayData made;
    EXPECT_FALSE(made.profileId.has_value());
    // A new record's times are 0, while Initialize below sets -1; code that looks for the end of a
    // log has to accept both.
    EXPECT_EQ(made.playDataTime[19], 0);
    EXPECT_FALSE(made.IsEnablePlayer());
    made.PlayerName = "x";
    made.RankingData = 5;
    EXPECT_TRUE(made.IsEnablePlayer());
    made.Initialize();
    EXPECT_FALSE(made.IsEnablePlayer());
    EXPECT_EQ(made.RankingData, 0);
    // Walks the five per-catch lists by pointer; a list added to the type has to be added here to
    // be covered.
    for (const auto* a : {&made.playDataTime, &made.PlayFishSize, &made.playDataFishKind,
                          &made.playDataWeight, &made.playDataLength})
        for (int v : *a) EXPECT_EQ(v, -1);
    // Ten holders, each made on first read.
    for (const auto& h : gm->TournamentReplayDataNpc()) {
        ASSERT_NE(h, nullptr);
        EXPECT_FALSE(h->IsEnablePlayer());
    }
}

// The baseline for the case table below, which edits this same record: if this test fails, look
// here before reading the results of the cases.
TEST_F(TournamentReplayRecordTest, ASoundRecordIsTakenWhole) {
    bool ok = false;
    const TournamentReplayData d = Read(Sound(), 3, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(d.PlayerName, "Hana");
    EXPECT_EQ(d.AvatarFace, 7);
    EXPECT_EQ(d.AvatarBody, 19);
    EXPECT_EQ(d.AvatarBoat, 5);
    EXPECT_EQ(d.profileId, "prof42");
    EXPECT_EQ(d.RankingData, 5000030123456);
    EXPECT_EQ(d.playDataLvID, 53);
    EXPECT_EQ(LogLength(d), 3);
    EXPECT_EQ(d.playDataWeight[1], 250000);
    EXPECT_EQ(d.playDataFishKind[1], 8);
    EXPECT_EQ(d.PlayFishSize[0], -1) << "the size class never travels";
    // Three catches were given, so slot 3 keeps the cleared value -1. A list that is missing
    // altogether gives 0 instead, as the case without a log shows.
    EXPECT_EQ(d.playDataTime[3], -1);
}

TEST_F(TournamentReplayRecordTest, EachBadValueBecomesItsNeutralOne) {
    // One case is an edit to a sound record, a check of the cleaned result and whether a warning
    // is expected.
    struct Case {
        const char* name;
        std::function<void(Record&)> edit;
        std::function<void(const TournamentReplayData&)> check;
        // Compared for equality, so false demands that no warning names the record. It is false
        // where the odd value is a legitimate one, such as a whole double or the empty profile id
        // of a computer entrant.
        bool logged = true;
    };
    // The first case traced: the line break and the control character are dropped, the markup
    // stays as plain text, and the cut falls after twelve characters, 4 of "Hana", 3 of the
    // opening tag, 4 of "bold" and one more bracket.
    const std::vector<Case> kCases = {
        {"a name with markup and line breaks",
         [](Record& r) { r.Set("PlayerName", std::string("Ha\nna\x01<b>bold</b>!")); },
         [](const auto& d) { EXPECT_EQ(d.PlayerName, "Hana<b>bold<") << "plain text, twelve characters"; }},
        {"no name", [](Record& r) { r.Remove("PlayerName"); },
         [](const auto& d) { EXPECT_FALSE(d.IsEnablePlayer()); }},
        {"a name that is no text", [](Record& r) { r.Set("PlayerName", int32_t(42)); },
         [](const auto& d) { EXPECT_EQ(d.PlayerName, ""); }},
        {"face 20, clothes -1, boat 6",
         [](Record& r) {
             // Values just past the edges: boat 6 is refused where the sound record's 5 is taken,
             // and clothes -1 lies below the lowest number, 0.
             r.Set("avatarFace", int32_t(20));
             r.Set("avatarBody", int32_t(-1));
             r.Set("avatarBoat", int32_t(6));
         },
         [](const auto& d) {
             EXPECT_EQ(d.AvatarFace, 0);
             EXPECT_EQ(d.AvatarBody, 0);
             EXPECT_EQ(d.AvatarBoat, 0);
         }},
        {"a face as text", [](Record& r) { r.Set("avatarFace", std::string("7")); },
         [](const auto& d) { EXPECT_EQ(d.AvatarFace, 0); }},
        {"a face as a flag", [](Record& r) { r.Set("avatarFace", true); },
         [](const auto& d) { EXPECT_EQ(d.AvatarFace, 0); }},
        {"a boat as a whole double", [](Record& r) { r.Set("avatarBoat", 4.0); },
         [](const auto& d) { EXPECT_EQ(d.AvatarBoat, 4); }, false},
        {"no profile id", [](Record& r) { r.Remove("ProfileId"); },
         [](const auto& d) { EXPECT_FALSE(d.profileId.has_value()); }, false},
        {"a profile id that is a path", [](Record& r) { r.Set("ProfileId", std::string("../../etc")); },
         [](const auto& d) { EXPECT_FALSE(d.profileId.has_value()); }},
        {"a profile id that is a list", [](Record& r) { r.Set("ProfileId", std::vector<std::string>{"a"}); },
         [](const auto& d) { EXPECT_FALSE(d.profileId.has_value()); }},
        {"an empty profile id of a computer entrant", [](Record& r) { r.Set("ProfileId", std::string()); },
         [](const auto& d) { EXPECT_EQ(d.profileId, ""); }, false},
        {"a negative score", [](Record& r) { r.Set("sort", int64_t(-5)); },
         [](const auto& d) { EXPECT_EQ(d.RankingData, 0); }},
        {"a score as a fraction", [](Record& r) { r.Set("sort", 1.5); },
         [](const auto& d) { EXPECT_EQ(d.RankingData, 0); }},
        {"a score as a NaN", [](Record& r) { r.Set("sort", std::nan("")); },
         [](const auto& d) { EXPECT_EQ(d.RankingData, 0); }},
        {"the score of a computer entrant not yet refreshed",
         [](Record& r) { r.Set("sort", tarn::BackendSchema::SeedNpcSort); },
         [](const auto& d) { EXPECT_EQ(d.RankingData, 0); }, false},
        {"a level past 32 bits", [](Record& r) { r.Set("playDataLvID", int64_t(5000000000LL)); },
         [](const auto& d) { EXPECT_EQ(d.playDataLvID, 0); }},
        // The log: a list longer than twenty keeps twenty; a non-number or a missing list empties it.
        {"thirty catches",
         [](Record& r) {
             // Every catch here can be replayed, with rising times and a plain kind, weight and
             // length, so the limit of twenty is the one thing that can shorten the log.
             Ints t, k, w, l;
             for (int i = 0; i < 30; ++i) {
                 t.push_back(i + 1);
                 k.push_back(0);
                 w.push_back(1000);
                 l.push_back(3000);
             }
             r.Set("playDataTime", t);
             r.Set("playDataFishKind", k);
             r.Set("playDataWeight", w);
             r.Set("playDataLength", l);
         },
         [](const auto& d) {
             EXPECT_EQ(LogLength(d), 20);
             // Slot 19 holds i + 1 for i = 19, so the first twenty catches are kept; keeping the
             // last twenty would give 30.
             EXPECT_EQ(d.playDataTime[19], 20);
         }},
        {"weights as texts",
         [](Record& r) {
             // One unusable list empties the whole log, since a catch needs its value from all
             // four.
             r.Set("playDataWeight", std::vector<std::string>{"1", "heavy"});
         },
         [](const auto& d) { EXPECT_EQ(LogLength(d), 0); }},
        {"a weight with a fraction",
         [](Record& r) {
             // The fraction stands in the second place, yet the expected length is 0 and not 1: a
             // value that is no whole number spoils the list, whereas a whole number the game
             // cannot replay, like kind 13 below, only ends the log at its own place.
             r.Set("playDataWeight", std::vector<double>{123456, 2500.5, 9000});
         },
         [](const auto& d) { EXPECT_EQ(LogLength(d), 0); }},
        {"whole weights as doubles",
         [](Record& r) {
             // The same numbers as in the sound record but typed as doubles: whole ones are taken
             // as integers, without a warning.
             r.Set("playDataWeight", std::vector<double>{123456, 250000, 9000});
         },
         [](const auto& d) { EXPECT_EQ(LogLength(d), 3); }, false},
        {"a log that is no list", [](Record& r) { r.Set("playDataTime", int32_t(12)); },
         [](const auto& d) { EXPECT_EQ(LogLength(d), 0); }},
        {"a log of flags",
         [](Record& r) {
             // Flags are not numbers: read as 1 and 1 they would have passed for two valid times
             // and given a log of two.
             r.Set("playDataTime", std::vector<bool>{true, true});
         },
         [](const auto& d) { EXPECT_EQ(LogLength(d), 0); }},
        {"three of the four lists", [](Record& r) { r.Remove("playDataLength"); },
         [](const auto& d) { EXPECT_EQ(LogLength(d), 0); }},
        {"no log at all",
         [](Record& r) {
             // With all four lists gone the entry simply has no log, which is no fault and logs
             // nothing; the case before, with one list gone, does expect a warning.
             for (const char* k : {"playDataTime", "playDataFishKind", "playDataWeight", "playDataLength"})
                 r.Remove(k);
         },
         [](const auto& d) {
             EXPECT_EQ(d.playDataTime[0], 0) << "a missing list reads as zeros, which end the log";
             EXPECT_EQ(LogLength(d), 0);
         },
         false},
        {"a short list", [](Record& r) { r.Set("playDataLength", Ints{4500}); },
         [](const auto& d) { EXPECT_EQ(LogLength(d), 1); }},
        // A catch the game cannot replay ends the log before it.
        {"kind 13", [](Record& r) { SetAt(r, "playDataFishKind", 1, 13); },
         [](const auto& d) { EXPECT_EQ(LogLength(d), 1); }},
        {"a negative length", [](Record& r) { SetAt(r, "playDataLength", 2, -1); },
         [](const auto& d) { EXPECT_EQ(LogLength(d), 2); }},
        {"a weight past the score's cap", [](Record& r) { SetAt(r, "playDataWeight", 0, 10000000); },
         [](const auto& d) { EXPECT_EQ(LogLength(d), 0); }},
        {"a time going back", [](Record& r) { SetAt(r, "playDataTime", 2, 11); },
         [](const auto& d) { EXPECT_EQ(LogLength(d), 2); }},
        {"a time after the outing's end", [](Record& r) { SetAt(r, "playDataTime", 2, 841); },
         [](const auto& d) { EXPECT_EQ(LogLength(d), 2); }},
        {"a weight past 32 bits",
         [](Record& r) {
             // The value that does not fit stands in the first catch, so nothing before it is left
             // to keep.
             r.Set("playDataWeight", std::vector<int64_t>{5000000000LL, 250000, 9000});
         },
         [](const auto& d) { EXPECT_EQ(LogLength(d), 0); }},
        {"a number past 64 bits",
         [](Record& r) {
             // The value 1.8e19 exceeds the largest int64_t, about 9.2e18, and casting such a
             // double is undefined behaviour in C++, so a reader that cast before checking the
             // range could get any number.
             r.Set("playDataWeight", std::vector<double>{1.8e19, 250000, 9000});
         },
         [](const auto& d) { EXPECT_EQ(LogLength(d), 0); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Made anew in each pass, so a warning from one case cannot satisfy or spoil the next.
        eng::LogCapture log;
        // A fresh record for each case keeps the edits from adding up.
        Record r = Sound();
        c.edit(r);
        bool ok = false;
        const TournamentReplayData d = Read(r, 3, &ok);
        EXPECT_TRUE(ok) << "one bad value loses the value, not the record";
        c.check(d);
        EXPECT_EQ(log.Contains(eng::LogLevel::Warning, "tournament record TournamentData3 abc123"), c.logged);
    }
}

TEST_F(TournamentReplayRecordTest, ARecordOfAnotherClassIsLeftOut) {
    eng::LogCapture log;
    // Starts as true, so the first EXPECT_FALSE shows that the refusal was really reported.
    bool ok = true;
    Read(Sound(), 4, &ok);
    EXPECT_FALSE(ok) << "an entry of tournament 3 is no entry of tournament 4";
    Record other("ProfileData");
    other.Set("PlayerName", std::string("Hana"));
    // The foreign record does carry a name, yet the result must not count as a player: a refused
    // record passes none of its values on.
    const TournamentReplayData d = Read(other, 3, &ok);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(d.IsEnablePlayer());
    Read(Sound(), 10, &ok);
    EXPECT_FALSE(ok) << "no tournament 10";
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "ProfileData (no id): is not an entry of tournament 3"));
}

TEST_F(TournamentReplayRecordTest, TheQueryAnswerFillsTheTenHolders) {
    std::vector<Record> records;
    // Twelve records for ten holders, one of them unusable. The rest close up without a gap:
    // holder 2 gets Entrant3, holder 9 gets Entrant10, and Entrant11 finds no place.
    for (int i = 0; i < 12; ++i) {
        Record r = Sound();
        r.Set("PlayerName", "Entrant" + std::to_string(i));
        if (i == 2) r = Record("TournamentData5");  // not this tournament's: skipped
        records.push_back(r);
    }
    gm->TournamentReplayDataNpc()[9]->PlayerName = "stale";
    EXPECT_EQ(TournamentReplayRecord::FillReplayRivals(*gm, records, 3), 10);
    EXPECT_EQ(gm->TournamentReplayDataNumNpc, 10);
    EXPECT_EQ(gm->TournamentReplayDataNpc()[2]->PlayerName, "Entrant3");
    EXPECT_EQ(gm->TournamentReplayDataNpc()[9]->PlayerName, "Entrant10");
    // A second, shorter answer: one record fills holder 0, and holder 9 must lose the Entrant10 of
    // the first call.
    EXPECT_EQ(TournamentReplayRecord::FillReplayRivals(*gm, {records[0]}, 3), 1);
    EXPECT_FALSE(gm->TournamentReplayDataNpc()[9]->IsEnablePlayer()) << "every holder is cleared first";
}

TEST_F(TournamentReplayRecordTest, TheRivalsQueryOfATournamentDay) {
    struct Case {
        int day;
        std::optional<std::string> profile;
        const char* className;
        size_t conditions;
    };
    // The class number is the day modulo ten, wrapped to stay positive: 53 gives 3, 60 gives 0,
    // and -1 gives 9 where the C++ remainder would be -1. An empty profile id still adds the
    // condition; only an absent one leaves it out.
    const Case kCases[] = {
        {53, std::string("prof42"), "TournamentData3", 1},
        {60, std::nullopt, "TournamentData0", 0},  // no profile yet: nobody is left out
        {-1, std::string(""), "TournamentData9", 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.day);
        const eng::net::Query q = TournamentReplayRecord::ReplayRivalsQuery(c.day, c.profile);
        EXPECT_EQ(q.ClassName(), c.className);
        EXPECT_EQ(q.OrderKey(), "sort");
        EXPECT_EQ(q.LimitCount(), 10);
        // An assertion rather than an expectation, because the first condition is indexed next.
        ASSERT_EQ(q.Conditions().size(), c.conditions);
        if (c.conditions) {
            EXPECT_EQ(q.Conditions()[0].key, "ProfileId");
            EXPECT_EQ(q.Conditions()[0].op, eng::net::Condition::Op::NotEqual);
        }
    }
}

// The rivals of a tournament outing replay what the store gave, checked.
class ReplayRivalsFromTheStore : public tarn::test::RivalsFixture {};

TEST_F(ReplayRivalsFromTheStore, TheRivalsReplayTheCheckedLogs) {
    // The class has to match the 0 passed to FillReplayRivals, otherwise both records would be
    // skipped.
    eng::net::Record a = Sound("TournamentData0");
    a.Set("playDataTime", Ints{1, 2, 2});
    a.Set("playDataFishKind", Ints{0, 13, 0});  // the second catch ends the replay
    // Copied after the edits to a, so b carries kind 13 too; its time list of one entry ends its
    // log before that catch is reached.
    eng::net::Record b = a;
    b.Set("PlayerName", std::string("Ren"));
    b.Set("playDataTime", Ints{1});
    ASSERT_EQ(TournamentReplayRecord::FillReplayRivals(*gm(), {a, b}, 0), 2);
    EnterTournament(*gm()->TournamentReplayDataNpc()[0], *gm()->TournamentReplayDataNpc()[1]);
    SetFish(500.0f, 30.0f);
    RunGameMinutes(4.0f);
    // Waits for rival 1 and then checks rival 0, whose first catch has the same time, 1.
    ASSERT_TRUE(RunUntil([] { return tarn::NPCManager::Instance()->getFishNum(1) == 1; }, 20.0f));
    auto* manager = tarn::NPCManager::Instance();
    EXPECT_EQ(manager->getFishNum(0), 1) << "the replay stopped at the kind the game has not";
    EXPECT_FLOAT_EQ(manager->getMaxWeight(0), 1234.56f);
    EXPECT_FLOAT_EQ(manager->getMaxLength(1), 45.0f);
}

// The whole way on the embedded store, as the game runs: the seeded computer entrants and a few
// hostile entries of tournament 3 are found by the rivals' query, cleaned into the holders, and the
// outing's two rivals replay what survived.
TEST_F(ReplayRivalsFromTheStore, TheEmbeddedStoresEntrantsAreCleanedAndReplayed) {
    eng::net::SqliteBackend::Options o;
    o.path = data().File("backend.db");
    o.installation = "replay-test";
    o.seed = [] { return tarn::BackendSchema::SeedRecords(); };
    auto store = std::make_shared<eng::net::SqliteBackend>(tarn::BackendSchema::Schema(), o);
    // From here on the game's requests go to the same store object that the test saves its entries
    // into.
    eng::net::Net::Install(store);
    constexpr int64_t kCycle5 = 5000000000000;  // day 53: tournament 3 of cycle 5
    auto entry = [&](const char* name, int64_t sort) {
        eng::net::Record r("TournamentData3");  // new: no object id yet
        const eng::net::Record sound = Sound();
        // Copies the values and not the record itself, which would bring the object id abc123
        // along and make the entries below share one identity. The name and score are set after
        // this loop because it writes the sound record's own.
        for (const auto& [key, value] : sound.Values()) r.Set(key, value);
        r.Set("PlayerName", std::string(name));
        r.Set("sort", sort);
        return r;
    };
    // The score endings 90, 80 and 70 fix the order of the holders: this entry comes first, then
    // Ren, then Sora.
    eng::net::Record hostile = entry("<b>Mallory</b>\n\x07the Terrible", kCycle5 + 90);
    hostile.Set("avatarFace", int32_t(99));
    hostile.Set("avatarBoat", int32_t(-3));
    hostile.Set("ProfileId", std::string("'; DROP TABLE x; --"));
    hostile.Set("playDataTime", Ints{1, 2, 3});
    hostile.Set("playDataFishKind", Ints{0, 13, 0});  // the second catch ends the replay
    eng::net::Record heavy = entry("Ren", kCycle5 + 80);
    heavy.Set("playDataTime", Ints{1, 2});
    // The first weight is 500.00 in hundredths and is replayed; the second ends the log at one
    // catch. The kinds still come from the sound record and are valid, so the weight alone is what
    // stops it.
    heavy.Set("playDataWeight", Ints{50000, 400000000});  // the second weight is past any score
    heavy.Set("playDataLength", Ints{4500, 9000});
    eng::net::Record noLog = entry("Sora", kCycle5 + 70);
    noLog.Set("playDataTime", std::string("soon"));
    // With 99 this is the best score of all, so it would take holder 0 if the query did not leave
    // out the player's own profile id.
    eng::net::Record own = entry("Me", kCycle5 + 99);
    own.Set("ProfileId", std::string("myprofile"));
    eng::net::Record older =
        entry("Aki", kCycle5 - 1000000000000 + 5);  // the occurrence before: behind the rest
    // The answers add to this local through a reference, so they must all arrive while the test
    // body runs; the settling below sees to that, and also has the entries stored before the query
    // goes out.
    int saved = 0;
    for (const eng::net::Record& r : {hostile, heavy, noLog, own, older})
        store->Save(r, [&](const eng::net::Answer& a) { saved += a.ok(); });
    ASSERT_TRUE(tarn::test::SettleBackendInFrames(engine()));
    ASSERT_EQ(saved, 5);

    // Day 53 with index 0 means today's tournament, 3, the class the entries were saved under.
    tarn::NCMBEventManager::SetEventCourseDay(53);
    gm()->TournamentIndex = 0;
    gm()->NiftyCloudData().ProfileId(std::string("myprofile"));
    const auto& holders = gm()->TournamentReplayDataNpc();
    {
        eng::LogCapture lines;  // let go before the outing makes its own
        backend()->GetTournamentReplayDataNpc();
        EXPECT_EQ(backend()->GetSyncConnectingCount(), 1) << "the lobby waits for the answer";
        ASSERT_TRUE(tarn::test::SettleBackendInFrames(engine()));
        EXPECT_EQ(backend()->GetSyncConnectingCount(), 0);
        EXPECT_FALSE(backend()->IsConnectError());

        // Ten holders are filled by four saved entries, as the player's own is left out, and six
        // computer entrants.
        ASSERT_EQ(gm()->TournamentReplayDataNumNpc, 10);
        EXPECT_EQ(holders[0]->PlayerName, "<b>Mallory</") << "plain text, twelve characters";
        EXPECT_EQ(holders[0]->AvatarFace, 0);
        EXPECT_EQ(holders[0]->AvatarBoat, 0);
        EXPECT_FALSE(holders[0]->profileId.has_value());
        // The score survives although the face, boat and profile id of the same record were
        // refused.
        EXPECT_EQ(holders[0]->RankingData, kCycle5 + 90);
        EXPECT_EQ(LogLength(*holders[0]), 1);
        EXPECT_EQ(holders[1]->PlayerName, "Ren");
        EXPECT_EQ(LogLength(*holders[1]), 1);
        EXPECT_EQ(holders[2]->PlayerName, "Sora");
        EXPECT_EQ(LogLength(*holders[2]), 0);
        EXPECT_EQ(holders[3]->PlayerName, "Aki")
            << "the earlier occurrence still outranks unrefreshed entrants";
        // The player's own entry is never a rival; six of tournament 3's computer entrants fill the rest.
        const auto table = gm()->GetTournamentNpcDataTbl(3)->getTournamentNpcData();
        // Starts behind the four saved entries. The unrefreshed computer entrants are recognised
        // by a name from the tournament's table, an empty but present profile id and a score read
        // as 0.
        for (size_t i = 4; i < holders.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NE(holders[i]->PlayerName, "Me");
            EXPECT_TRUE(std::any_of(table.begin(), table.end(), [&](const auto& row) {
                return row.mPlayerName == holders[i]->PlayerName;
            }));
            EXPECT_EQ(holders[i]->profileId, "") << "a computer entrant";
            EXPECT_EQ(holders[i]->RankingData, 0);
        }
        EXPECT_TRUE(lines.Contains(eng::LogLevel::Warning, "avatarFace 99 is out of range"));
        EXPECT_TRUE(lines.Contains(eng::LogLevel::Warning, "playDataTime is not a list of numbers"));
        EXPECT_FALSE(lines.Contains(eng::LogLevel::Warning, "sort is no score"))
            << "seeded entrants are no fault";
    }

    EnterTournament(*holders[0], *holders[1]);
    SetFish(500.0f, 30.0f);
    RunGameMinutes(4.0f);
    auto* manager = tarn::NPCManager::Instance();
    ASSERT_TRUE(RunUntil([&] { return manager->getFishNum(0) == 1 && manager->getFishNum(1) == 1; }, 20.0f));
    // Gives the second catches, recorded at time 2, the chance to appear. Without this further run
    // the counts of 1 would merely repeat the condition just waited for and prove nothing about
    // where the logs end.
    RunGameMinutes(4.0f);
    EXPECT_EQ(manager->getFishNum(0), 1) << "the replay stopped at the kind the game has not";
    EXPECT_EQ(manager->getFishNum(1), 1) << "the replay stopped at the weight past any score";
    EXPECT_FLOAT_EQ(manager->getMaxWeight(0), 1234.56f);
    EXPECT_FLOAT_EQ(manager->getMaxWeight(1), 500.0f);
    EXPECT_FLOAT_EQ(manager->getMaxLength(1), 45.0f);
}

TEST_F(ReplayRivalsFromTheStore, AFailedQueryGivesNoRivals) {
    struct Case {
        const char* name;
        bool reachable;
        bool cleared;  // the holders were cleared: a request was made
    };
    for (const Case c : {Case{"no network: the flag, no request", false, false},
                         Case{"the store fails the find", true, true}}) {
        SCOPED_TRACE(c.name);
        // A new store for each case, so the failure queued for a find that is never made in the
        // first case cannot reach the second.
        auto store = tarn::test::InstallMemoryBackend();
        store->SetReachability(c.reachable ? eng::net::Reachability::ReachableViaLocalAreaNetwork
                                           : eng::net::Reachability::NotReachable);
        store->FailNext(eng::net::CallKind::Find);
        // The first case leaves the error flag set; without this reset the second would pass on
        // the old value.
        backend()->IsConnectError(false);
        // A marker: a holder with a name counts as a player, so the check below can tell whether
        // the request got as far as clearing the holders.
        gm()->TournamentReplayDataNpc()[0]->PlayerName = "stale";
        gm()->TournamentReplayDataNumNpc = 0;
        backend()->GetTournamentReplayDataNpc();
        ASSERT_TRUE(tarn::test::SettleBackend());
        EXPECT_TRUE(backend()->IsConnectError());
        // The count must be back at zero after a failure as well, since the lobby waits for as
        // long as it is above it.
        EXPECT_EQ(backend()->GetSyncConnectingCount(), 0);
        EXPECT_EQ(gm()->TournamentReplayDataNpc()[0]->IsEnablePlayer(), !c.cleared);
        EXPECT_EQ(gm()->TournamentReplayDataNumNpc, 0);
    }
}

}  // namespace
