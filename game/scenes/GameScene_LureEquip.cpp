#include "game/scenes/GameScene_LureEquip.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteText.h"
#include "engine/tween/Ease.h"
#include "game/angler/BassLure.h"
#include "game/angler/LureAction.h"
#include "game/angler/PlayerManager.h"
#include "game/core/tables/ShopInfoTbl.h"
#include "game/hud/CommonGUI.h"
#include "game/hud/InGameGUIManager.h"
#include "game/language/LanguageManager.h"
#include "game/menus/MenuParts.h"
#include "game/scenes/MenuScenes_Shop.h"
#include "game/screen/AutoScalePosition.h"
#include "game/screen/FallBouncingAnimation.h"
#include "game/shop/EquipWindow.h"
#include "game/shop/LureStrengtheningDialogGUI.h"
#include "game/shop/ShopListRules.h"

namespace tarn {

namespace {
// The panel stands left of the casting panel's right-hand column (the cast and sit-down buttons),
// so no lure lies over a control; hidden, only its tab shows at the right edge.
constexpr float kEquipShownX = 170.0f, kEquipHiddenX = 615.0f, kEquipHalfWidth = 125.0f;
// It bounces out past its place and settles; going back in it draws back a little first.
// The tab stands below the sit-down button, clear of it when the window is shut.
constexpr float kEquipTabY = -130.0f;
constexpr float kEquipBackX = -kEquipHalfWidth - 72.0f, kEquipBackY = 205.0f;
constexpr float kEquipOpenTime = 0.45f, kEquipCloseTime = 0.3f;

// An object the window's bounce moves, from `at` to `to` on the design grid, telling the window
// when it arrives.
eng::GameObject* EquipBounce(const char* name, eng::Transform* parent, eng::Vector2 at, eng::Vector2 to,
                             float time, eng::EaseType ease, eng::GameObject* window, const char* method) {
    eng::GameObject* go = eng::GameObject::Create(name, parent);
    go->transform()->set_localPosition({at.x, at.y, -0.5f});
    go->AddComponent<AutoScalePosition>();
    auto* bounce = go->AddComponent<FallBouncingAnimation>();
    bounce->targetPositions = {to};
    bounce->moveTimes = {time};
    bounce->easeType = ease;
    bounce->targetObject = window;
    bounce->methodName = method;
    return go;
}

eng::GameObject* EquipPress(eng::GameObject* go, eng::Vector3 size, eng::GameObject* target,
                            const char* method) {
    go->AddComponent<eng::BoxCollider>()->set_size(size);
    go->AddComponent<eng::SpriteButton>()->SetTarget(eng::SpriteButton::Event::Pressed, target, method);
    return go;
}
}  // namespace

EquipWindow* BuildLureEquipWindow() {
    using MenuParts::Part;
    using MenuParts::SpritePart;
    InGameGUIManager* hud = InGameGUIManager::Find();
    eng::GameObject* host = hud ? hud->m_EquipWindow.Get() : nullptr;
    if (!host) return nullptr;
    const char* shop = ShopScenes::Collection;
    auto* window = host->AddComponent<EquipWindow>();
    eng::GameObject* root = MenuParts::ScaledRoot("LureEquipRoot", host->transform(), -1.0f);
    eng::Transform* r = root->transform();

    // A tap beside the open window closes it (and still reaches the control it lands on); the two
    // covers stop at the panel's edges, so a tap on the panel is the panel's alone.
    eng::GameObject* cover = Part("TouchCover", r, 0, 0, 0.5f);
    for (float side : {-1.0f, 1.0f}) {
        eng::GameObject* part = Part(side < 0 ? "Left" : "Right", cover->transform(),
                                     kEquipShownX + side * (kEquipHalfWidth + 1000.0f), 0, 0);
        EquipPress(part, {2000, 2000, 0.2f}, host, "startButtonAnimation")
            ->GetComponent<eng::BoxCollider>()
            ->set_enabled(false);
    }
    cover->SetActive(false);
    window->m_TouchCover = cover;

    // The bounces move in screen units from the design grid's places; what they carry is scaled.
    eng::GameObject* open =
        EquipBounce("OpenButton", host->transform(), {kEquipHiddenX, 0}, {kEquipShownX, 0}, kEquipOpenTime,
                    eng::EaseType::easeOutBack, host, "OnEndShowAnimation");
    eng::GameObject* close =
        EquipBounce("CloseButton", open->transform(), {0, 0}, {kEquipHiddenX, 0}, kEquipCloseTime,
                    eng::EaseType::easeInBack, host, "OnEndHideAnimation");
    window->m_OpenButton = open;
    window->m_CloseButton = close;
    eng::GameObject* panel = MenuParts::ScaledRoot("Panel", close->transform(), -0.5f);
    eng::Transform* p = panel->transform();
    SpritePart("Back", p, 0, 0, 0, shop, "lure_equip_panel");
    eng::Sprite* tab =
        SpritePart("Tab", p, -kEquipHalfWidth - 32.0f, kEquipTabY, -0.1f, shop, "frame_lure_equip_push");
    EquipPress(tab->gameObject(), {64, 120, 1}, host, "startButtonAnimation");
    window->m_PushBackIcon = tab;
    // Its own back button, out only while the window is.
    eng::GameObject* back = MenuParts::Button("TouchBackButton", p, kEquipBackX, kEquipBackY,
                                              "button_back_jp", {120, 88, 1}, host, "startButtonAnimation");
    back->SetActive(false);
    window->m_TouchBackButton = back;

    eng::GameObject* icons = Part("LureEquip", p, 0, 0, -0.1f);
    window->m_LureEquip = icons;
    for (int f = 0; f < EquipWindow::FrameNum; ++f)
        window->m_LureFrame[size_t(f)] =
            SpritePart("Frame", icons->transform(), 0, 200.0f - 100.0f * float(f), 0.05f, shop,
                       "lure_equip_" + ShopListRules::Padded(f, 2));
    LureStrengtheningDialogGUI* dialog = nullptr;
    {
        ShopScenes::ListHosts hosts;
        hosts.shop = eng::GameObject::Create("ShopTables")->AddComponent<ShopInfoTbl>();
        hosts.dialogs = Part("Dialogs", r, 0, 0, -3.0f)->transform();
        hosts.coinShortage = ShopScenes::BuildNotice(r, "CoinShortageWindow", "コインが足りません",
                                                     "Not enough coins", host, "closeCoinShortageWindow");
        window->m_CoinShortageWindow = hosts.coinShortage;
        dialog = ShopScenes::BuildLureDialog(hosts, host, "CloseLureStrengtheningEndDialogGUI");
        window->m_PurchaseWindowGUI = dialog;
        window->m_BuyActiveWindow = dialog->gameObject();
        window->m_BuyEndWindow = dialog->m_LureStrengtheningEndDialogGUI.Get();
    }
    for (int j = 0; j < EquipWindow::LureNum; ++j) {
        const float x = j % 2 == 0 ? -46.0f : 46.0f, y = 200.0f - 100.0f * float(j / 2);
        eng::Sprite* icon = SpritePart(("Icon_" + std::to_string(j)).c_str(), icons->transform(), x, y,
                                       -0.05f, shop, "lure_icon" + ShopListRules::Padded(j, 2));
        auto* select = icon->gameObject()->AddComponent<LureIconSelect>();
        select->LureIndex = j;
        select->m_EquipWindow = window;
        EquipPress(icon->gameObject(), {80, 80, 1}, icon->gameObject(), "pushLureIcon");
        window->m_LureIcon[size_t(j)] = icon;

        eng::GameObject* lock = SpritePart(("Lock_" + std::to_string(j)).c_str(), icons->transform(), x, y,
                                           -0.15f, shop, "lure_equip_lock")
                                    ->gameObject();
        auto* release = lock->AddComponent<PushReleaseLure>();
        release->m_PurchaseWindowGUI = dialog;
        release->m_EquipWindow = window;
        EquipPress(lock, {80, 80, 1}, lock, "PushButton");
        window->m_LureLockIcon[size_t(j)] = release;

        eng::SpriteText* level = MenuParts::Label("Level", icons->transform(), x, y - 30, 16);
        level->set_color({0.13f, 0.16f, 0.2f, 1.0f});
        window->m_LureLvText[size_t(j)] = level;
    }
    window->m_SelectCursor =
        SpritePart("Cursor", icons->transform(), -46, 200, -0.2f, shop, "lure_equip_cursor")->gameObject();
    // Every HUD control stays while the window is out: a tap on one closes the window and acts.
    window->mCommonGUI = CommonGUI::Find();
    if (PlayerManager* players = PlayerManager::Find())
        if (eng::GameObject* holder = players->SummaryLure()) {
            window->m_BassLure = holder->GetComponent<BassLure>();
            window->m_LureAction = holder->GetComponent<LureAction>();
        }
    return window;
}

}  // namespace tarn
