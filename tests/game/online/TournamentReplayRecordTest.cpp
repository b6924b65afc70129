// Other entrants' records from the store become replay rivals only after every value in them was
// checked: the class, names, avatar numbers, ids, the score and the twenty-catch log.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/online/TournamentReplayRecord.h"
#include "tests/game/core/gamemanager/GameManagerFixture.h"
#include "tests/support/RivalsFixture.h"

namespace {

using nlohmann::json;
using tarn::TournamentReplayData;
using tarn::TournamentReplayRecord;
using Record = TournamentReplayRecord::StoreRecord;

// An entry of tournament 3 as another player's game writes it, with three catches.
json Sound() {
    return {{"className", "TournamentData3"},
            {"objectId", "abc123"},
            {"keys",
             {{"PlayerName", "Hana"},
              {"avatarFace", 7},
              {"avatarBody", 19},
              {"avatarBoat", 5},
              {"ProfileId", "prof42"},
              {"sort", 5000030123456},
              {"playDataLvID", 53},
              {"playDataTime", {12, 30, 30}},
              {"playDataFishKind", {0, 8, 2}},
              {"playDataWeight", {123456, 250000, 9000}},
              {"playDataLength", {4500, 7000, 1500}}}}};
}

TournamentReplayData Read(const json& j, int n = 3, bool* ok = nullptr) {
    TournamentReplayData out;
    const auto record = TournamentReplayRecord::FromJson(j);
    const bool taken = record && TournamentReplayRecord::Sanitise(*record, n, out);
    if (ok) *ok = taken;
    return out;
}

int LogLength(const TournamentReplayData& d) {
    int n = 0;
    while (n < TournamentReplayData::ReplayDataNum && d.playDataTime[size_t(n)] >= 1) ++n;
    return n;
}

class TournamentReplayRecordTest : public tarn::test::GameManagerFixture {};

TEST_F(TournamentReplayRecordTest, NewAndClearedRecords) {
    TournamentReplayData made;
    EXPECT_FALSE(made.profileId.has_value());
    EXPECT_EQ(made.playDataTime[19], 0);
    EXPECT_FALSE(made.IsEnablePlayer());
    made.PlayerName = "x";
    made.RankingData = 5;
    EXPECT_TRUE(made.IsEnablePlayer());
    made.Initialize();
    EXPECT_FALSE(made.IsEnablePlayer());
    EXPECT_EQ(made.RankingData, 0);
    for (const auto* a : {&made.playDataTime, &made.PlayFishSize, &made.playDataFishKind,
                          &made.playDataWeight, &made.playDataLength})
        for (int v : *a) EXPECT_EQ(v, -1);
    // Ten holders, each made on first read.
    for (const auto& h : gm->TournamentReplayDataNpc()) {
        ASSERT_NE(h, nullptr);
        EXPECT_FALSE(h->IsEnablePlayer());
    }
}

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
    EXPECT_EQ(d.playDataTime[3], -1);
}

