/*
 * Builds the title and the main menu in code, as trees of game objects whose parts are handed to
 * the fields of the GUI components that run them. Both scenes start from BuildMenuBase and hang
 * their panels under a scaled root, where a smaller z is nearer to the viewer. Buttons carry a
 * target object and the name of its method as text, so renaming a handler means changing the text
 * here too. The main menu makes its GameGUIManager early and passes it to the builders as a store
 * of screens and a target of presses. Later steps read what earlier ones stored, so their order
 * matters.
 */
#include "game/scenes/MenuScenes.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteCamera.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/language/AutoTextSetter.h"
#include "game/menus/ConditionSelectGUI.h"
#include "game/menus/DirectionGUI.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MainMenuGUI.h"
#include "game/menus/MenuParts.h"
#include "game/menus/MissionGUI.h"
#include "game/menus/PreviewMenuManager.h"
#include "game/menus/PrivacyPolicyGUI.h"
#include "game/menus/SettingGUI.h"
#include "game/menus/TitleGameGUI.h"
#include "game/menus/TitleTutorialGUI.h"
#include "game/modes/tournaments/TournamentGUI.h"
#include "game/scenes/DemoScene.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/MenuScenes_Channel.h"
#include "game/scenes/MenuScenes_Course.h"
#include "game/scenes/MenuScenes_Event.h"
#include "game/scenes/MenuScenes_FirstStart.h"
#include "game/scenes/MenuScenes_Profile.h"
#include "game/scenes/MenuScenes_Rankings.h"
#include "game/scenes/MenuScenes_Setting.h"
#include "game/scenes/MenuScenes_Tournament.h"
#include "game/scenes/MenuScenes_TournamentPast.h"
#include "game/scenes/RewardVideoLinks.h"
#include "game/screen/Fade.h"
#include "game/screen/TouchBlocker.h"
#include "game/shop/CoinPresentGUI.h"
#include "game/shop/DailyBonusGUI.h"
#include "game/shop/ReleaseMemorialGUI.h"
#include "game/shop/RewardConfirmationGUI.h"

