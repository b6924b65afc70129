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
};

// A row of the weekly or all-time big-fish leaderboard.
struct RankingParams {
    std::string name;
    int64_t score = 0;
};
struct TournamentRankingData {
    std::string name;
    int64_t score = 0;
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
