#include "game/scenes/RewardVideoLinks.h"

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/host/Host.h"
#include "game/ads/AdmobRewardManager.h"
#include "game/angler/Player.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/core/SignalSubscriber.h"
#include "game/core/types/Tarn3Define.h"
#include "game/hud/InGameGUIManager.h"

namespace tarn {

namespace {

// One event of the "RewardAds" category: the result's prefix and the offer that showed the video.
void LogRewardVideoEvent(bool earned, const char* offer) {
    const std::string_view prefix =
        earned ? Tarn3Define::Analytics_RewardSucces : Tarn3Define::Analytics_RewardFailure;
    eng::Host::Analytics().LogEvent("RewardAds", std::string(prefix) + offer, "Label", 0);
}

void TimeUpVideoClosed(bool earned) {
    // A failed video marks the word, so the time-extension item grants no second extension.
    AdmobRewardManager::Instance().SetisReward(earned ? 0 : AdmobRewardManager::FailedRetryBit);
    if (PlayerManager::IsCreateAlive())
        if (Player* player = PlayerManager::Instance()->Player()) player->FightButtonCollisionActive(true);
}

}  // namespace

void LinkOutingRewardVideo(GameManager& manager, InGameGUIManager& hud) {
    const eng::Ref<InGameGUIManager> screen = &hud;
    SignalSubscriber::Of(hud.gameObject())
        ->Keep(manager.RewardVideoClosed.Subscribe([screen, &manager](bool earned) {
            InGameGUIManager* live = screen.Get();
            if (!live) return;
            if (manager.IsTimeUpFlag) {
                TimeUpVideoClosed(earned);
            } else if (earned) {
                live->LookEndMovie();
                LogRewardVideoEvent(true, "HookOff");
            } else {
                live->FailureMovieReward();
            }
        }));
}

void LinkMenuRewardVideo(GameManager& manager, eng::GameObject& owner) {
    SignalSubscriber::Of(&owner)->Keep(manager.RewardVideoClosed.Subscribe([](bool earned) {
        if (!earned) {
            LogRewardVideoEvent(false, "Menu");
            return;
        }
        // The menus' video rewards (a mission unlock, the coin-bonus shuffle, a reward item) have
        // no screen that offers them: their buttons stay hidden, so none is open to complete.
        eng::Log::Info(
            "a rewarded video was earned on the menus with no reward screen open; nothing granted");
    }));
}

}  // namespace tarn
