// The player's "ProfileData" record: the packed sort keys the profile leaderboards order by, the
// record the upload writes, a fetched record decoded into a profile card, and the restore of local
// progress from the player's own record. Every value of a record is another game's writing (or the
// operator's), so each is checked here, once, where it enters.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/net/Record.h"
#include "game/core/types/cTournamentParams.h"

namespace tarn {

class GameManager;

class ProfileRecord {
  public:
    static constexpr const char* ClassName = "ProfileData";
    static constexpr int64_t FISHDATASOAT = 10000000;  // monster count × this + best weight (hundredths)
    static constexpr int STARNUMSORT = 1000;           // cleared missions × this + stars
    static constexpr int ClearStarMaxNum = 120360;
    static constexpr int WeeklyNum = 7;
    // A name as the boards and the profile card show it.
    static constexpr int NameMaxChars = 12;
    static constexpr int MaxProfileIdChars = 64;
    static constexpr int AvatarNum = 20;  // faces and clothes
    static constexpr int BoatNum = 6;
    static constexpr int RankNum = 6;

    // "WeeklySort00" .. "WeeklySort06".
    static std::string WeeklySortKey(int slot);
    // The seven weekly keys written on day `day` from the stored local value of today's slot, by
    // slot: the slots from today on carry this week's tag, the earlier ones the next week's. The
    // stored value counts only when it carries this week's tag and a part of 1 or more. Nothing for
    // a negative day.
    static std::optional<std::array<int64_t, WeeklyNum>> WeeklySortKeys(int day, int64_t stored,
                                                                        int64_t unit);
    // What the upload writes for today's slot: week × unit + this week's part (0 for a stored value
    // of another week). The own place on a weekly board compares this, as the board orders by it.
    static int64_t OwnWeeklyValue(int day, int64_t stored, int64_t unit);

    // The packed keys, from the stored integers (never from the float getters, which lose a
    // hundredth on half the weights).
    static int64_t MonsterKey(GameManager& gm, int kind);
    static int32_t MissionClearStarNum(GameManager& gm);
    // gold × 1,000,000 + silver × 1,000 + bronze; each part capped at 999 so that no digits collide.
    static int32_t TrophyPack(int gold, int silver, int bronze);
    static int32_t OnlineAchievement(GameManager& gm);
    static int64_t MissionRankingData(GameManager& gm);
    // Today's stored slot of the local weekly experience record.
    static int64_t StoredWeeklyExp(GameManager& gm, int day);

    // "Android", "iPhone", or "その他" for any other platform (this one).
    static const char* DeviceName();
    // The record the upload saves: every key of the class in the order written, the weekly keys
    // only when the server time is known. An object id makes it an update.
    static eng::net::Record Build(GameManager& gm, const std::optional<std::string>& objectId,
                                  bool serverTimeKnown, int day);

    // Decoding a fetched record into a card. The card fetch and the leaderboard lists give a missing
    // key different defaults; a value outside what a game can have written takes the same default,
    // with a log line.
    enum class Defaults { Card, List };
    static void Decode(const eng::net::Record& record, Defaults defaults, cTournamentParams& card);
    // A profile id of another player as a text the game may send back (letters and digits, at most
    // MaxProfileIdChars), or nothing.
    static std::optional<std::string> CheckedProfileId(const std::string& id, const char* where);

    // Writes the player's record into the local records (name, rank, face, clothes, the two bass
    // records, the mission-star check, trophies, level, experience), each value clamped to its
    // range. A missing key gives its first-run value; a key that holds no usable value keeps the
    // local one. Coins, boat, mission totals and the weekly keys are not restored.
    static void Restore(GameManager& gm, const eng::net::Record& record);
};

}  // namespace tarn
