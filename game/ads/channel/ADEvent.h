// The channel's menu: its privacy, more-games, address and logout parts are shown or hidden by the
// host's channel settings, asked for once when the menu is made; its buttons reach the host through
// the bridge and the dispatcher, open the sign-in panel and go on to the game.
#pragma once

#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/ads/channel/ClientIde.h"

namespace eng {
class SpriteText;
}

namespace tarn {

class ADEvent : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> Email;
    eng::Ref<eng::SpriteText> EmailText;
    eng::Ref<eng::GameObject> MoreGame;
    eng::Ref<eng::GameObject> YsclBtn;
    eng::Ref<eng::GameObject> ShowLogout;

    static constexpr const char* LogoutToast = "数据已清除";
    static constexpr const char* MailPrefix = "客服邮箱:";
    // The text before the address; the scene may give it in the game's language.
    std::string mailPrefix = MailPrefix;
    static constexpr float QuitDelaySeconds = 3.0f;

    void Awake() override { upGrop(); }
    // The menu's scene comes in from the fade the way there left black.
    void Start() override;
    void upGrop();
    void Apply(const ChannelObj& settings);

    void More();
    void yinsi();
    void Logout();
    void OnButtonClick();
    void OnOtherEvent();
    void Quit();
    void PlayGame();

  private:
    eng::Coroutine QuitAfterToast();

    TARN_METHODS(ADEvent, More, yinsi, Logout, OnButtonClick, OnOtherEvent, Quit, PlayGame);
};

}  // namespace tarn
