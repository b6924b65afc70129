/*
 * Reads the daily coin counts from a JSON asset and adds one day's coins to the player's money.
 * LoadRewards returns seven values whatever it finds, with zeros where the data fails, and PayDay
 * skips a zero, so bad data costs a reward and nothing else. No state is kept here: the caller
 * passes the loaded table to PayDay.
 */
#include "game/ads/channel/SetSignIn.h"

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/JsonAsset.h"
#include "engine/io/Resources.h"
#include "game/core/GameManager.h"

namespace tarn {

std::array<int, 7> SetSignIn::LoadRewards() {
    std::array<int, 7> rewards{};
    auto asset = eng::Resources::LoadJson(RewardsPath, false);
    if (!asset) {
        eng::Log::Error(eng::Format("{0}: missing; sign-in days pay nothing", RewardsPath));
        return rewards;
    }
    auto coins = asset->json.find("coins");
    if (coins == asset->json.end() || !coins->is_array()) {
        eng::Log::Error(eng::Format("{0}: coins must be a list of seven counts", RewardsPath));
        return rewards;
    }
    // A wrong length is logged but not refused: a list of five fills days 1 to 5 and leaves 6 and
    // 7 at 0, while entries past the seventh are ignored.
    if (coins->size() != rewards.size())
        eng::Log::Error(eng::Format("{0}: coins must hold seven counts", RewardsPath));
    for (size_t i = 0; i < rewards.size() && i < coins->size(); ++i) {
        const nlohmann::json& c = (*coins)[i];
        // The range is tested as long long before the value is narrowed to int; 2.5 or a string
        // already fails the integer test.
        if (c.is_number_integer() && c.get<long long>() >= 0 && c.get<long long>() <= MaxCoins)
            rewards[i] = c.get<int>();
        else
            eng::Log::Error(
                eng::Format("{0}: coins[{1}] must be a count from 0 to {2}", RewardsPath, i, MaxCoins));
    }
    return rewards;
}

void SetSignIn::onShow(int value, bool isSignIn) {
    eng::Log::Info("第 " + std::to_string(value) + " 天" + (isSignIn ? "签到" : "补签") + "成功");
}

void SetSignIn::PayDay(const std::array<int, 7>& rewards, int day) {
    if (day < 1 || day > int(rewards.size())) return;
    // Days count from 1 and the array from 0, so day 7 reads rewards[6].
    const int coins = rewards[size_t(day - 1)];
    if (coins <= 0) return;
    if (GameManager* game = GameManager::Instance()) game->AddPlayerMoney(coins);
}

}  // namespace tarn
