// A tournament entry's catch log: up to twenty catches, each with its time, size class, kind,
// weight and length, and the entry's owner.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace tarn {

class TournamentReplayData {
  public:
    static constexpr int ReplayDataNum = 20;
    std::array<int, ReplayDataNum> playDataTime{};
    std::array<int, ReplayDataNum> PlayFishSize{};
    std::array<int, ReplayDataNum> playDataFishKind{};
    std::array<int, ReplayDataNum> playDataWeight{};
    std::array<int, ReplayDataNum> playDataLength{};
    // The level of the entry: set level checks (0-5) plus ten per completed round of tournaments.
    int playDataLvID = 0;
    std::optional<std::string> profileId;  // none until an entry is read
    // The entry owner's name and look, shown by the rival that replays it. Other players' values:
    // the rivals check every one before use.
    std::string PlayerName;
    int AvatarFace = 0, AvatarBody = 0, AvatarBoat = 0;
};

// One top ranker of a tournament; filled by the backend manager.
class TournamentTopRankerData {
  public:
    std::string name;
    long long score = 0;
};

}  // namespace tarn
