// Coins handed out by the operator, announced through the backend as a present code, and the
// one-time release present of items. The rules live here; the main menu's windows show what these
// return and call Close when the player answers.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarn {

class GameManager;

class CoinPresent {
  public:
    static constexpr const char* AssetPath = "Data/PresentParams";

    // CoinPresentGUI.ItemListIndex: what a present is for.
    enum class ItemListIndex { None = 0, OperationPresent = 1, Apology = 2, ReleasePresent = 3 };

    struct Code {
        int kind = 0;   // code / 1,000,000
        int coins = 0;  // (code mod 1000) x 100; never below 0
    };
    static Code Decode(int code);

    // ReleaseMemorialGUI.PresentItemData: one entry of the release present.
    struct PresentItemData {
        int itemName = 0;
        int itemNum = 0;
    };
    // Designer values of both windows.
    struct Params {
        int mRewardDays = 30;     // days after the release within which a release-kind code pays
        int mReceiptPeriod = 30;  // days after the release within which the release present is given
        std::vector<PresentItemData> mPresentItemData{{0, 3}, {2, 3}, {9, 1}};
    };
    static Params Load();

    // The present the window shows: the all-players one first, then the personal one.
    struct Shown {
        bool personal = false;
        Code code;
        std::string descriptionFile;  // "common/coin_present_text_01", empty for kind 0
    };
    // Picks the waiting present. A release-kind present past its days lapses: its flag is cleared
    // and nothing is shown. Nullopt when nothing is to be shown.
    static std::optional<Shown> Open(GameManager& gm, const Params& params, int remainReleaseDays);
    // The OK of the window: the flag goes, the coins are added (capped, counted as earned) and saved.
    static void Close(GameManager& gm, const Shown& shown);

    // The release present is due: inside its period and not received on this save.
    static bool ReleasePresentDue(GameManager& gm, const Params& params, int remainReleaseDays);
    // Gives the release present's items (each stock capped at 9), marks it received and saves.
    // False, and nothing given, when it is not due.
    static bool GiveReleasePresent(GameManager& gm, const Params& params, int remainReleaseDays);

    // The tournament reward table's five texts, best band first: "×2000" ...
    static std::vector<std::string> RewardConfirmationTexts();
};

}  // namespace tarn
