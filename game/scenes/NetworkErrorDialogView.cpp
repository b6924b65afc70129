#include "game/scenes/NetworkErrorDialogView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/sprite/SlicedSprite.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/Utility.h"
#include "game/hud/FishLogGUI.h"
#include "game/language/AutoTextSetter.h"
#include "game/online/NCMBEventManager.h"
#include "game/online/NetworkErrorDialog.h"
#include "game/online/NetworkErrorDialogLink.h"
#include "game/screen/TouchBlocker.h"

namespace tarn {

namespace {
// In front of every other screen of the game.
constexpr float kDialogDepth = -20.0f;

void Place(eng::GameObject* go, float x, float y, float z = 0.0f) {
    const eng::Vector2 s = Utility::GetResolutionScale();
    go->transform()->set_localPosition({x * s.x, y * s.y, z});
    go->transform()->set_localScale({s.x, s.y, 1.0f});
}
void Button(eng::GameObject* go, NetworkErrorDialog& dialog, const char* sprite, const char* method,
            float x) {
    go->AddComponent<eng::Sprite>("Hud", sprite);
    go->AddComponent<eng::SpriteButton>()->SetTarget(eng::SpriteButton::Event::Pressed, dialog.gameObject(),
                                                     method);
    Place(go, x, -95, -0.2f);
}
}  // namespace

void DressNetworkErrorDialog(NetworkErrorDialog& dialog) {
    eng::GameObject* root = dialog.gameObject();
    // Its parts are made while it is up, so each is set up at once; it hides again at the end.
    const bool shown = root->activeSelf();
    root->SetActive(true);
    root->transform()->set_localPosition({0.0f, 0.0f, kDialogDepth});
    // The filter takes every touch of the screen behind the window.
    if (eng::GameObject* filter = dialog.mFilter.Get()) {
        filter->AddComponent<eng::Sprite>("Common", "window_filter");
        filter->transform()->set_localPosition({0.0f, 0.0f, 0.1f});
        filter->transform()->set_localScale(
            {float(eng::Screen::width()) / 64.0f + 1.0f, float(eng::Screen::height()) / 64.0f + 1.0f, 1.0f});
        filter->AddComponent<eng::BoxCollider>()->set_size({64.0f, 64.0f, 0.2f});
        filter->AddComponent<eng::SpriteButton>();
        // A button of its own does not stop the buttons behind from firing; the blocker does.
        filter->AddComponent<TouchBlocker>();
    }
    if (eng::GameObject* frame = dialog.mWindow00.Get()) {
        auto* sprite = frame->AddComponent<eng::SlicedSprite>("Common", "window_frame");
        sprite->set_dimensions({620.0f, 300.0f});
        Place(frame, 0, 0);
        eng::GameObject* title = eng::GameObject::Create("Title", root->transform());
        dialog.m_SpriteTitle = title->AddComponent<eng::Sprite>("Common", "moji_window_newfield_jp");
        Place(title, 0, 150, -0.1f);
    }
    if (AutoTextSetter* setter = dialog.m_AutoTextSetter.Get()) {
        eng::GameObject* message = setter->gameObject();
        if (auto* text = message->GetComponent<eng::SpriteText>()) {
            text->set_fontSize(24.0f * Utility::GetResolutionScale().y);
            text->set_anchor(eng::TextAnchor::MiddleCenter);
            text->set_color(eng::Color::white());
        }
        const eng::Vector2 s = Utility::GetResolutionScale();
        message->transform()->set_localPosition({0.0f, 30.0f * s.y, -0.1f});
    }
    if (eng::GameObject* ok = dialog.okButton.Get()) Button(ok, dialog, "button_ok", "closeDialog", 0);
    if (eng::GameObject* yes = dialog.yesButton.Get()) Button(yes, dialog, "button_yes", "closeYes", -110);
    if (eng::GameObject* no = dialog.noButton.Get()) Button(no, dialog, "button_no", "closeNo", 110);
    root->SetActive(shown);
}

void InstallNetworkErrorDialogLink() {
    NetworkErrorDialogLink::Hooks hooks;
    hooks.hideLogPanel = [] {
        if (FishLogGUI* log = eng::FindObjectOfType<FishLogGUI>()) log->gameObject()->SetActive(false);
    };
    // The Yes of "the previous event's rank could not be read" asks for it again.
    hooks.recieveMyOldEventRank = [] { NCMBEventManager::Instance()->RecieveMyOldEventRank(); };
    NetworkErrorDialogLink::Install(std::move(hooks));
}

}  // namespace tarn
