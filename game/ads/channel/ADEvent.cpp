/*
 * Runs a menu whose optional parts follow the channel's settings. upGrop asks the host for them
 * and Apply spreads the answer over the buttons and the mail text. Logging out shows a toast,
 * wipes the preferences and later asks for the quit dialog.
 */
#include "game/ads/channel/ADEvent.h"

#include "engine/io/PlayerPrefs.h"
#include "engine/sprite/SpriteText.h"
#include "game/ads/MyADManager.h"
#include "game/ads/channel/ChannelScenes.h"
#include "game/ads/channel/ClientIdeSystem.h"
#include "game/screen/Fade.h"

namespace tarn {

namespace {
void ShowChannelPartWhen(const eng::Ref<eng::GameObject>& part, bool shown) {
    if (eng::GameObject* o = part.Get()) o->SetActive(shown);
}
}  // namespace

void ADEvent::Start() {
    if (Fade* fade = Fade::Find()) fade->FadeIn();
}

void ADEvent::upGrop() {
    // The answer comes through a callback that may run after the menu is gone, so it checks a Ref
    // instead of using a bare pointer.
    eng::Ref<ADEvent> self(this);
    ClientIdeSystem::Control(ClientIde::ChannelInfo,
                             ClientIdeSystem::ChannelCallback([self](const ChannelObj& s) {
                                 if (ADEvent* menu = self.Get()) menu->Apply(s);
                             }));
}

void ADEvent::Apply(const ChannelObj& settings) {
    ShowChannelPartWhen(YsclBtn, settings.ysclBtn);
    ShowChannelPartWhen(MoreGame, settings.moreGames);
    ShowChannelPartWhen(Email, settings.showMail);
    ShowChannelPartWhen(ShowLogout, settings.showLogout);
    if (eng::SpriteText* text = EmailText.Get()) text->set_text(mailPrefix + settings.mail);
}

void ADEvent::More() {
    ClientIdeSystem::Control(ClientIde::MoreExciting);
}

void ADEvent::yinsi() {
    MyADManager::Instance()->ShowYszc();
}

void ADEvent::Logout() {
    // The toast goes first and the quit dialog three seconds later; in between the preferences go.
    OnButtonClick();
    // Removes every stored preference, not just those of a login; Save then writes the empty set
    // out. This does not wait for the quit dialog or its outcome.
    eng::PlayerPrefs::DeleteAll();
    eng::PlayerPrefs::Save();
}

void ADEvent::OnButtonClick() {
    ClientIdeSystem::Control(ClientIde::Toast, std::string(LogoutToast));
    // The wait happens inside the coroutine, so this returns at once and Logout can go on to the
    // wipe.
    StartCoroutine(QuitAfterToast());
}

eng::Coroutine ADEvent::QuitAfterToast() {
    // Real time keeps the delay the same when the game's time scale is slowed or zero.
    co_await eng::WaitForSecondsRealtime{QuitDelaySeconds};
    OnOtherEvent();
}

void ADEvent::OnOtherEvent() {
    MyADManager::Instance()->ShowQuit();
}

void ADEvent::Quit() {
    // Goes to the host directly, so unlike OnOtherEvent it is neither logged by the dispatcher nor
    // recorded in CurrentAdType.
    ClientIdeSystem::Control(ClientIde::Quit);
}

void ADEvent::PlayGame() {
    ChannelScenes::Load("StartScene");
    // Requested right after the load call, with the full set of requests for placement 105.
    MyADManager::Instance()->ShowAd105();
}

}  // namespace tarn
