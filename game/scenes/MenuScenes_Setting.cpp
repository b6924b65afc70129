/*
 * Builds the pre-fishing setup screen once and returns it hidden. The show boat comes first, then
 * the SettingGUI object, and under it the shop's item, boat and lure lists with their dialogs.
 * References to the parts go into SettingGUI, while the menu manager also receives the boat and
 * the two notice windows. Buttons find their handlers by object and method name, so those names
 * tie this code to SettingGUI.
 */
#include "game/scenes/MenuScenes_Setting.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/tables/SettingMenuTransTbl.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MainMenuDemoBoat.h"
#include "game/menus/MenuParts.h"
#include "game/menus/SettingGUI.h"
#include "game/modes/tournaments/TournamentGUI.h"
#include "game/outing/StageParent.h"
#include "game/scenes/MenuScenes_Shop.h"

namespace tarn {

SettingGUI* BuildSettingGUI(eng::Transform* root, GameGUIManager* manager, eng::GameObject* conditions,
                            eng::GameObject** lurePanel) {
    using MenuParts::Label;
    using MenuParts::Part;
    using MenuParts::SpritePart;
    eng::GameObject* mgr = manager->gameObject();

    // The boat the screen shows; the menu hides it everywhere else.
    const ShopScenes::ShowBoat show = ShopScenes::BuildShowBoat();
    show.boat->AddComponent<MainMenuDemoBoat>();
    manager->mBoatObject = show.boat;

    eng::GameObject* go = Part("SettingGUI", root, 0, 0, -1.5f);
    auto* setting = go->AddComponent<SettingGUI>();
    eng::Transform* t = go->transform();
    setting->m_Boat = show.boat;
    setting->m_Player = show.angler;
    // Without a stage in the scene both main camera references stay unset, and the screen is still
    // built.
    if (StageParent* stage = StageParent::Find()) {
        setting->m_MainCamera = stage->mCamera.Get();
        if (eng::GameObject* camera = stage->mCamera.Get())
            setting->m_Main3DCamera = camera->GetComponent<eng::Camera>();
    }
    // The boat's camera starts switched off, so building the screen does not add a second active
    // view to the menu.
    eng::GameObject* boatCamera = eng::GameObject::Create("SettingBoatCamera");
    setting->m_Boat3DCamera = boatCamera->AddComponent<eng::Camera>();
    boatCamera->SetActive(false);
    setting->m_BoatCamera = boatCamera;
    setting->m_ConditionSelectGUI = conditions;
    // The lobby is read from the manager at this moment, so it must be registered there before
    // this builder runs; otherwise the link stays empty.
    if (TournamentGUI* lobby = manager->m_TournamentGUI.Get()) setting->m_TournamentGUI = lobby->gameObject();
    // The lobby's own start comes with the tournament screens; until then Go loads the outing.
    setting->tournamentGoFishing = [] { GameManager::Instance()->LoadGameTournamentScene(); };

    // The notices' OK buttons go to the manager's object, not to this screen, which is why the
    // manager is given both windows below.
    ShopScenes::ListHosts hosts = ShopScenes::BuildHosts(t, mgr);
    setting->m_SettingMenuTransTbl = hosts.poses;
    manager->m_CoinShortageGUI = hosts.coinShortage;
    manager->m_PurchaseWarningGUI = hosts.purchaseWarning;

    // The order is the category index: items 0, boats 1, lures 2. The panels, scroll contents,
    // icons and method names are matched by that index alone, so a reordering has to be made in
    // each of them.
    const ShopScenes::ListPanel panels[SettingGUI::CategoryNum] = {
        ShopScenes::BuildItemList(t, hosts), ShopScenes::BuildGoodsList(t, ShopPurchase::Goods::Boat, hosts),
        ShopScenes::BuildLureList(t, hosts)};
    for (int i = 0; i < SettingGUI::CategoryNum; ++i) {
        setting->m_SettingCategory[size_t(i)] = panels[i].panel;
        setting->m_ScrollBar[size_t(i)] = panels[i].content;
        setting->m_CategoryGUI.push_back(panels[i].panel);
        panels[i].panel->SetActive(false);
    }
    *lurePanel = panels[SettingGUI::LureIndex].panel;

    // The strip: back, the title of the mode, the three categories, the coins; Go under the boat.
    MenuParts::Button("BackButton", t, -410, 226, "button_back_jp", {120, 88, 1}, go, "CloseSettingGUI");
    setting->m_MissionTitleSprite =
        SpritePart("MissionTitle", t, -230, 226, 0, MenuParts::Collection, "pagetitile_missions_jp")
            ->gameObject();
    setting->m_FreeTitleSprite =
        SpritePart("FreeTitle", t, -190, 226, 0, MenuParts::Collection, "pagetitile_free_jp")->gameObject();
    setting->m_TournamentTitleSprite =
        SpritePart("TournamentTitle", t, -190, 226, 0, MenuParts::Collection, "pagetitile_tournaments_jp")
            ->gameObject();
    for (eng::GameObject* title : {setting->m_MissionTitleSprite.Get(), setting->m_FreeTitleSprite.Get(),
                                   setting->m_TournamentTitleSprite.Get()})
        title->transform()->set_localScale({0.6f, 0.6f, 1});
    // The handlers are named by strings, so the compiler will not notice a method renamed in
    // SettingGUI.
    static constexpr const char* kSettingCategoryMethods[SettingGUI::CategoryNum] = {
        "OpenShopCategory0", "OpenShopCategory1", "OpenShopCategory2"};
    for (int i = 0; i < SettingGUI::CategoryNum; ++i) {
        // Icons stand 98 apart at x 40, 138 and 236, and their colliders are 96 wide, which leaves
        // a gap of 2 so neighbouring touch areas do not overlap.
        eng::GameObject* icon = SpritePart("CategoryIcon", t, 40.0f + 98.0f * float(i), 226, -0.2f,
                                           ShopScenes::Collection, setting->IconName[size_t(i)] + "off")
                                    ->gameObject();
        icon->AddComponent<eng::BoxCollider>()->set_size({96, 88, 1});
        icon->AddComponent<eng::SpriteButton>()->SetTarget(eng::SpriteButton::Event::Pressed, go,
                                                           kSettingCategoryMethods[i]);
        setting->m_CategoryIcon[size_t(i)] = icon->GetComponent<eng::Sprite>();
    }
    SpritePart("CoinPanel", t, 390, 226, 0, MenuParts::Collection, "menu_coin_panel")
        ->transform()
        ->set_localScale({0.7f, 1, 1});
    SpritePart("CoinIcon", t, 330, 226, -0.1f, MenuParts::Collection, "menu_icon_coin")
        ->transform()
        ->set_localScale({0.6f, 0.6f, 1});
    setting->m_CoinNumText = Label("Coin", t, 460, 226, 26);
    // Anchored on the right, the number grows leftwards from x 460, so a larger sum does not run
    // off the screen's edge.
    setting->m_CoinNumText->set_anchor(eng::TextAnchor::MiddleRight);
    eng::GameObject* goButton =
        MenuParts::Button("GoButton", t, -300, -205, "button_go_jp", {240, 88, 1}, go, "PressFishingGo");
    // This is the Go button's own collider, so SettingGUI can stop further presses through it.
    setting->m_LoadeSceneHideBoxCollider = goButton->GetComponent<eng::BoxCollider>();
    // Hidden last, when the parts are in place; whoever opens the screen has to activate it.
    go->SetActive(false);
    return setting;
}

}  // namespace tarn
