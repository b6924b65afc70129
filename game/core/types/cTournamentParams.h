// The result rows the backend manager writes into the game manager for the ranking, profile,
// tournament and event screens: a player's profile card, a big-fish leaderboard row, and the rows
// of the tournament and event boards.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace tarn {

// One player's profile card, decoded from a "ProfileData" record. A new card has no texts and
// every number 0.
class cTournamentParams {
  public:
    static constexpr int TournamentNum = 10;
    std::optional<std::string> mName;
    int32_t mRank = 0;
    int32_t mLv = 0;
    int32_t mExp = 0;
    int32_t mAvatarID = 0;
    int32_t mAvatarClothes = 0;
    float mLMBmaxWeight = 0;
    int32_t mLMBmonsterNum = 0;
    float mSMBmaxWeight = 0;
    int32_t mSMBmonsterNum = 0;
    int32_t mMissionClearNum = 0;
    int32_t mMissionStarNum = 0;
    std::array<int32_t, TournamentNum> mTournamentTrophyNum{};
    int32_t mTournamentAllTrophyNum = 0;
    std::optional<std::string> mProfileId;
    int64_t mWeeklyExp = 0;
    int32_t mMissionTotalPoint = 0;
    int32_t mMissionTotalClearNum = 0;

    void Initialize() { *this = cTournamentParams(); }
};

// A row of the weekly or all-time big-fish leaderboard.
class RankingParams {
  public:
    const std::optional<std::string>& PlayerName() const { return mPlayerName; }
    void PlayerName(std::optional<std::string> v) { mPlayerName = std::move(v); }
    int32_t AvatarID() const { return mAvatarID; }
    void AvatarID(int32_t v) { mAvatarID = v; }
    int32_t AvatarClothesID() const { return mAvatarClothesID; }
    void AvatarClothesID(int32_t v) { mAvatarClothesID = v; }
    const std::optional<std::string>& ProfileId() const { return mProfileId; }
    void ProfileId(std::optional<std::string> v) { mProfileId = std::move(v); }
    float WeeklyWeight() const { return mWeeklyWeight; }
    void WeeklyWeight(float v) { mWeeklyWeight = v; }
    float WeeklyLength() const { return mWeeklyLength; }
    void WeeklyLength(float v) { mWeeklyLength = v; }
    float AllWeight() const { return mAllWeight; }
    void AllWeight(float v) { mAllWeight = v; }
    float AllLength() const { return mAllLength; }
    void AllLength(float v) { mAllLength = v; }

    // An empty name, ids 0, no profile id, the four values 0.
    void Initialize() {
        *this = RankingParams();
        mPlayerName = std::string();
    }
    bool IsEnablePlayer() const { return mPlayerName && !mPlayerName->empty(); }

  private:
    std::optional<std::string> mPlayerName;
    int32_t mAvatarID = 0;
    int32_t mAvatarClothesID = 0;
    std::optional<std::string> mProfileId;
    float mWeeklyWeight = 0;
    float mWeeklyLength = 0;
    float mAllWeight = 0;
    float mAllLength = 0;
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
// A row of an online event's board: the entrant and the packed ranking value.
struct EventRankingData {
    std::string PlayerName;
    int AvatarFace = 0;
    int AvatarClothes = 0;
    std::optional<std::string> ProfileId;
    double RankingData = 0;
    void Initialize() { *this = EventRankingData{}; }
};

}  // namespace tarn
