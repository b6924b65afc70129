/*
 * Loads the rewards, goals and texts of each event kind from designer JSON and hands them out by
 * index. Read() reports faults through the reader and keeps going, so a bad row does not stop the
 * rows after it.
 */
#include "game/online/EventInfoTable.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/tables/TableJsonReader.h"

namespace tarn {

namespace {
constexpr int kMaxCoins = 999999;
}  // namespace

void EventInfoTable::Read(TableJsonReader& r, const nlohmann::json& json) {
    // Default rows come first, so a kind the asset leaves out still has an entry.
    m_EventInfo.assign(EventNum, EventInfo{});
    r.RejectUnknown(json, "", {"m_EventInfo"});
    const nlohmann::json* rows = r.Array(json, "", "m_EventInfo", EventNum);
    for (size_t k = 0; rows && k < rows->size() && k < size_t(EventNum); ++k) {
        const std::string at = TableJsonReader::Join("m_EventInfo", k);
        const nlohmann::json& j = (*rows)[k];
        r.RejectUnknown(j, at,
                        {"rankReward", "personalGoalNum", "personalReward", "unitText", "goalMessageType"});
        EventInfo& row = m_EventInfo[k];
        // Exactly RankBandNum values are copied below, so the list must come back with that
        // length.
        std::vector<int> ranks = r.IntArray(j, at, "rankReward", RankBandNum, 0, kMaxCoins);
        for (size_t b = 0; b < size_t(RankBandNum); ++b) row.rankReward[b] = ranks[b];
        std::vector<int> goals = r.IntArray(j, at, "personalGoalNum", -1, 0, 100000000);
        std::vector<int> rewards = r.IntArray(j, at, "personalReward", -1, 0, kMaxCoins);
        // Goals must rise strictly, and the first is a floor without a reward: goals 0, 10, 50 go
        // with two rewards. On a fault both lists stay empty, so they never disagree in length.
        bool ascending = !goals.empty();
        for (size_t g = 1; g < goals.size(); ++g) ascending = ascending && goals[g - 1] < goals[g];
        if (!ascending || rewards.size() + 1 != goals.size()) {
            r.Error(at, "the goals must ascend from a floor with one reward per goal; the kind has no goals");
        } else {
            row.personalGoalNum = std::move(goals);
            row.personalReward = std::move(rewards);
        }
        if (const nlohmann::json* units = r.Array(j, at, "unitText", 2)) {
            // A wrong entry is reported and stays at its default; the other is still read.
            for (size_t u = 0; u < units->size() && u < 2; ++u) {
                if ((*units)[u].is_string())
                    row.unitText[u] = (*units)[u].get<std::string>();
                else
                    r.Error(TableJsonReader::Join(TableJsonReader::Join(at, "unitText"), u),
                            "expected a text");
            }
        }
        row.goalMessageType = r.Text(j, at, "goalMessageType");
    }
}

// Returns a copy, so changing it leaves the table alone. A bad index is logged and gives a default
// row.
EventInfoTable::EventInfo EventInfoTable::getEventInfo(int index) const {
    if (index < 0 || index >= int(m_EventInfo.size())) {
        eng::Log::Error(eng::Format("EventInfoTable: no event kind {0}", index));
        return {};
    }
    return m_EventInfo[size_t(index)];
}

}  // namespace tarn
