/*
 * Builds the channel's menu scene and the channel parts that other scenes use: the main menu's
 * entry button, the receiver of the host's messages with its native advert panel, the check on
 * button presses, and the desktop host. The scene joins a menu, a seven-day sign-in panel and a
 * lower row of extras. Components that start working when they are made are created inside a build
 * scope, so that their fields are filled first. The receiver and the desktop host share one object
 * name, by which replies find their way into the game. The advert panel outlives scene changes,
 * while the menu is made anew with its scene.
 */
#include "game/scenes/MenuScenes_Channel.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/host/HostChannel.h"
#include "engine/io/JsonAsset.h"
#include "engine/io/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteCamera.h"
#include "engine/sprite/SpriteText.h"
#include "engine/ui/Canvas.h"
#include "game/ads/MyADEvent.h"
#include "game/ads/MyADManager.h"
#include "game/ads/TryGetRandAd.h"
#include "game/ads/channel/ADCanvasInfo.h"
#include "game/ads/channel/ADEvent.h"
#include "game/ads/channel/ChannelMenuEntry.h"
#include "game/ads/channel/ChannelTakeover.h"
#include "game/ads/channel/ClientIdeMessage.h"
#include "game/ads/channel/JADMask.h"
#include "game/ads/channel/JPPDetails.h"
#include "game/ads/channel/MoreGameView.h"
#include "game/ads/channel/SetSignIn.h"
#include "game/ads/channel/SignViewInfo.h"
#include "game/ads/channel/loading.h"
#include "game/menus/MenuParts.h"
#include "game/scenes/DemoScene.h"
#include "game/scenes/GameScenes.h"
#include "game/screen/TouchBlocker.h"

