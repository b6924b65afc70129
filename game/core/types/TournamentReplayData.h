// A tournament entry's catch log: up to twenty catches, each with its time, size class, kind,
// weight and length, and the entry's owner.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tarn {

class TournamentReplayData {
  public:
    static constexpr int ReplayDataNum = 20;
    // Catch k in the order landed: outing minutes since the start (below 1 ends the log), size
    // class (kept locally only), kind, weight and length in hundredths.
    std::array<int, ReplayDataNum> playDataTime{};
    std::array<int, ReplayDataNum> PlayFishSize{};
    std::array<int, ReplayDataNum> playDataFishKind{};
    std::array<int, ReplayDataNum> playDataWeight{};
    std::array<int, ReplayDataNum> playDataLength{};
    // The level of the entry: set level checks (0-5) plus ten per completed round of tournaments.
    int playDataLvID = 0;
    std::optional<std::string> profileId;  // none until an entry is read; empty for a computer entrant
    // The entry's tournament score.
    int64_t RankingData = 0;
    // The entry owner's name and look, shown by the rival that replays it. Other players' values:
    // checked where they come in from the store.
    std::string PlayerName;
    int AvatarFace = 0, AvatarBody = 0, AvatarBoat = 0;

    // Cleared for a new log: no name, no look, no score, every catch entry -1.
    void Initialize() {
        PlayerName.clear();
        AvatarFace = AvatarBody = AvatarBoat = 0;
        playDataLvID = 0;
        profileId.reset();
        RankingData = 0;
        for (auto* a : {&playDataTime, &PlayFishSize, &playDataFishKind, &playDataWeight, &playDataLength})
            a->fill(-1);
    }
    bool IsEnablePlayer() const { return !PlayerName.empty(); }
};

// One of the ten best entrants that the lobby shows.
class TournamentTopRankerData {
  public:
    std::string PlayerName;
    int AvatarFace = 0, AvatarClothes = 0;
    int64_t RankingData = 0;

    void Initialize() {
        PlayerName.clear();
        AvatarFace = AvatarClothes = 0;
        RankingData = 0;
    }
    bool IsEnablePlayer() const { return !PlayerName.empty(); }
};

}  // namespace tarn
