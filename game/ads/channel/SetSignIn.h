// The sign-in panel's listener: it names the signed day in the log and pays the day's coins from
// the designer's table "Data/SignInRewards" (seven counts, one per day of the week).
#pragma once

#include <array>

namespace tarn {

class SetSignIn {
  public:
    static constexpr const char* RewardsPath = "Data/SignInRewards";
    static constexpr int MaxCoins = 99999;

    // The seven days' coins; a missing or bad count is 0, with a log line.
    static std::array<int, 7> LoadRewards();
    static void onShow(int value, bool isSignIn);
    // Pays day `day` (1 to 7) of `rewards`.
    static void PayDay(const std::array<int, 7>& rewards, int day);
};

}  // namespace tarn