namespace tarn {

namespace {

using MenuParts::Button;
using MenuParts::Label;
using MenuParts::Part;
using MenuParts::Say;
using MenuParts::SpritePart;
// Passed to Button explicitly for the channel's own art; the close and back buttons leave it out
// and take Button's default collection.
constexpr const char* kChannelSprites = "Channel";
// The start of the games page's address; the platform's word and the language follow.
constexpr const char* kMoreGamesPage = "https://tarn.example/moregames/";

// A labelled channel button: a blank sprite with the text of the game's language over it.
eng::GameObject* ChannelButton(const char* name, eng::Transform* parent, float x, float y, const char* sprite,
                               eng::GameObject* target, const char* method, const std::string& text) {
    // All these buttons have the same 300 x 88 size, so a long text has to fit it. The target may
    // be null, as for the random advert, whose own component on the button does the work.
    eng::GameObject* button =
        Button(name, parent, x, y, sprite, {300, 88, 1}, target, method, kChannelSprites);
    Label("Text", button->transform(), 0, 0, 28, text);
    return button;
}

// A dimming filter that takes the presses meant for what is behind it.
eng::GameObject* ChannelFilter(eng::Transform* parent, float z) {
    // Hidden at first, like the menu's filters: the owner switches it on, or keeps it on inside a
    // hidden panel.
    eng::GameObject* go =
        SpritePart("Mask", parent, 0, 0, z, MenuParts::Collection, "screen_filter")->gameObject();
    go->AddComponent<TouchBlocker>();
    go->SetActive(false);
    return go;
}

// Makes one day's tile with both of its looks at once: the plain and the current background, and
// the prompt and the signed mark. The current background and the mark start hidden, and SignInItem
// gets a reference to each part, so changing state means switching parts and not rebuilding. The
// final day is a wide tile, the other six are tall ones.
SignInItem* MakeSignTile(bool final, eng::Transform* parent) {
    const char* bgName = final ? "sign_tile_final" : "sign_tile";
    const char* nowName = final ? "sign_tile_final_now" : "sign_tile_now";
    eng::GameObject* tileGo = Part(final ? "FinalItem" : "TopSixItem", parent, 0, 0, -0.1f);
    auto* tile = tileGo->AddComponent<SignInItem>();
    tile->ItemBg = SpritePart("ItemBg", tileGo->transform(), 0, 0, 0, kChannelSprites, bgName);
    eng::GameObject* now =
        SpritePart("ItemNowBg", tileGo->transform(), 0, 0, 0, kChannelSprites, nowName)->gameObject();
    now->SetActive(false);
    tile->ItemNowBg = now;
    // The day's label on top, the coins in the middle, the prompt or the signed mark below.
    const float labelY = final ? 30 : 58;
    // Both offsets stay within the tile. The final tile is 110 high, so 30 and -32 lie inside its
    // half of 55; the others are 170 high, so 58 and -50 lie inside 85.
    const float promptY = final ? -32 : -50;
    tile->ItemText = Label("ItemText", tileGo->transform(), 0, labelY, 24);
    eng::GameObject* prompt = Part("ItemTigGroup", tileGo->transform(), 0, promptY, -0.1f);
    tile->ItemTigText = Label("ItemTigText", prompt->transform(), 0, 0, final ? 24 : 18);
    tile->ItemTigGroup = prompt;
    // The mark takes the same spot as the prompt but lies nearer, at z -0.2 against -0.1, so it is
    // in front if both are shown.
    eng::GameObject* done =
        SpritePart("ItemComGroup", tileGo->transform(), 0, promptY, -0.2f, kChannelSprites, "sign_done")
            ->gameObject();
    Label("Text", done->transform(), 0, 0, 18, Say("受取済み", "Signed"));
    done->SetActive(false);
    tile->ItemComGroup = done;
    tileGo->AddComponent<eng::BoxCollider>()->set_size(
        {final ? 460.0f : 108.0f, final ? 110.0f : 170.0f, 0.2f});
    tileGo->AddComponent<eng::SpriteButton>();
    return tile;
}

// The day's coins on its tile: the coin and the count.
void ShowSignTileReward(eng::Transform* tile, bool final, int coins) {
    // On the wide final tile the coin and the count stand side by side, at x -50 and 20. On a tall
    // tile they stand one above the other, at y 14 and -14, between the label and the prompt.
    const eng::Vector3 icon = final ? eng::Vector3(-50, 0, -0.1f) : eng::Vector3(0, 14, -0.1f);
    SpritePart("Coin", tile, icon.x, icon.y, icon.z, MenuParts::Collection, "menu_icon_coin")
        ->transform()
        ->set_localScale({0.5f, 0.5f, 1});
    Label("Reward", tile, final ? 20.0f : 0.0f, final ? 0.0f : -14.0f, 22, std::to_string(coins));
}

// The seven days under `root`, hidden until the menu's sign-in button opens them.
SignViewInfo* BuildSignInPanel(eng::Transform* root) {
    eng::GameObject* holder = Part("SignViewInfo", root, 0, 0, -3);
    auto* panel = holder->AddComponent<SignViewInfo>();
    panel->MaskBg = ChannelFilter(holder->transform(), -0.5f);
    eng::GameObject* view =
        SpritePart("GroupView", holder->transform(), 0, 0, -1, kChannelSprites, "sign_panel")->gameObject();
    eng::Transform* v = view->transform();
    Label("Title", v, 0, 200, 30, Say("ログインボーナス", SignViewInfo::SetSignTitleEN));
    Button("CloseBtn", v, 330, 200, "button_close_jp", {120, 60, 1}, holder, "Hide");
    eng::GameObject* top = Part("TopSixGroup", v, 0, 55, -0.1f);
    eng::GameObject* finalGroup = Part("FinalGroup", v, 0, -145, -0.1f);
    panel->GroupView = view;
    panel->TopSixGroup = top;
    panel->FinalGroup = finalGroup;
    // The top six stand in a row; the tiles are made in day order, each with the coins it pays.
    const std::array<int, 7> rewards = SetSignIn::LoadRewards();
    // The day counter lives inside the function and is never reset, so the tiles must be asked for
    // once each and in day order. Day 0 stands at x -325 and day 5 at 325; the final tile keeps
    // the place its group gives it. Past the seventh call the bounds check leaves the tile without
    // coins instead of reading beyond the table.
    panel->MakeTile = [rewards, day = 0](bool final, eng::Transform* parent) mutable {
        SignInItem* tile = MakeSignTile(final, parent);
        if (!final) tile->transform()->set_localPosition({-325.0f + 130.0f * float(day), 0, -0.1f});
        if (day < int(rewards.size())) ShowSignTileReward(tile->transform(), final, rewards[size_t(day)]);
        ++day;
        return tile;
    };
    // The table is loaded once and copied into both functions, so the coins paid for a day are the
    // ones drawn on its tile. Changing the source of one means changing the other.
    panel->m_Action.AddListener([rewards](int day, bool today) {
        SetSignIn::onShow(day, today);
        SetSignIn::PayDay(rewards, day);
    });
    // Just the view and the mask are hidden. The holder stays active, because it carries the
    // component that the Show and Hide buttons call.
    view->SetActive(false);
    return panel;
}

// The row under the menu: a random advert as the button goes down, the privacy details and the
// games page in the browser; the relay keeps the details to channels that offer a privacy page.
void BuildChannelExtras(eng::Transform* root) {
    eng::GameObject* row = Part("MyADEvent", root, 0, -205, -0.5f);
    eng::Transform* t = row->transform();
    // At full size the outer buttons would reach 340 + 150 = 490, past the 480 that is half the
    // design width. At 0.85 they end at about 417.
    t->set_localScale({0.85f, 0.85f, 1});
    // Lasts to the end of the function, so the components made here start with their fields set,
    // among them the relay's yszcBtn and the games page's targetURL.
    eng::BuildScope scope;
    auto* relay = row->AddComponent<MyADEvent>();
    eng::GameObject* rand =
        ChannelButton("TryGetRandAd", t, -340, 0, "channel_button_play", nullptr, "", Say("広告", "Advert"));
    rand->AddComponent<TryGetRandAd>();
    // The details and the games page are empty objects that hold the handlers, and the visible
    // buttons beside them point there by method name.
    eng::GameObject* detailsGo = Part("JPPDetails", t, 0, 0, 0);
    detailsGo->AddComponent<JPPDetails>();
    relay->yszcBtn = ChannelButton("DetailsButton", t, 0, 0, "channel_button", detailsGo, "show",
                                   Say("プライバシーの詳細", "Privacy details"));
    eng::GameObject* pageGo = Part("MoreGameView", t, 0, 0, 0);
    pageGo->AddComponent<MoreGameView>()->targetURL = kMoreGamesPage;
    ChannelButton("MoreGameViewButton", t, 340, 0, "channel_button", pageGo, "OpenURL",
                  Say("ゲームのページ", "Games page"));
    // The advert mask: a dimming over the menu that no advert of this channel keeps up.
    eng::GameObject* maskGo = Part("JADMask", root, 0, 0, -1);
    maskGo->AddComponent<JADMask>()->View = ChannelFilter(maskGo->transform(), 0);
}

// Lets the file hold a reply either as text or as plain JSON. A string is returned as it stands,
// any other value is written back as compact JSON, so an object with a set to 1 becomes {"a":1}. A
// missing key gives empty text.
std::string DesktopHostText(const nlohmann::json& json, const char* key) {
    auto it = json.find(key);
    if (it == json.end()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace

void BuildChannelScene(eng::Scene&) {
    eng::GameObject::Create("GUICamera")->AddComponent<eng::SpriteCamera>();
    AddPersistentManagers();
    BuildDemoBackdrop();
    eng::GameObject* root = MenuParts::ScaledRoot("ChannelRoot", nullptr, -2);
    eng::Transform* r = root->transform();
    eng::GameObject* menuGo =
        SpritePart("ADEvent", r, 0, 0, -0.5f, kChannelSprites, "channel_panel")->gameObject();
    eng::Transform* m = menuGo->transform();
    // Smaller and higher, to leave the row below it room on the screen.
    m->set_localPosition({0, 40, -0.5f});
    m->set_localScale({0.85f, 0.85f, 1});
    Label("Title", m, 0, 180, 34, Say("チャンネルメニュー", "Channel menu"));
    eng::GameObject* back = Part("loading", r, 0, 0, 0);
    back->AddComponent<loading>();
    Button("BackButton", m, -300, 170, "button_back_jp", {120, 88, 1}, back, "Back");

    // Made before the menu, whose sign-in button needs the panel's object as its target.
    SignViewInfo* signIn = BuildSignInPanel(r);
    // The menu asks the host for its settings when it is made, so its parts are set first.
    {
        // The scope has to enclose the hiding loop at its end as well as the fields. Were the loop
        // to run after the menu had started, it could switch off buttons that the host's settings
        // had just turned on.
        eng::BuildScope scope;
        auto* menu = menuGo->AddComponent<ADEvent>();
        ChannelButton("SignInButton", m, -165, 90, "channel_button_play", signIn->gameObject(), "Show",
                      Say("ログインボーナス", "Daily sign-in"));
        menu->YsclBtn = ChannelButton("YsclBtn", m, 165, 90, "channel_button", menuGo, "yinsi",
                                      Say("プライバシーポリシー", "Privacy policy"));
        menu->MoreGame = ChannelButton("MoreGame", m, -165, -10, "channel_button", menuGo, "More",
                                       Say("ほかのゲーム", "More games"));
        menu->ShowLogout = ChannelButton("ShowLogout", m, 165, -10, "channel_button", menuGo, "Logout",
                                         Say("ログアウト", "Log out"));
        ChannelButton("QuitButton", m, -165, -110, "channel_button", menuGo, "Quit", Say("終了", "Quit"));
        ChannelButton("PlayButton", m, 165, -110, "channel_button_play", menuGo, "PlayGame",
                      Say("ゲームをはじめる", "Play"));
        eng::SpriteText* mail = Label("Email", m, 0, -180, 22);
        // The same label is held twice: as an object, to show or hide the line, and as a text, to
        // write the address behind the prefix.
        menu->Email = mail->gameObject();
        menu->EmailText = mail;
        menu->mailPrefix = Say("お問い合わせ: ", "Contact: ");
        // Until the host says otherwise, only the way on and the sign-in are offered.
        for (const eng::Ref<eng::GameObject>* part :
             {&menu->YsclBtn, &menu->MoreGame, &menu->ShowLogout, &menu->Email})
            (*part)->SetActive(false);
    }
    BuildChannelExtras(r);
}

void BuildChannelMenuButton(eng::Transform* menu) {
    // The handler has an object of its own beside the button. The button ends at x 395 + 74 = 469,
    // just inside the 480 of the design grid's right half.
    eng::GameObject* entry = Part("ChannelMenuEntry", menu, 0, 0, 0);
    entry->AddComponent<ChannelMenuEntry>();
    eng::GameObject* button = Button("ChannelButton", menu, 395, -85, "channel_button_small", {148, 88, 1},
                                     entry, "OpenChannelMenu", kChannelSprites);
    Label("Text", button->transform(), 0, 0, 26, Say("チャンネル", "CHANNEL"));
}

void BuildChannelReceiver() {
    // Makes the function harmless to repeat: once a receiver exists, neither it nor the advert
    // panel below is made a second time.
    if (ClientIdeMessage::Instance()) return;
    // The object must carry exactly this name, since the host's replies are addressed by it;
    // MakeDesktopHost hands out the same constant.
    eng::GameObject* receiverGo = eng::GameObject::Create(ClientIdeMessage::ObjectName);
    receiverGo->AddComponent<ClientIdeMessage>();

    // The native advert panel, over every screen of the run until it is closed.
    eng::GameObject* adGo = MenuParts::ScaledRoot("ADCanvasInfo", nullptr, -9);
    // Without this the next scene load would remove the panel, and the check at the top would keep
    // it from being made again while the receiver lives.
    eng::DontDestroyOnLoad(adGo);
    auto* screen = adGo->AddComponent<ADCanvasInfo>();
    eng::GameObject* panel = Part("Panel", adGo->transform(), 0, 0, 0);
    // Left on inside the hidden panel, so the screen behind is blocked for as long as the advert
    // is shown.
    ChannelFilter(panel->transform(), 0)->SetActive(true);
    eng::Transform* w =
        SpritePart("Window", panel->transform(), 0, 0, -0.5f, kChannelSprites, "native_ad_panel")
            ->transform();
    eng::SpriteText* badge = Label("AdBadge", w, -250, 160, 18, Say("広告", "AD"));
    badge->set_color({0.2f, 0.2f, 0.2f, 1});
    screen->mTitle = Label("Title", w, 0, 130, 30);
    screen->mTitle->set_color({0.1f, 0.1f, 0.1f, 1});
    screen->mPicture =
        SpritePart("Picture", w, 0, 40, -0.1f, kChannelSprites, "native_ad_picture")->gameObject();
    screen->mSource = Label("Source", w, 0, -45, 20);
    screen->mSource->set_color({0.3f, 0.3f, 0.3f, 1});
    eng::GameObject* cta =
        SpritePart("Button", w, -100, -120, -0.1f, kChannelSprites, "native_ad_button")->gameObject();
    screen->mButtonText = Label("Text", cta->transform(), 0, 0, 24);
    Button("CloseButton", w, 140, -120, "button_close_jp", {120, 60, 1}, adGo, "onCallNativeClose");
    // The panel alone is hidden. The outer object stays active with ADCanvasInfo on it, which can
    // then bring the panel up and take the close button's call.
    screen->mPanel = panel;
    panel->SetActive(false);
}

// Puts one check in front of sprite button presses. The blocker is asked first and the second test
// is skipped when it refuses, so a press swallowed by a filter never reaches the advert check.
// Both must agree for the press to go through.
void InstallChannelTakeover() {
    eng::SpriteButton::SetPressCheck([](eng::SpriteButton* button) {
        return TouchBlocker::AllowsPress(button) && ChannelTakeover::CheckAD(button);
    });
}

std::unique_ptr<eng::IHostChannel> MakeDesktopHost() {
    eng::DesktopHostChannel::Replies replies;
    replies.receiver = ClientIdeMessage::ObjectName;
    // A file that is missing and one whose top level is not an object are treated alike: the
    // replies keep their defaults apart from the receiver's name, and a warning is logged.
    if (auto asset = eng::Resources::LoadJson("Data/DesktopHost", false); asset && asset->json.is_object()) {
        const nlohmann::json& json = asset->json;
        // Without the key the default answer stays. A value that is not a string replaces it with
        // empty text, so a bare true or false in the file is not taken as an answer.
        if (auto video = json.find("videoAnswer"); video != json.end())
            replies.videoAnswer = video->is_string() ? video->get<std::string>() : std::string();
        replies.channelSettings = DesktopHostText(json, "channelSettings");
        replies.nativeAd = DesktopHostText(json, "nativeAd");
    } else {
        eng::Log::Warning("Data/DesktopHost: missing; the desktop host answers videos only");
    }
    return std::make_unique<eng::DesktopHostChannel>(std::move(replies));
}

}  // namespace tarn