TEST_F(TournamentReplayRecordTest, EachBadValueBecomesItsNeutralOne) {
    struct Case {
        const char* name;
        std::function<void(json&)> edit;
        std::function<void(const TournamentReplayData&)> check;
        bool logged = true;
    };
    auto keys = [](json& j) -> json& { return j["keys"]; };
    const std::vector<Case> kCases = {
        {"a name with markup and line breaks",
         [&](json& j) { keys(j)["PlayerName"] = "Ha\nna\x01<b>bold</b>!"; },
         [](const auto& d) { EXPECT_EQ(d.PlayerName, "Hana<b>bold<") << "plain text, twelve characters"; }},
        {"no name", [&](json& j) { keys(j).erase("PlayerName"); },
         [](const auto& d) { EXPECT_FALSE(d.IsEnablePlayer()); }},
        {"a name that is no text", [&](json& j) { keys(j)["PlayerName"] = 42; },
         [](const auto& d) { EXPECT_EQ(d.PlayerName, ""); }},
        {"face 20, clothes -1, boat 6",
         [&](json& j) {
             keys(j)["avatarFace"] = 20;
             keys(j)["avatarBody"] = -1;
             keys(j)["avatarBoat"] = 6;
         },
         [](const auto& d) {
             EXPECT_EQ(d.AvatarFace, 0);
             EXPECT_EQ(d.AvatarBody, 0);
             EXPECT_EQ(d.AvatarBoat, 0);
         }},
        {"a face as text", [&](json& j) { keys(j)["avatarFace"] = "7"; },
         [](const auto& d) { EXPECT_EQ(d.AvatarFace, 0); }},
        {"no profile id", [&](json& j) { keys(j).erase("ProfileId"); },
         [](const auto& d) { EXPECT_FALSE(d.profileId.has_value()); }, false},
        {"a profile id that is a path", [&](json& j) { keys(j)["ProfileId"] = "../../etc"; },
         [](const auto& d) { EXPECT_FALSE(d.profileId.has_value()); }},
        {"an empty profile id of a computer entrant", [&](json& j) { keys(j)["ProfileId"] = ""; },
         [](const auto& d) { EXPECT_EQ(d.profileId, ""); }, false},
        {"a negative score", [&](json& j) { keys(j)["sort"] = -5; },
         [](const auto& d) { EXPECT_EQ(d.RankingData, 0); }},
        {"a score as a fraction", [&](json& j) { keys(j)["sort"] = 1.5; },
         [](const auto& d) { EXPECT_EQ(d.RankingData, 0); }},
        {"a level past 32 bits", [&](json& j) { keys(j)["playDataLvID"] = 5000000000LL; },
         [](const auto& d) { EXPECT_EQ(d.playDataLvID, 0); }},
        // The log: a list longer than twenty keeps twenty; a non-number or a missing list empties it.
        {"thirty catches",
         [&](json& j) {
             json t = json::array(), k = json::array(), w = json::array(), l = json::array();
             for (int i = 0; i < 30; ++i) {
                 t.push_back(i + 1);
                 k.push_back(0);
                 w.push_back(1000);
                 l.push_back(3000);
             }
             keys(j)["playDataTime"] = t;
             keys(j)["playDataFishKind"] = k;
             keys(j)["playDataWeight"] = w;
             keys(j)["playDataLength"] = l;
         },
         [](const auto& d) {
             EXPECT_EQ(LogLength(d), 20);
             EXPECT_EQ(d.playDataTime[19], 20);
         }},
        {"a weight as text", [&](json& j) { keys(j)["playDataWeight"][1] = "heavy"; },
         [](const auto& d) { EXPECT_EQ(LogLength(d), 0); }},
        {"a log that is no list", [&](json& j) { keys(j)["playDataTime"] = 12; },
         [](const auto& d) { EXPECT_EQ(LogLength(d), 0); }},
        {"three of the four lists", [&](json& j) { keys(j).erase("playDataLength"); },
         [](const auto& d) { EXPECT_EQ(LogLength(d), 0); }},
        {"no log at all",
         [&](json& j) {
             for (const char* k : {"playDataTime", "playDataFishKind", "playDataWeight", "playDataLength"})
                 keys(j).erase(k);
         },
         [](const auto& d) {
             EXPECT_EQ(d.playDataTime[0], 0) << "a missing list reads as zeros, which end the log";
             EXPECT_EQ(LogLength(d), 0);
         },
         false},
        {"a short list", [&](json& j) { keys(j)["playDataLength"] = {4500}; },
         [](const auto& d) { EXPECT_EQ(LogLength(d), 1); }},
        // A catch the game cannot replay ends the log before it.
        {"kind 13", [&](json& j) { keys(j)["playDataFishKind"][1] = 13; },
         [](const auto& d) { EXPECT_EQ(LogLength(d), 1); }},
        {"a negative length", [&](json& j) { keys(j)["playDataLength"][2] = -1; },
         [](const auto& d) { EXPECT_EQ(LogLength(d), 2); }},
        {"a weight past the score's cap", [&](json& j) { keys(j)["playDataWeight"][0] = 10000000; },
         [](const auto& d) { EXPECT_EQ(LogLength(d), 0); }},
        {"a time going back", [&](json& j) { keys(j)["playDataTime"][2] = 11; },
         [](const auto& d) { EXPECT_EQ(LogLength(d), 2); }},
        {"a time after the outing's end", [&](json& j) { keys(j)["playDataTime"][2] = 841; },
         [](const auto& d) { EXPECT_EQ(LogLength(d), 2); }},
        {"a number past 64 bits", [&](json& j) { keys(j)["playDataWeight"][0] = 18446744073709551615ULL; },
         [](const auto& d) { EXPECT_EQ(LogLength(d), 0); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        eng::LogCapture log;
        json j = Sound();
        c.edit(j);
        bool ok = false;
        const TournamentReplayData d = Read(j, 3, &ok);
        EXPECT_TRUE(ok) << "one bad value loses the value, not the record";
        c.check(d);
        EXPECT_EQ(log.Contains(eng::LogLevel::Warning, "tournament record TournamentData3 abc123"), c.logged);
    }
}

TEST_F(TournamentReplayRecordTest, ARecordOfAnotherClassOrShapeIsLeftOut) {
    eng::LogCapture log;
    bool ok = true;
    Read(Sound(), 4, &ok);
    EXPECT_FALSE(ok) << "an entry of tournament 3 is no entry of tournament 4";
    json other = Sound();
    other["className"] = "ProfileData";
    Read(other, 3, &ok);
    EXPECT_FALSE(ok);
    for (const json& j : {json(nullptr), json::array(), json{{"className", "TournamentData3"}},
                          json{{"className", 3}, {"keys", json::object()}}}) {
        EXPECT_FALSE(TournamentReplayRecord::FromJson(j).has_value()) << j.dump();
    }
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "not a record of class and keys"));
}

