/*
 * Looks the pressed button's message up in a fixed table. A match passes its action to the ad
 * manager, and its send flag tells the caller whether the message still goes out.
 */
#include "game/ads/channel/ChannelTakeover.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/sprite/SpriteButton.h"
#include "game/ads/MyADManager.h"

namespace tarn {

bool ChannelTakeover::CheckAD(const std::string& messageName) {
    eng::Log::Info(eng::Format("点击了按钮:{0}", messageName));
    using Type = MyADManager::MyAdType;
    struct Takeover {
        const char* message;
        Type action;
        bool send;
    };
    static constexpr Takeover kTable[] = {
        {"openSpecifiedCommercialTransactionLawURL", Type::ADShowQuit, false},
        {"openTermsOfServiceURL", Type::ADLogout, false},
        {"OpenPrivacyPolicyURL", Type::YinSiZhengCe, false},
        {"TouchDisplay", Type::ADInterstitial, true},
    };
    for (const Takeover& t : kTable) {
        if (messageName != t.message) continue;
        // The send flag is returned even when there is no ad manager, so a legal link's own
        // message is held back either way.
        if (MyADManager* ads = MyADManager::Instance()) ads->ShowAD(t.action);
        return t.send;
    }
    return true;
}

bool ChannelTakeover::CheckAD(const eng::SpriteButton* button) {
    return !button || CheckAD(button->messageName());
}

}  // namespace tarn
