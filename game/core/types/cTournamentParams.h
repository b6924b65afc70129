// The result rows the backend manager writes into the game manager for the ranking, profile,
// tournament and event screens. For now the fields those screens are known to show; each grows with
// the screen that reads it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tarn {

// A leaderboard profile card.
class cTournamentParams {
  public:
    static constexpr int TournamentNum = 10;
    std::optional<std::string> profileId;
    std::optional<std::string> name;
    int rank = 0, level = 0, exp = 0, face = 0, clothes = 0, boat = 0;
    std::array<int, TournamentNum> trophy{};
    // The two mission counters of the profile key "MissionRankingData" (points x 10000 + clears).
    int missionTotalPoint = 0, missionTotalClear = 0;
};

// A row of the weekly or all-time big-fish leaderboard.
struct RankingParams {
    std::string name;
    int64_t score = 0;
};
// One entrant of a tournament board, from a "TournamentData" record. A new record has no name and
// no profile id; computer entrants have an empty profile id.
struct TournamentRankingData {
    std::optional<std::string> mPlayerName;
    int mAvatarFace = 0;
    int mAvatarBody = 0;
    int mAvatarBoat = 0;
    std::optional<std::string> mProfileId;
    int64_t mRankingData = 0;  // the packed score, key "sort"; -1 when the record lacks it

    void Initialize() {
        mPlayerName = std::string();
        mAvatarFace = mAvatarBody = mAvatarBoat = 0;
        mProfileId.reset();
        mRankingData = 0;
    }
    bool IsEnablePlayer() const { return mPlayerName && !mPlayerName->empty(); }
};
struct EventRankingData {
    std::string name;
    double score = 0;
};

}  // namespace tarn