TEST_F(TournamentReplayRecordTest, TheQueryAnswerFillsTheTenHolders) {
    std::vector<Record> records;
    for (int i = 0; i < 12; ++i) {
        json j = Sound();
        j["keys"]["PlayerName"] = "Entrant" + std::to_string(i);
        if (i == 2) j["className"] = "TournamentData5";  // not this tournament's: skipped
        records.push_back(*TournamentReplayRecord::FromJson(j));
    }
    gm->TournamentReplayDataNpc()[9]->PlayerName = "stale";
    EXPECT_EQ(TournamentReplayRecord::FillReplayRivals(*gm, records, 3), 10);
    EXPECT_EQ(gm->TournamentReplayDataNumNpc, 10);
    EXPECT_EQ(gm->TournamentReplayDataNpc()[2]->PlayerName, "Entrant3");
    EXPECT_EQ(gm->TournamentReplayDataNpc()[9]->PlayerName, "Entrant10");
    EXPECT_EQ(TournamentReplayRecord::FillReplayRivals(*gm, {records[0]}, 3), 1);
    EXPECT_FALSE(gm->TournamentReplayDataNpc()[9]->IsEnablePlayer()) << "every holder is cleared first";
}

// The rivals of a tournament outing replay what the store gave, checked.
class ReplayRivalsFromTheStore : public tarn::test::RivalsFixture {};

TEST_F(ReplayRivalsFromTheStore, TheRivalsReplayTheCheckedLogs) {
    json a = Sound();
    a["className"] = "TournamentData0";
    a["keys"]["playDataTime"] = {1, 2, 2};
    a["keys"]["playDataFishKind"] = {0, 13, 0};  // the second catch ends the replay
    json b = a;
    b["keys"]["PlayerName"] = "Ren";
    b["keys"]["playDataTime"] = {1};
    std::vector<TournamentReplayRecord::StoreRecord> records = {*TournamentReplayRecord::FromJson(a),
                                                                *TournamentReplayRecord::FromJson(b)};
    ASSERT_EQ(TournamentReplayRecord::FillReplayRivals(*gm(), records, 0), 2);
    EnterTournament(*gm()->TournamentReplayDataNpc()[0], *gm()->TournamentReplayDataNpc()[1]);
    SetFish(500.0f, 30.0f);
    RunGameMinutes(4.0f);
    ASSERT_TRUE(RunUntil([] { return tarn::NPCManager::Instance()->getFishNum(1) == 1; }, 20.0f));
    auto* manager = tarn::NPCManager::Instance();
    EXPECT_EQ(manager->getFishNum(0), 1) << "the replay stopped at the kind the game has not";
    EXPECT_FLOAT_EQ(manager->getMaxWeight(0), 1234.56f);
    EXPECT_FLOAT_EQ(manager->getMaxLength(1), 45.0f);
}

}  // namespace
