// The rewards and goals of each online event kind: coins per rank band, the personal goals with
// their coins, the goals' unit texts and message type. "Data/EventInfoTable"; the game manager holds
// it for the event screens.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tarn {

class TableJsonReader;

class EventInfoTable {
  public:
    static constexpr const char* AssetPath = "Data/EventInfoTable";
    static constexpr const char* UnreadableText = "the event table could not be read; events pay nothing";
    static constexpr int EventNum = 17;
    static constexpr int RankBandNum = 5;  // 1st, 2nd-5th, 6th-20th, 21st-100th, 101st and below

    struct EventInfo {
        std::array<int, RankBandNum> rankReward{};
        std::vector<int> personalGoalNum{0};  // ascending; entry 0 is the floor
        std::vector<int> personalReward;      // coins for goal i + 1 at index i
        std::array<std::string, 2> unitText;  // Japanese, English
        std::string goalMessageType;
    };
    std::vector<EventInfo> m_EventInfo = std::vector<EventInfo>(EventNum);

    const std::vector<EventInfo>& getEventInfo() const { return m_EventInfo; }
    // The row of an event kind; a kind outside the table is an error line and a row that pays nothing.
    EventInfo getEventInfo(int index) const;

    // Seventeen kinds; five rank rewards, goals strictly ascending from a floor, one reward per goal
    // above the floor, coins 0 to 999999, two unit texts. A row with bad goals pays no goal.
    void Read(TableJsonReader& r, const nlohmann::json& json);
};

}  // namespace tarn
