/*
 * Builds the screens for finished tournaments and joins them with callbacks. A pressed slot in the
 * index opens the lobby on that slot's tournament; the lobby then calls back with a place and a
 * tournament number, which opens the reward window and, on success, tells the index that the
 * reward is finished. The index and the window must exist before the callbacks are set, because
 * these hold Refs to them, and the notice takes the index directly.
 */
#include "game/scenes/MenuScenes_TournamentPast.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MenuParts.h"
#include "game/modes/tournaments/RewardWindowGUI.h"
#include "game/modes/tournaments/TournamentGUI.h"
#include "game/modes/tournaments/TournamentInformationWindowGUI.h"
#include "game/modes/tournaments/TournamentPastIndexGUI.h"
#include "game/screen/TouchBlocker.h"

namespace tarn {

namespace {

using MenuParts::Button;
using MenuParts::Label;
using MenuParts::Part;
using MenuParts::Say;
using MenuParts::SpritePart;
constexpr const char* kPastSprites = MenuParts::Collection;

// Returns the filter hidden, for the owner to switch on with its window. The caller's z must put
// it behind that window but in front of the screens it covers; smaller z is nearer.
eng::GameObject* PastFilter(const char* name, eng::Transform* parent, float z) {
    eng::GameObject* go = SpritePart(name, parent, 0, 0, z, kPastSprites, "screen_filter")->gameObject();
    go->AddComponent<TouchBlocker>();
    go->SetActive(false);
    return go;
}

// "昨日" for slot 0, then "N日前"; "Yesterday", then "N days ago".
std::string SlotDayText(int slot) {
    if (slot == 0) return Say("昨日", "Yesterday");
    // Slot 0 is already one day back, hence the +1: slot 1 reads "2 days ago" and slot 7 "8 days
    // ago".
    return std::to_string(slot + 1) + Say("日前", " days ago");
}

// The component's own object is hidden here and the panel below it stays switched on, unlike the
// lobby, where the inner panel is the hidden one.
TournamentPastIndexGUI* BuildPastIndex(eng::Transform* root, GameGUIManager* manager) {
    eng::GameObject* go = Part("TournamentPastIndexGUI", root, 0, 0, -1.0f);
    auto* index = go->AddComponent<TournamentPastIndexGUI>();
    eng::GameObject* panel = Part("Panel", go->transform(), 0, 0, 0);
    eng::Transform* t = panel->transform();
    SpritePart("Frame", t, 0, -45, 0, kPastSprites, "menu_panel");
    Label("Title", t, 0, 226, 34, Say("過去の大会", "Past tournaments"));
    Label("Note", t, 0, 136, 20,
          Say("マークのある大会は報酬を受け取れます", "A marked tournament has a reward for you"));
    // Back is sent to the manager, whereas the slot buttons are sent to the index itself.
    Button("BackButton", t, -410, 226, "button_back_jp", {120, 88, 1}, manager->gameObject(),
           "TouchPastTournamentReturn");
    // A button passes a method name and no slot number, so each slot has a handler of its own, in
    // slot order. Raising SlotNum without adding names would leave null entries at the end.
    static constexpr const char* kMethods[TournamentPastIndexGUI::SlotNum] = {
        "OpenPastRanking0", "OpenPastRanking1", "OpenPastRanking2", "OpenPastRanking3",
        "OpenPastRanking4", "OpenPastRanking5", "OpenPastRanking6", "OpenPastRanking7"};
    for (int k = 0; k < TournamentPastIndexGUI::SlotNum; ++k) {
        // Two rows of four, filled left to right: slot 5 has column 1, so x is -110, and lies in
        // the lower row at y -130.
        const float x = -330.0f + 220.0f * float(k % 4);
        const float y = k < 4 ? 40.0f : -130.0f;
        const std::string name = "TournamentIcon" + std::to_string(k);
        eng::GameObject* icon =
            Button(name.c_str(), t, x, y, "tournaments_main_img00_jp", {180, 96, 1}, go, kMethods[k]);
        // The button's sprite is kept so that the slot's picture can be changed; every slot starts
        // with the same one.
        index->mTournamentIcon[size_t(k)] = icon->GetComponent<eng::Sprite>();
        Label("Day", t, x, y - 66, 20, SlotDayText(k));
        const std::string mark = "RewardIcon" + std::to_string(k);
        // The mark is a sibling of the icon, not its child, so it needs the icon's position added:
        // for slot 5 it lands at (-28, -90). Its z of -0.3 keeps it in front of the panel's frame.
        index->mRewardIcon[size_t(k)] =
            SpritePart(mark.c_str(), t, x + 82, y + 40, -0.3f, kPastSprites, "icon_reward_mark")
                ->gameObject();
        index->mRewardIcon[size_t(k)]->SetActive(false);
    }
    index->mParent = panel;
    go->SetActive(false);
    manager->mTournamentPastIndexGUI = index;
    return index;
}

// Needs the index already built. Depths add up from the holder: relative to `root` the filter is
// at -4.5 and the window at -6, so the filter lies behind the window and in front of the index at
// -1.
void BuildNotice(eng::Transform* root, GameGUIManager* manager, TournamentPastIndexGUI* index) {
    eng::GameObject* go = Part("TournamentInformationWindowGUI", root, 0, 0, -5);
    auto* notice = go->AddComponent<TournamentInformationWindowGUI>();
    notice->mFilter = PastFilter("Filter", go->transform(), 0.5f);
    eng::GameObject* window =
        SpritePart("Window", go->transform(), 0, 0, -1, kPastSprites, "window_panel")->gameObject();
    eng::Transform* w = window->transform();
    Label("Title", w, 0, 120, 30, Say("大会の結果", "Tournament result"));
    Label("Text", w, 0, 40, 22,
          Say("過去の大会の報酬が届いています", "A past tournament's reward is waiting"));
    Label("Question", w, 0, 0, 22, Say("受け取りに行きますか？", "Go and collect it?"));
    Button("YesButton", w, -110, -100, "button_yes_jp", {160, 88, 1}, go, "TouchYesButton");
    Button("NoButton", w, 110, -100, "button_no_jp", {160, 88, 1}, go, "TouchNoButton");
    // Window and holder are both switched off, so both have to be active before the window can be
    // seen.
    window->SetActive(false);
    notice->mParent = window;
    notice->mTournamentPastIndexGUI = index;
    notice->openEventNotice = [] { GameGUIManager::Instance()->OpenEventNotice(); };
    go->SetActive(false);
    manager->mTournamentInformationWindowGUI = notice;
}

}  // namespace

// The window is returned and not stored in any manager, so the caller has to keep the pointer.
// Rank, reward and the three description lines start empty.
RewardWindowGUI* BuildTournamentRewardWindow(eng::Transform* parent) {
    eng::GameObject* go = Part("RewardWindowGUI", parent, 0, 0, -6);
    auto* window = go->AddComponent<RewardWindowGUI>();
    window->mFilter = PastFilter("Filter", go->transform(), 0.5f);
    eng::GameObject* body =
        SpritePart("Window", go->transform(), 0, 0, -1, kPastSprites, "tournament_reward_panel")
            ->gameObject();
    eng::Transform* t = body->transform();
    Label("Title", t, 0, 200, 28, Say("大会の報酬", "Tournament reward"));
    window->mTrophyIcon = SpritePart("TrophyIcon", t, -230, 95, -0.1f, kPastSprites, "trophy_icon_m_gold");
    Label("RankCaption", t, -120, 125, 22, Say("最終順位", "Final place"))
        ->set_anchor(eng::TextAnchor::MiddleLeft);
    // Rank and reward are both right-anchored at 280, so their last digits line up under each
    // other.
    window->mRank = Label("Rank", t, 280, 125, 30);
    window->mRank->set_anchor(eng::TextAnchor::MiddleRight);
    Label("RewardCaption", t, -120, 70, 22, Say("報酬", "Reward"))->set_anchor(eng::TextAnchor::MiddleLeft);
    SpritePart("CoinIcon", t, 150, 70, -0.1f, kPastSprites, "icon_coin_small");
    window->mReward = Label("Reward", t, 280, 70, 28);
    window->mReward->set_anchor(eng::TextAnchor::MiddleRight);
    window->mDescription00 = Label("Description00", t, 0, 5, 24);
    window->mDescription01 = Label("Description01", t, 0, -35, 20);
    window->mDescription02 = Label("Description02", t, 0, -75, 22);
    window->mOkButton =
        Button("OKButton", t, -100, -165, "button_ok_jp", {160, 88, 1}, go, "closeRewardWindow");
    window->mShareButton =
        Button("ShareButton", t, 100, -165, "button_share_jp", {160, 88, 1}, go, "TouchShareButton");
    // The logo is centred between the OK and share buttons, at the same height, and starts hidden.
    window->mShareLogo = SpritePart("ShareLogo", t, 0, -165, -0.1f, kPastSprites, "share_logo")->gameObject();
    window->mShareLogo->SetActive(false);
    body->SetActive(false);
    window->mParent = body;
    go->SetActive(false);
    return window;
}

// A null `lobby` is accepted: the screens are still built, but no reward callback is set and a
// pressed slot opens no lobby.
void BuildTournamentPastScreens(eng::Transform* root, GameGUIManager* manager, TournamentGUI* lobby) {
    TournamentPastIndexGUI* index = BuildPastIndex(root, manager);
    RewardWindowGUI* window = BuildTournamentRewardWindow(root);
    eng::Ref<TournamentPastIndexGUI> indexRef = index;
    eng::Ref<RewardWindowGUI> windowRef = window;
    eng::Ref<TournamentGUI> lobbyRef = lobby;
    // A past slot opens the lobby on that day; the lobby asks the final place and, while a reward
    // waits, pays it through the window once the place is known.
    index->openPastTournament = [lobbyRef](int slot, bool reward) {
        GameGUIManager::Instance()->ShowMainMenu(false);
        if (TournamentGUI* l = lobbyRef.Get()) l->openPastTournamentGUI(slot, reward);
    };
    // The lobby owns this callback, so the window and the index are checked again through their
    // Refs each time it runs.
    if (lobby)
        lobby->payPastReward = [windowRef, indexRef](int place, int tournamentNum) {
            RewardWindowGUI* w = windowRef.Get();
            if (!w) return;
            w->OpenFilter();
            // EndReward depends on openRewardWindow returning true; on false the index is not told
            // that the reward has ended.
            if (w->openRewardWindow(place, tournamentNum))
                if (TournamentPastIndexGUI* i = indexRef.Get()) i->EndReward();
        };
    BuildNotice(root, manager, index);
}

}  // namespace tarn