namespace tarn {

namespace {

using MenuParts::Button;
using MenuParts::Label;
using MenuParts::Part;
using MenuParts::Say;
using MenuParts::SpritePart;
constexpr const char* kMenu = MenuParts::Collection;

// The interface camera and the managers every scene brings, and the course behind the menus.
void BuildMenuBase() {
    // The camera comes first because the layout's scale is read from it, even while the rest of
    // the scene is still being made.
    eng::GameObject::Create("GUICamera")->AddComponent<eng::SpriteCamera>();
    AddPersistentManagers();
    BuildDemoBackdrop();
}

// A full-screen blocker; `dark` dims what is behind it.
eng::GameObject* Filter(const char* name, eng::Transform* parent, float z, bool dark) {
    // The filter starts hidden. A caller whose whole panel is hidden switches it on at once, so
    // that it appears together with the panel; the others keep a reference and show it when
    // needed.
    eng::GameObject* go =
        SpritePart(name, parent, 0, 0, z, kMenu, dark ? "screen_filter" : "screen_filter_clear")
            ->gameObject();
    go->AddComponent<TouchBlocker>();
    go->SetActive(false);
    return go;
}

// A window over a filter: both hidden, the filter returned through `filter`.
eng::GameObject* Window(const char* name, eng::Transform* parent, const std::string& title,
                        eng::GameObject** filter) {
    // The filter at z -0.5 lies behind the window at -1, so the window's own buttons stay in front
    // of the blocker. With a null `filter` no blocker is made, for a window that shares one with
    // its neighbour.
    if (filter) *filter = Filter("Filter", parent, -0.5f, true);
    eng::GameObject* window = SpritePart(name, parent, 0, 0, -1.0f, kMenu, "window_panel")->gameObject();
    Label("Title", window->transform(), 0, 120, 30, title);
    window->SetActive(false);
    return window;
}

// The tournament reward table over the lobby: a coin and its count per place band, best first.
eng::GameObject* BuildRewardConfirmation(eng::Transform* parent) {
    eng::GameObject* go = Part("RewardConfirmationGUI", parent, 0, 0, -2);
    // Switched on here because the root is hidden at the end of this builder; showing the root
    // then brings filter and window together.
    Filter("Filter", go->transform(), -0.5f, true)->SetActive(true);
    eng::Transform* window =
        SpritePart("Window", go->transform(), 0, 0, -1, kMenu, "window_panel")->transform();
    Label("Title", window, 0, 120, 30, Say("大会の報酬", "Tournament rewards"));
    auto* table = go->AddComponent<RewardConfirmationGUI>();
    // The size of m_CoinNum sets the number of rows, so a longer table needs no change here except
    // room. Rows go down by 32 from y 80: row 0 at 80, row 1 at 48, row 3 at -16. The counts are
    // made without text, for the component to fill in.
    for (int i = 0; i < int(table->m_CoinNum.size()); ++i) {
        const float y = 80.0f - 32.0f * float(i);
        Label("Band", window, -90, y, 22, std::to_string(i + 1));
        SpritePart("CoinIcon", window, -30, y, -0.1f, kMenu, "icon_coin_small");
        table->m_CoinNum[i] = Label("CoinNum", window, 0, y, 24);
        table->m_CoinNum[i]->set_anchor(eng::TextAnchor::MiddleLeft);
    }
    Button("CloseButton", window, 0, -115, "button_close_jp", {120, 60, 1}, go, "CloseRewardConfirmationGUI");
    go->SetActive(false);
    return go;
}

// --- the main menu panel ---

MainMenuGUI* BuildMainMenuPanel(eng::Transform* root, GameGUIManager* manager) {
    eng::GameObject* menu = Part("MainMenuGUI", root, 0, 0, -0.5f);
    eng::Transform* t = menu->transform();
    // Presses go to two places: `mgr` for the handlers of GameGUIManager and `menu` for those of
    // MainMenuGUI. A button moved between them needs its target changed together with the method
    // name.
    eng::GameObject* mgr = manager->gameObject();
    auto* gui = menu->AddComponent<MainMenuGUI>();

    SpritePart("PlayerPanel", t, -280, 195, 0, kMenu, "menu_player_panel");
    gui->mPlayerName = Label("PlayerName", t, -450, 228, 26);
    gui->mPlayerName->set_anchor(eng::TextAnchor::MiddleLeft);
    Label("LvLabel", t, -450, 192, 24, "Lv.")->set_anchor(eng::TextAnchor::MiddleLeft);
    gui->m_PlayerLvText = Label("PlayerLv", t, -405, 192, 24);
    gui->m_PlayerLvText->set_anchor(eng::TextAnchor::MiddleLeft);
    eng::SpriteText* rank = Label("PlayerRank", t, -450, 158, 22);
    rank->set_anchor(eng::TextAnchor::MiddleLeft);
    // The rank is held through an AutoTextSetter on the label's object, unlike the name and level,
    // which are held as plain texts.
    gui->m_PlayerRank = rank->gameObject()->AddComponent<AutoTextSetter>();
    SpritePart("CoinPanel", t, 345, 235, 0, kMenu, "menu_coin_panel");
    SpritePart("CoinIcon", t, 262, 235, -0.1f, kMenu, "menu_icon_coin")
        ->transform()
        ->set_localScale({0.7f, 0.7f, 1});
    gui->m_CoinText = Label("Coin", t, 440, 235, 26);
    // Anchored on the right, so a longer count grows leftwards from x 440, towards the coin icon,
    // and not out over the panel's edge.
    gui->m_CoinText->set_anchor(eng::TextAnchor::MiddleRight);

    Button("FreeFishingButton", t, -250, 40, "button_free_jp", {280, 96, 1}, mgr, "TouchFreeFishing");
    Button("MissionButton", t, -250, -70, "button_mission_big_jp", {280, 96, 1}, mgr, "TouchMission");
    SpritePart("TodayLabel", t, 40, 106, 0, kMenu, "label_today_jp");
    // The manager keeps the button's own sprite component and not the button, so a picture set
    // through it is the one that is pressed. The same holds for the second tournament icon and the
    // event icon below.
    manager->mMenuTournamentIconA = Button("TournamentButton", t, 40, 40, "tournaments_main_img00_jp",
                                           {180, 96, 1}, menu, "openTournamentGUI")
                                        ->GetComponent<eng::Sprite>();
    SpritePart("TomorrowLabel", t, 240, 106, 0, kMenu, "label_tomorrow_jp");
    manager->mMenuTournamentIconB = Button("TournamentUnderButton", t, 240, 40, "tournaments_main_img01_jp",
                                           {180, 96, 1}, menu, "openTournamentUnderGUI")
                                        ->GetComponent<eng::Sprite>();
    // The mark sits on the upper right of the tomorrow button: that button is centred at x 240 and
    // 180 wide, so its right edge is at 330. At z -0.3 it is drawn in front of the button, and it
    // stays hidden until it is switched on.
    manager->mCoinIcon = SpritePart("RewardMark", t, 330, 80, -0.3f, kMenu, "icon_reward_mark");
    manager->mCoinIcon->gameObject()->SetActive(false);
    SpritePart("EventLabel", t, 40, -25, 0, kMenu, "label_event_jp");
    manager->mEventIcon =
        Button("EventButton", t, 40, -85, "event_img00_jp", {180, 96, 1}, menu, "openEventGUI")
            ->GetComponent<eng::Sprite>();

    // One button of the bottom row. The method has to exist on a component of the target in the
    // same entry, as the two are passed on as a pair.
    struct Row {
        const char* name;
        const char* sprite;
        eng::GameObject* target;
        const char* method;
    };
    const Row row[] = {{"ProfileButton", "button_profile_jp", menu, "openProfileGUI"},
                       {"RankingButton", "button_ranking_jp", mgr, "TouchLeaderBoardIcon"},
                       {"PastTournamentButton", "button_past_jp", mgr, "TouchPastTournament"},
                       {"ShopButton", "button_shop_jp", menu, "moveShopScene"},
                       {"OptionButton", "button_option_jp", menu, "openOptionGUI"}};
    // The buttons stand 170 apart from x -370: -370, -200, -30, 140 and 310. The bound 5 is
    // written by hand and must match the table. A sixth button would be centred at 480, the right
    // edge of the 960-wide design grid, so adding one needs a narrower step too.
    for (int i = 0; i < 5; ++i)
        Button(row[i].name, t, -370.0f + 170.0f * float(i), -205, row[i].sprite, {148, 88, 1}, row[i].target,
               row[i].method);
    BuildChannelMenuButton(t);
    // The clear filter at z -1 lies in front of the menu's buttons. While it is shown it stops
    // presses on them without dimming the menu.
    gui->m_ButtonFilter = Filter("ButtonFilter", t, -1.0f, false);
    return gui;
}

// --- the once-a-day windows ---

DailyBonusGUI* BuildDailyBonus(eng::Transform* root) {
    // Makes two windows run by one component: today's bonus and the calendar. Both share the
    // filter made with the first one, and each OK button has a handler of its own, OKPush1 and
    // OKPush2.
    eng::GameObject* go = Part("DailyBonusGUI", root, 0, 0, -6);
    eng::GameObject* filter = nullptr;
    auto* bonus = go->AddComponent<DailyBonusGUI>();
    eng::GameObject* log =
        Window("ItemLog", go->transform(), Say("今日のボーナス", "Today's bonus"), &filter);
    // The coin and the item picture are made on the same spot and both are left shown, so choosing
    // between them is up to the component. The count hangs 44 below them. getFrame is not set
    // here, since only the calendar's slots have one.
    auto icon = [&](eng::Transform* parent, float x, float y) {
        DailyBonusGUI::Icon i;
        i.coinIcon = SpritePart(DailyBonusGUI::CoinIconName, parent, x, y, -0.1f, kMenu, "menu_icon_coin")
                         ->gameObject();
        i.itemIcon = SpritePart(DailyBonusGUI::ItemIconName, parent, x, y, -0.1f, kMenu, "item_icon00");
        i.itemNum = Label(DailyBonusGUI::ItemNumName, parent, x, y - 44, 20);
        return i;
    };
    bonus->m_TodayItemIcon = icon(log->transform(), 0, 40);
    bonus->m_ItemText = Label("ItemText", log->transform(), 0, -40, 26);
    Button("OKButton", log->transform(), 0, -110, "button_ok_jp", {160, 88, 1}, go, "OKPush1");
    eng::GameObject* calendar =
        Window("LogInBonus", go->transform(), Say("ログインボーナス", "Login bonus"), nullptr);
    // Slot i stands at x -240 + 80 * i, so slot 0 is at -240 and slot 3 at 0. m_DailyItemIcons is
    // filled by the same index and must hold at least SlotNum entries.
    for (int i = 0; i < DailyBonus::SlotNum; ++i) {
        const float x = -240.0f + 80.0f * float(i);
        SpritePart("Slot", calendar->transform(), x, 10, -0.05f, kMenu, "bonus_slot");
        // The index counts from 0 and the label from 1: slot 0 is shown as day 1.
        Label("Day", calendar->transform(), x, 72, 18,
              Say("", "Day ") + std::to_string(i + 1) + Say("日目", ""));
        DailyBonusGUI::Icon slot = icon(calendar->transform(), x, 18);
        slot.coinIcon->transform()->set_localScale({0.8f, 0.8f, 1});
        // At z -0.3 the frame lies over the slot at -0.05 and the icons at -0.1, so it marks a
        // slot without hiding behind its picture.
        slot.getFrame =
            SpritePart(DailyBonusGUI::GetFrameName, calendar->transform(), x, 48, -0.3f, kMenu, "bonus_get")
                ->gameObject();
        bonus->m_DailyItemIcons[size_t(i)] = slot;
    }
    Button("OKButton", calendar->transform(), 0, -110, "button_ok_jp", {160, 88, 1}, go, "OKPush2");
    bonus->m_ItemLog = log;
    bonus->m_LogInBonus = calendar;
    bonus->m_Filter = filter;
    return bonus;
}

// The two presents are hidden in different ways. The coin present has its whole root switched off
// and its filter as well, so both have to be switched on to show it. The release present keeps its
// root active and hides just the window and the filter, which it holds as mParent and mFilter.
void BuildPresents(eng::Transform* root, GameGUIManager* manager) {
    eng::GameObject* coinGo = Part("CoinPresentGUI", root, 0, 0, -5);
    eng::GameObject* filter = Filter("Filter", coinGo->transform(), -0.5f, false);
    eng::Transform* coinWindow =
        SpritePart("Window", coinGo->transform(), 0, 0, -1, kMenu, "window_panel")->transform();
    Label("Title", coinWindow, 0, 120, 30, Say("プレゼント", "A present"));
    auto* coin = coinGo->AddComponent<CoinPresentGUI>();
    coin->mFilter = filter;
    coin->mCoinText = Label("CoinText", coinWindow, 0, 30, 34);
    coin->mDescription = Label("Description", coinWindow, 0, -30, 22);
    Button("OKButton", coinWindow, 0, -110, "button_ok_jp", {160, 88, 1}, coinGo, "CloseCoinPresentWindow");
    coinGo->SetActive(false);
    manager->mCoinPresentGUI = coin;

    eng::GameObject* releaseGo = Part("ReleaseMemorialGUI", root, 0, 0, -5);
    auto* release = releaseGo->AddComponent<ReleaseMemorialGUI>();
    eng::GameObject* releaseFilter = nullptr;
    eng::GameObject* window = Window("Window", releaseGo->transform(),
                                     Say("リリース記念プレゼント", "Release present"), &releaseFilter);
    Label("Text", window->transform(), 0, 20, 22, Say("アイテムをプレゼント！", "Items for you!"));
    Button("OKButton", window->transform(), 0, -110, "button_ok_jp", {160, 88, 1}, releaseGo,
           "closeReleaseMemorialGUI");
    release->mFilter = releaseFilter;
    release->mParent = window;
    manager->mReleaseMemorialGUI = release;
}

}  // namespace

void BuildTitleScene(eng::Scene&) {
    BuildMenuBase();
    eng::GameObject* root = MenuParts::ScaledRoot("TitleRoot", nullptr, -2);
    eng::GameObject* panel = Part("TitleGameGUI", root->transform(), 0, 0, 0);
    auto* title = panel->AddComponent<TitleGameGUI>();
    // The box is far larger than any screen, so a press anywhere counts as a touch of the title,
    // whatever the scale. It is thin in depth, which keeps the privacy panel at z -1 and the
    // prompt at z -3 in front of it.
    panel->AddComponent<eng::BoxCollider>()->set_size({100000.0f, 100000.0f, 0.2f});
    panel->AddComponent<eng::SpriteButton>()->SetTarget(eng::SpriteButton::Event::Pressed, panel,
                                                        "TouchDisplay");
    SpritePart("Logo", panel->transform(), 0, 110, -0.1f, kMenu, "title_logo_jp");
    title->mSubTitle = SpritePart("SubTitle", panel->transform(), 0, 20, -0.1f, kMenu, "title_subtitle_jp");
    title->mTouchStartText =
        Label("TouchStart", panel->transform(), 0, -150, 32, Say("画面をタッチしてね", "Touch the screen"));

    eng::GameObject* privacy =
        SpritePart("PrivacyPolicy", root->transform(), 310, -200, -1, kMenu, "privacy_panel")->gameObject();
    Label("Text", privacy->transform(), 0, 25, 18, Say("プライバシーポリシー", "Privacy policy"));
    // Its own area, so a touch on the panel is told apart from a touch of the title behind it.
    privacy->AddComponent<eng::BoxCollider>()->set_size({300.0f, 120.0f, 0.2f});
    // The button has no target: it exists to receive the press on the panel, not to act on it.
    // Closing is left to the button inside.
    privacy->AddComponent<eng::SpriteButton>();
    auto* policy = privacy->AddComponent<PrivacyPolicyGUI>();
    Button("CloseButton", privacy->transform(), 0, -25, "button_close_jp", {120, 60, 1}, policy->gameObject(),
           "Close");
    title->m_PrivacyPolicy = privacy;

    // The tutorial question stands at z -3, in front of both the title and the privacy panel. Its
    // filter is left on and the whole prompt is hidden, so one switch on the prompt shows or hides
    // everything.
    eng::GameObject* prompt = Part("TitleTutorialGUI", root->transform(), 0, 0, -3);
    prompt->AddComponent<TitleTutorialGUI>();
    Filter("Filter", prompt->transform(), -0.5f, true)->SetActive(true);
    eng::Transform* window =
        SpritePart("Window", prompt->transform(), 0, 0, -1, kMenu, "window_panel")->transform();
    Label("Title", window, 0, 100, 28, Say("チュートリアルをプレイしますか？", "Play the tutorial?"));
    Button("YesButton", window, -110, -80, "button_yes_jp", {160, 88, 1}, prompt, "ButtonTouchYes");
    Button("SkipButton", window, 110, -80, "button_skip_jp", {160, 88, 1}, prompt, "ButtonTouchSkip");
    prompt->SetActive(false);

    // Takes the prompt and the title component, so it has to come after both are made.
    BuildFirstStartSetup(root->transform(), prompt, title);
    BuildBackKeyWindow();
}

void BuildMainMenuScene(eng::Scene&) {
    BuildMenuBase();
    // The course selections' preview buttons call it.
    eng::GameObject::Create("PreviewMenuManager")->AddComponent<PreviewMenuManager>();
    eng::GameObject* root = MenuParts::ScaledRoot("MainMenuRoot", nullptr, -2);
    eng::Transform* t = root->transform();
    // Made before the panels, because the builders below take it to store their screens in it or
    // to name it as a button's target. It is a separate object and not a child of the scaled root.
    auto* manager = eng::GameObject::Create("GameGUIManager")->AddComponent<GameGUIManager>();
    MainMenuGUI* menu = BuildMainMenuPanel(t, manager);
    manager->mMainMenuGUI = menu;
    // The game manager is dereferenced here without a check, so it must exist by now; the managers
    // are added by BuildMenuBase above.
    LinkMenuRewardVideo(*GameManager::Instance(), *manager->gameObject());
    eng::GameObject* menuGo = menu->gameObject();

    // The mode title and the screens it leads to.
    eng::GameObject* direction = Part("DirectionGUI", t, 0, 0, -4);
    auto* title = direction->AddComponent<DirectionGUI>();
    // The free fishing title is just the first picture; the sprite is held in m_ModeSprite so that
    // it can be exchanged.
    title->m_ModeSprite =
        SpritePart("ModeName", direction->transform(), 0, 0, -0.1f, kMenu, "pagetitile_free_jp");
    direction->SetActive(false);
    manager->mDirectionGUI = title;

    // Comes before the setup screen and the description list, which read the condition, mission
    // and stage selection screens back from the manager.
    BuildCourseScreens(t, manager);

    TournamentGUI* lobby = BuildTournamentLobby(t, manager, menuGo);
    eng::GameObject* lobbyPanel = lobby->mLobby.Get();
    // Made as a child of the lobby, so it is hidden and shown with the lobby besides having its
    // own switch.
    lobby->m_RewardConfirmationGUI = BuildRewardConfirmation(lobby->transform());
    menu->m_TournamentGUI = lobby;
    // Both ways to an outing, the conditions' Go and the mission screen's, open the setup screen.
    eng::GameObject* lurePanel = nullptr;
    // The lure panel comes back through the last argument. The same setup screen and lure panel
    // are then given to the conditions, the missions and the lobby, so all of them work on one
    // copy.
    SettingGUI* setting = BuildSettingGUI(t, manager, manager->m_ConditionSelectGUI.Get(), &lurePanel);
    if (eng::GameObject* conditions = manager->m_ConditionSelectGUI.Get())
        if (auto* gui = conditions->GetComponent<ConditionSelectGUI>()) {
            gui->m_SettingGUI = setting->gameObject();
            gui->m_ItemPurchaseGUI = lurePanel;
        }
    // The link is made in both directions: the setup screen also gets the mission screen. The
    // conditions need no such line, because they were already passed to BuildSettingGUI as an
    // argument.
    if (MissionGUI* missions = manager->m_MissionGUI.Get()) {
        missions->m_SettingGUI = setting->gameObject();
        missions->m_ItemPurchaseGUI = lurePanel;
        setting->m_MissionGUI = missions->gameObject();
    }
    // The list takes the references as they stand at this moment, so the stage selections and the
    // lobby must be ready before it. A screen filled in later would not appear in it.
    manager->m_DescriptionInObject = {manager->m_MissionStageSelectGUI.Get(), manager->mStageSelectGUI.Get(),
                                      lobbyPanel};

    BuildTournamentPastScreens(t, manager, lobby);
    BuildRankingScreens(t, manager, lobby);
    // The lobby is made before the setup screen and the lure panel exist, so its links to them are
    // tied in this separate step.
    WireTournamentLobby(lobby, manager, setting, lurePanel);
    BuildPlayerScreens(t, manager, menu);
    BuildEventScreens(t, manager, menu);

    // At z -6 the daily bonus stands in front of the presents at -5 and the mode title at -4, so
    // it is on top if several are open at once.
    BuildDailyBonus(t);
    BuildPresents(t, manager);
    BuildBackKeyWindow();
}

}  // namespace tarn
