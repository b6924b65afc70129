/*
 * Builds the event part of the menu, hidden, and wires it to the menu and its manager. The shared
 * pieces come first (bingo card, reward list, reward window), then the current and the previous
 * event screen, which both point to the same card, list and ranking board, then the notice linked
 * to the previous one. Each event screen is a pair: an outer object with the controller that
 * buttons message, and an inner one with the visible content. Depth decides what covers what:
 * screens at -1 and -1.2, card and list at -3, reward window at -4, notice at -5.
 */
#include "game/scenes/MenuScenes_Event.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteText.h"
#include "game/language/AutoTextSetter.h"
#include "game/menus/EventBingoCardGUI.h"
#include "game/menus/EventGUI.h"
#include "game/menus/EventInformationGUI.h"
#include "game/menus/EventRewardConfirmation.h"
#include "game/menus/EventRewardWindowGUI.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MainMenuGUI.h"
#include "game/menus/MenuParts.h"
#include "game/menus/OldEventGUI.h"
#include "game/scenes/MenuScenes_Rankings.h"
#include "game/screen/TouchBlocker.h"

namespace tarn {

namespace {

using MenuParts::Button;
using MenuParts::Label;
using MenuParts::Part;
using MenuParts::SpritePart;
constexpr const char* kEventSprites = MenuParts::Collection;

eng::SpriteText* LeftLabel(const char* name, eng::Transform* parent, float x, float y, float size,
                           const std::string& text = {}) {
    eng::SpriteText* label = Label(name, parent, x, y, size, text);
    label->set_anchor(eng::TextAnchor::MiddleLeft);
    return label;
}

// Returns the setter and not the label: the object has no text until a text file is set through
// it.
AutoTextSetter* TextFile(const char* name, eng::Transform* parent, float x, float y, float size, bool left) {
    eng::SpriteText* label = Label(name, parent, x, y, size);
    if (left) label->set_anchor(eng::TextAnchor::MiddleLeft);
    return label->gameObject()->AddComponent<AutoTextSetter>();
}

// A dimming blocker behind a window, hidden.
eng::GameObject* EventFilter(eng::Transform* parent) {
    eng::GameObject* go =
        SpritePart("Filter", parent, 0, 0, -0.5f, kEventSprites, "screen_filter")->gameObject();
    go->AddComponent<TouchBlocker>();
    go->SetActive(false);
    return go;
}

// The goal message objects: "MessageType" + type + "_JP"/"_EN" for each type the event table
// names, each with its "Num".
eng::GameObject* GoalMessages(eng::Transform* parent, float x, float y) {
    eng::GameObject* messages = Part("MessageType", parent, x, y, 0);
    for (const char* type : {"Num", "Mission", "Point", "Coin", "Bingo"}) {
        // Both languages are made for each type, ten objects in all, such as MessageTypeCoin_EN,
        // so the language can be chosen by showing one.
        for (const bool english : {false, true}) {
            const std::string name = std::string("MessageType") + type + (english ? "_EN" : "_JP");
            eng::GameObject* go = Part(name.c_str(), messages->transform(), 0, 0, 0);
            // The three labels meet round the number: the text before it ends at x -30, the number
            // is centred on 0 and the text after it starts at 30. Japanese puts words on both
            // sides and English just after, so the English label before is empty.
            Label("Before", go->transform(), -30, 0, 20, english ? "" : "あと")
                ->set_anchor(eng::TextAnchor::MiddleRight);
            Label("Num", go->transform(), 0, 0, 26)->set_color({1.0f, 0.88f, 0.54f, 1});
            LeftLabel("After", go->transform(), 30, 0, 20, english ? " more to go!" : "で目標達成！");
            go->SetActive(false);
        }
    }
    return messages;
}

// The parts both event screens show, on `content`.
void EventParts(EventScreenBase& screen, eng::Transform* content) {
    // Fills the fields of the base class, so both screens get the same parts, and just their
    // titles, buttons and extra fields are built apart.
    SpritePart("Frame", content, 0, -45, 0, kEventSprites, "menu_panel");
    screen.mEventIcon = SpritePart("EventIcon", content, -230, 80, -0.1f, kEventSprites, "event_l_img00_jp");
    screen.mDescription = TextFile("Description", content, -230, -40, 18, false);
    LeftLabel("ScoreCaption", content, 110, 120, 22, MenuParts::Say("スコア", "Score"));
    // The number is anchored right at 330 and the text after it left at 340, so a longer number
    // grows leftwards, away from that text.
    screen.mFishNum = Label("FishNum", content, 330, 120, 30);
    screen.mFishNum->set_anchor(eng::TextAnchor::MiddleRight);
    screen.mFishCount = TextFile("FishCount", content, 340, 120, 20, true);
    LeftLabel("RankCaption", content, 110, 78, 22, MenuParts::Say("順位", "Rank"));
    screen.mRankNum = Label("RankNum", content, 330, 78, 28);
    screen.mRankNum->set_anchor(eng::TextAnchor::MiddleRight);
    screen.m_PersonalGoalText = Label("PersonalGoalText", content, 230, 30, 20);
    screen.m_MessageType = GoalMessages(content, 230, -8);
    // Shares its place with the goal messages at 230, -8, so it starts hidden and must not be
    // shown together with one.
    screen.mAllClearText = Label("AllClearText", content, 230, -8, 22,
                                 MenuParts::Say("すべての目標を達成！", "All goals reached!"))
                               ->gameObject();
    screen.mAllClearText->SetActive(false);
}

// The dimmed blocker over the screens behind and the panel of a card or list opened over them.
eng::Transform* ModalPanel(eng::GameObject* go, const char* sprite) {
    // Blocker and panel are children of `go`, so they come and go with it. The blocker at z -0.5
    // lies behind the panel at -1, which keeps the panel's own buttons in front. The panel is
    // returned for the caller to fill.
    SpritePart("Blocker", go->transform(), 0, 0, -0.5f, kEventSprites, "screen_filter")
        ->gameObject()
        ->AddComponent<TouchBlocker>();
    return SpritePart("Panel", go->transform(), 0, 0, -1, kEventSprites, sprite)->transform();
}

EventBingoCardGUI* BuildBingoCard(eng::Transform* parent) {
    eng::GameObject* go = Part("EventBingoCardGUI", parent, 0, 0, -3);
    auto* card = go->AddComponent<EventBingoCardGUI>();
    eng::Transform* panel = ModalPanel(go, "bingo_panel");
    Label("Title", panel, 40, 205, 28, MenuParts::Say("ビンゴカード", "Bingo card"));
    card->m_BingoLineNum = SpritePart("LineNum", panel, -200, 205, -0.1f, kEventSprites, "num_b_0");
    // Cells run left to right and then down. Cell 5 is column 5 % 3 = 2 and row 5 / 3 = 1, which
    // gives x = -140 + 280 = 140 and y = 118 - 110 = 8.
    for (int i = 0; i < EventBingoCardGUI::CellNum; ++i) {
        const float x = -140.0f + 140.0f * float(i % 3), y = 118.0f - 110.0f * float(i / 3);
        eng::Transform* cell = Part("Cell", panel, x, y, -0.1f)->transform();
        card->m_BingoFrame[size_t(i)] = SpritePart("Frame", cell, 0, 0, 0, kEventSprites, "bingo_frame01");
        // Each cell holds two layouts in one place, one for a fish with a size and one for a fish
        // alone. Both are made here and neither is hidden, so the choice between them is left to
        // the card.
        eng::GameObject* sized = Part("FishAndSize", cell, 0, 0, -0.1f);
        card->m_FishAndSizeDesignation[size_t(i)] = sized;
        eng::Sprite* icon = SpritePart("Icon", sized->transform(), 0, 14, 0, "Hud", "fish_icon_00");
        icon->transform()->set_localScale({0.8f, 0.8f, 1});
        card->m_FishAndSizeDesignationIcon[size_t(i)] = icon;
        card->m_FishAndSizeDesignationSizeOverIcon[size_t(i)] =
            SpritePart("Size", sized->transform(), 26, -12, -0.1f, kEventSprites, "bingo_size_big_jp");
        card->m_FishAndSizeDesignationAutoText[size_t(i)] =
            TextFile("Name", sized->transform(), 0, -38, 12, false);
        eng::GameObject* plain = Part("Fish", cell, 0, 0, -0.1f);
        card->m_FishDesignation[size_t(i)] = plain;
        eng::Sprite* plainIcon = SpritePart("Icon", plain->transform(), 0, 12, 0, "Hud", "fish_icon_00");
        plainIcon->transform()->set_localScale({0.8f, 0.8f, 1});
        card->m_FishDesignationIcon[size_t(i)] = plainIcon;
        card->m_FishDesignationAutoText[size_t(i)] = TextFile("Name", plain->transform(), 0, -38, 12, false);
    }
    // Rows and columns are bars; interface sprites are never turned, so a diagonal is a row of dots.
    constexpr float kX[3] = {-140, 0, 140}, kY[3] = {118, 8, -102};
    for (int l = 0; l < EventBingoCardGUI::LineNum; ++l) {
        // At z -0.4 the line lies in front of the cells, whose nearest part, the size mark, adds
        // up to -0.3.
        eng::GameObject* line = Part("Line", panel, 0, 0, -0.4f);
        if (l < 3) {
            SpritePart("Bar", line->transform(), 0, kY[l], 0, kEventSprites, "bingo_line");
        } else if (l < 6) {
            SpritePart("Bar", line->transform(), kX[l - 3], kY[1], 0, kEventSprites, "bingo_line_v");
        } else {
            for (int d = 0; d <= 12; ++d) {
                const float t = float(d) / 12.0f;
                const float x = kX[0] + (kX[2] - kX[0]) * t;
                const float y = l == 6 ? kY[0] + (kY[2] - kY[0]) * t : kY[2] + (kY[0] - kY[2]) * t;
                SpritePart("Dot", line->transform(), x, y, 0, kEventSprites, "bingo_line_dot");
            }
        }
        card->m_BingoLine[size_t(l)] = line;
    }
    Button("CloseButton", panel, 0, -200, "button_close_jp", {120, 60, 1}, go, "CloseBingoGUI");
    go->SetActive(false);
    return card;
}

EventRewardConfirmation* BuildRewardList(eng::Transform* parent) {
    eng::GameObject* go = Part("EventRewardConfirmation", parent, 0, 0, -3);
    auto* list = go->AddComponent<EventRewardConfirmation>();
    eng::Transform* panel = ModalPanel(go, "event_reward_panel");
    list->m_RankPersonalReward =
        SpritePart("Header", panel, 0, 200, -0.1f, kEventSprites, "moji_rankreward_jp");
    // The sprites of both tabs are kept so that their pictures can change; rank starts with the on
    // picture and personal with the off one.
    list->m_RankButton =
        Button("RankButton", panel, -110, 135, "button_rank_on_jp", {200, 80, 1}, go, "PressRankButton")
            ->GetComponent<eng::Sprite>();
    list->m_PersonalButton = Button("PersonalButton", panel, 110, 135, "button_personal_off_jp", {200, 80, 1},
                                    go, "PressPersonalButton")
                                 ->GetComponent<eng::Sprite>();
    list->m_RewardDescription = TextFile("Description", panel, 0, 78, 17, false);

    // The rank page and the personal page below fill the same area of the panel and are kept as
    // separate objects, so that one can be hidden while the other shows.
    eng::GameObject* rank = Part("RankReward", panel, 0, 0, -0.1f);
    const char* kBandsJp[5] = {"1位", "2〜5位", "6〜20位", "21〜100位", "101位〜"};
    const char* kBandsEn[5] = {"1st", "2nd - 5th", "6th - 20th", "21st - 100th", "101st -"};
    for (int i = 0; i < 5; ++i) {
        const float y = 38.0f - 38.0f * float(i);
        LeftLabel("Band", rank->transform(), -200, y, 22, MenuParts::Say(kBandsJp[i], kBandsEn[i]));
        SpritePart("CoinIcon", rank->transform(), 60, y, -0.1f, kEventSprites, "icon_coin_small");
        list->m_RankRewardNum[size_t(i)] = LeftLabel("RewardNum", rank->transform(), 80, y, 22);
    }
    list->m_RankReward = rank;

    eng::GameObject* personal = Part("PersonalReward", panel, 0, 0, -0.1f);
    eng::GameObject* content = Part("Content", personal->transform(), 0, 0, 0);
    for (int i = 0; i < 6; ++i) {
        const float y = 40.0f - 32.0f * float(i);
        eng::GameObject* row = Part("Line", content->transform(), 0, y, 0);
        // The three lists grow together, so one index means the goal, the reward and the whole
        // line, and a line can be hidden as a unit.
        list->m_PersonalGoalNum.push_back(LeftLabel("GoalNum", row->transform(), -200, 0, 20));
        SpritePart("CoinIcon", row->transform(), 60, 0, -0.1f, kEventSprites, "icon_coin_small");
        list->m_PersonalRewardNum.push_back(LeftLabel("RewardNum", row->transform(), 80, 0, 20));
        list->m_PersonalLine.push_back(row);
    }
    list->m_ContentRectTrans = content;
    list->m_PersonalReward = personal;
    Button("CloseButton", panel, 0, -195, "button_close_jp", {120, 60, 1}, go,
           "CloseEventRewardConfirmation");
    go->SetActive(false);
    return list;
}

EventRewardWindowGUI* BuildRewardWindow(eng::Transform* parent) {
    eng::GameObject* go = Part("EventRewardWindowGUI", parent, 0, 0, -4);
    auto* window = go->AddComponent<EventRewardWindowGUI>();
    // The filter and the body each have their own hidden state under an outer object that is
    // hidden too, so all three must be made active for the full window to appear.
    window->mFilter = EventFilter(go->transform());
    eng::GameObject* body =
        SpritePart("Window", go->transform(), 0, 0, -1, kEventSprites, "window_panel")->gameObject();
    eng::Transform* t = body->transform();
    Label("Title", t, 0, 125, 28, MenuParts::Say("イベント報酬", "Event rewards"));
    LeftLabel("RankCaption", t, -200, 80, 22, MenuParts::Say("順位", "Rank"));
    window->mRank = Label("Rank", t, 200, 80, 26);
    window->mRank->set_anchor(eng::TextAnchor::MiddleRight);
    LeftLabel("RankRewardCaption", t, -200, 42, 22, MenuParts::Say("順位報酬", "Rank reward"));
    SpritePart("CoinIcon", t, 90, 42, -0.1f, kEventSprites, "icon_coin_small");
    window->mReward = LeftLabel("Reward", t, 110, 42, 24);
    LeftLabel("OneRewardCaption", t, -200, 4, 22, MenuParts::Say("個人報酬", "Personal reward"));
    SpritePart("CoinIcon", t, 90, 4, -0.1f, kEventSprites, "icon_coin_small");
    window->mOneReward = LeftLabel("OneReward", t, 110, 4, 24);
    window->m_PersonalGoalText = Label("PersonalGoalText", t, 0, -38, 18);
    window->mOkButton =
        Button("OKButton", t, -90, -105, "button_ok_jp", {160, 88, 1}, go, "closeRewardWindow");
    window->mShareButton =
        Button("ShareButton", t, 90, -105, "button_share_jp", {160, 88, 1}, go, "TouchShareButton");
    window->mShareLogo =
        SpritePart("ShareLogo", t, 0, -105, -0.1f, kEventSprites, "share_logo")->gameObject();
    window->mShareLogo->SetActive(false);
    body->SetActive(false);
    window->mParent = body;
    go->SetActive(false);
    return window;
}

}  // namespace

void BuildEventScreens(eng::Transform* root, GameGUIManager* manager, MainMenuGUI* menu) {
    eng::GameObject* menuGo = menu->gameObject();
    // Made first because the event screens below store pointers to these pieces.
    EventBingoCardGUI* bingo = BuildBingoCard(root);
    manager->m_EventBingoCardGUI = bingo;
    EventRewardConfirmation* rewards = BuildRewardList(root);
    EventRewardWindowGUI* payWindow = BuildRewardWindow(root);

    // The current event screen.
    eng::GameObject* nowGo = Part("EventGUI", root, 0, 0, -1);
    auto* now = nowGo->AddComponent<EventGUI>();
    eng::GameObject* nowContent = Part("Content", nowGo->transform(), 0, 0, 0);
    eng::Transform* c = nowContent->transform();
    // The controller on the outer object gets its fields filled while the parts go under the
    // content, so the content can be hidden and the controller left active.
    EventParts(*now, c);
    Label("Title", c, 0, 226, 34, MenuParts::Say("イベント", "Event"));
    Button("BackButton", c, -410, 226, "button_back_jp", {120, 88, 1}, nowGo, "closeEventGUI");
    now->mRemaining = LeftLabel("Remaining", c, 110, -50, 22, MenuParts::Say("残り時間", "Time left"));
    now->mRemainingTime = LeftLabel("RemainingTime", c, 250, -50, 22);
    // Both numbers of each pair repeat the x of its label above, 110 for the caption and 250 for
    // the time; if a label moves, its pair has to follow.
    now->mRemainingPos = {110.0f, 110.0f};
    now->mRemainingPosTime = {250.0f, 250.0f};
    Button("RankingButton", c, -330, -195, "button_ranking_jp", {148, 88, 1}, nowGo, "openRanking");
    Button("RewardButton", c, -140, -195, "button_reward_jp", {200, 88, 1}, nowGo,
           "OpenEventRewardConfirmation");
    now->m_BingoButton =
        Button("BingoButton", c, 50, -195, "button_bingo_jp", {148, 88, 1}, nowGo, "OpenBingoGUI");
    now->mOldEventButton =
        Button("OldEventButton", c, 250, -195, "button_old_event_jp", {180, 88, 1}, nowGo, "openOldEventGUI");
    // The mark sits near the upper right corner of the old event button (250 + 80, -195 + 35) and
    // starts hidden.
    now->mCoinIcon =
        SpritePart("RewardMark", c, 330, -160, -0.4f, kEventSprites, "icon_reward_mark")->gameObject();
    now->mCoinIcon->SetActive(false);
    now->m_EventGUI = nowContent;
    now->m_MainMenuGUI = menuGo;
    now->m_BingoGUI = bingo;
    now->m_EventRewardConfirmation = rewards;
    nowContent->SetActive(false);
    nowGo->SetActive(false);
    menu->m_EventGUI = now;

    // Last week's event.
    eng::GameObject* oldGo = Part("OldEventGUI", root, 0, 0, -1.2f);
    // This screen stands at -1.2, a little nearer than the current event screen at -1, so it lies
    // over that one if both are up.
    auto* old = oldGo->AddComponent<OldEventGUI>();
    eng::GameObject* oldContent = Part("Content", oldGo->transform(), 0, 0, 0);
    eng::Transform* o = oldContent->transform();
    EventParts(*old, o);
    Label("Title", o, 0, 226, 34, MenuParts::Say("前回のイベント", "Last week's event"));
    old->mBackButton =
        Button("BackButton", o, -410, 226, "button_back_jp", {120, 88, 1}, oldGo, "closeOldEventGUI")
            ->GetComponent<eng::SpriteButton>();
    Button("RankingButton", o, -330, -195, "button_ranking_jp", {148, 88, 1}, oldGo, "openRanking");
    Button("RewardButton", o, -140, -195, "button_reward_jp", {200, 88, 1}, oldGo,
           "OpenEventRewardConfirmation");
    old->m_BingoButton =
        Button("BingoButton", o, 50, -195, "button_bingo_jp", {148, 88, 1}, oldGo, "OpenBingoGUI");
    old->m_OldGUI = oldContent;
    // The previous screen needs the current screen's content, and the current screen needs this
    // one, set further down; neither can be complete until both exist.
    old->m_NowEventGUI = nowContent;
    old->m_MainMenuGUI = menuGo;
    old->m_BingoGUI = bingo;
    old->m_EventRewardConfirmation = rewards;
    // The reward window is linked to this screen alone; the current event screen gets no pointer
    // to it.
    old->mEventRewardWindowGUI = payWindow;
    // One event board for both screens; it goes back to the one that opened it.
    eng::GameObject* board = BuildEventRankingBoard(root, nowContent, oldContent);
    now->mEventRankingGUI = board;
    old->mEventRankingGUI = board;
    oldContent->SetActive(false);
    oldGo->SetActive(false);
    now->m_OldEventGUI = old;

    // The once-a-day notice.
    eng::GameObject* noticeGo = Part("EventInformationGUI", root, 0, 0, -5);
    auto* notice = noticeGo->AddComponent<EventInformationGUI>();
    notice->mFilter = EventFilter(noticeGo->transform());
    eng::GameObject* body =
        SpritePart("Window", noticeGo->transform(), 0, 0, -1, kEventSprites, "window_panel")->gameObject();
    Label("Title", body->transform(), 0, 110, 28, MenuParts::Say("イベント報酬", "Event rewards"));
    Label("Text", body->transform(), 0, 30, 22,
          MenuParts::Say("前回のイベントの報酬が届いています", "Last week's event has a reward for you"));
    Button("YesButton", body->transform(), -110, -95, "button_yes_jp", {160, 88, 1}, noticeGo,
           "TouchYesButton");
    Button("NoButton", body->transform(), 110, -95, "button_no_jp", {160, 88, 1}, noticeGo, "TouchNoButton");
    body->SetActive(false);
    notice->mParent = body;
    // The notice needs the finished previous screen, so it is built last.
    notice->mOldEventGUI = old;
    notice->m_MainMenuGUI = menuGo;
    noticeGo->SetActive(false);
    manager->m_EventInformationGUI = notice;
}

}  // namespace tarn
