/*
 * Builds the ranking screens in code: the index panel, the boards it opens, the fish-kind picker,
 * and the two containers that hold a weekly and an all-time list. Single boards come from
 * MakeBoard and tabbed lists from MakeTabList; both add the component first and let
 * BuildBoardParts fill in its fields. Buttons reach their handlers through a target object and a
 * method name, so those strings must match the names the targets answer to. Panels are built
 * hidden and wait for an opener. BuildRankingScreens then joins the boards to the profile card,
 * the lobby, the free-fishing conditions and the mission screen, while the event board has its own
 * entry point.
 */
#include "game/scenes/MenuScenes_Rankings.h"

#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/types/Tarn3Define.h"
#include "game/core/types/cTournamentParams.h"
#include "game/language/AutoTextSetter.h"
#include "game/language/LanguageManager.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MenuParts.h"
#include "game/modes/tournaments/TournamentGUI.h"
#include "game/rankings/BigFishRankingGUI.h"
#include "game/rankings/BigFishRankingListGUI.h"
#include "game/rankings/EventRankingGUI.h"
#include "game/rankings/ExpRankingGUI.h"
#include "game/rankings/LeaderBoardIndexGUI.h"
#include "game/rankings/LeaderBoardRow.h"
#include "game/rankings/MissionRankingGUI.h"
#include "game/rankings/MonsterRankingGUI.h"
#include "game/rankings/TournamentRankingFishNumGUI.h"
#include "game/rankings/TournamentRankingMaxLengthGUI.h"
#include "game/rankings/TournamentRankingTotalWeightGUI.h"
#include "game/rankings/TrophyRankingGUI.h"
#include "game/scenes/MenuScenes_Profile.h"
#include "game/screen/TouchBlocker.h"

namespace tarn {

namespace {

using MenuParts::Button;
using MenuParts::Label;
using MenuParts::Part;
using MenuParts::Say;
using MenuParts::SpritePart;
constexpr const char* kRankMenu = MenuParts::Collection;

// Where the board's parts stand on the design grid.
constexpr float kListTop = 140.0f;
constexpr float kHeaderY = 160.0f;
constexpr float kOwnRowY = -205.0f;

// Captions and column places for one board. An empty string and a single space differ: an empty
// title gets an AutoTextSetter and an empty head gets no label, while " " still makes a label that
// shows nothing.
struct BoardLabels {
    std::string title;                // empty: a title text file the board loads
    std::array<std::string, 3> head;  // the value columns (the third only on the trophy board)
    // The right edge of each column, used by the heading and by the player's own row. It counts
    // even where the head is empty: the first two values of the own row are made regardless.
    // Entries left out of the initializer are 0.
    std::array<float, 3> headX;
};

// The parts every board has; the board's component is already on `go`. The back button calls
// `closeMethod` on the board, or on `closeTarget` (a container of tabs) when one is given.
void BuildBoardParts(LeaderBoardGUI* board, const BoardLabels& labels, const char* closeMethod,
                     eng::GameObject* closeTarget = nullptr) {
    // The component has to be on its object before this runs, because the object is reached
    // through it and the parts are written into its fields.
    eng::GameObject* go = board->gameObject();
    eng::Transform* t = go->transform();
    // It only keeps taps off the opener behind; a clear screen-sized sprite is not worth drawing.
    eng::Sprite* backSprite = SpritePart("BackRectangle", t, 0, 0, 0.5f, kRankMenu, "screen_filter_clear");
    // Only the drawing is switched off. The object stays active, so the TouchBlocker added below
    // is still there whenever the board is.
    backSprite->set_rendererEnabled(false);
    eng::GameObject* back = backSprite->gameObject();
    back->AddComponent<TouchBlocker>();
    board->mBackRectangle = back;

    // The visible parts hang under this child, while the tap blocker hangs on the board's own
    // object. The two objects carry separate active flags, and both must be on for the panel to
    // show.
    eng::GameObject* parent = Part("Parent", t, 0, 0, 0);
    eng::Transform* p = parent->transform();
    board->mParent = parent;
    SpritePart("Frame", p, 0, -15, 0, kRankMenu, "ranking_panel");
    eng::SpriteText* title = Label("Title", p, 0, 215, 30, labels.title);
    // Boards with a fixed title get no setter, so this function leaves their mTournamentName
    // unassigned.
    if (labels.title.empty()) board->mTournamentName = title->gameObject()->AddComponent<AutoTextSetter>();
    Button("BackButton", p, -410, 215, "button_back_jp", {120, 88, 1}, closeTarget ? closeTarget : go,
           closeMethod);
    Label("HeadRank", p, -359, kHeaderY, 20, Say("順位", "Rank"));
    Label("HeadName", p, -210, kHeaderY, 20, Say("名前", "Name"))->set_anchor(eng::TextAnchor::MiddleLeft);
    static constexpr const char* kHeadNames[3] = {"HeadValue0", "HeadValue1", "HeadValue2"};
    // Only truly empty heads are skipped. The event board passes " " for two of them so that the
    // labels exist and can be found by name later.
    for (size_t i = 0; i < labels.head.size(); ++i)
        if (!labels.head[i].empty())
            Label(kHeadNames[i], p, labels.headX[i], kHeaderY, 20, labels.head[i])
                ->set_anchor(eng::TextAnchor::MiddleRight);

    // The rows stand at the original's places scaled to the screen; the content takes the scale back.
    // The list's top; the content rests at its local y 0 and scrolls up from there.
    eng::GameObject* list = Part("List", p, 0, kListTop, -0.1f);
    eng::GameObject* content = Part("Content", list->transform(), 0, 0, 0);
    board->mContent = content;
    // The rows start one reference width to the left of the content, so what fills them has to
    // count its x from there.
    eng::GameObject* rows =
        Part("ScrollViewContent", content->transform(), -LeaderBoardRules::ReferenceWidth, 0, 0);
    // With a resolution scale of 2 the rows get a local scale of 0.5, and a row placed at 200 in
    // scaled units lands at 100 on the design grid. Both components must be non-zero.
    const eng::Vector2 s = Utility::GetResolutionScale();
    rows->transform()->set_localScale({1.0f / s.x, 1.0f / s.y, 1.0f});
    board->m_ScrollViewContent = rows;

    // The player's own row is itself a button, and its tap goes to the board, even when the back
    // button goes to a container. BuildExpBoards looks this object up by the name "PlayerRow", so
    // the two names must change together.
    eng::GameObject* own =
        Button("PlayerRow", p, 0, kOwnRowY, "ranking_own_frame", {880, 64, 1}, go, "TouchRanker25");
    eng::Transform* o = own->transform();
    // One sprite per digit place, all starting as 0. RankingNumPosX needs at least as many entries
    // as the board has digit sprites.
    for (size_t i = 0; i < board->m_PlayerRankNum.size(); ++i) {
        board->m_PlayerRankNum[i] =
            SpritePart("RankNum", o, Tarn3Define::RankingNumPosX[i], 0, -0.1f, kRankMenu, "num_b_0");
    }
    board->mPlayerFace = SpritePart("Face", o, -280, 0, -0.1f, kRankMenu, LeaderBoardRow::FaceSprite(0));
    board->mPlayerClothes =
        SpritePart("Clothes", o, -234, 0, -0.1f, kRankMenu, LeaderBoardRow::ClothesSprite(0));
    board->m_PlayerName = Label("PlayerName", o, -200, 0, 24);
    board->m_PlayerName->set_anchor(eng::TextAnchor::MiddleLeft);
    static constexpr const char* kValueNames[3] = {"PlayerValue0", "PlayerValue1", "PlayerValue2"};
    static constexpr const char* kUnitNames[2] = {"PlayerUnit0", "PlayerUnit1"};
    // Values end at the column's x and units start 10 further right: for a column at 110 the
    // number ends at 110 and its unit begins at 120.
    for (size_t i = 0; i < board->mPlayerValue.size(); ++i) {
        const float x = labels.headX[i];
        // A board with two columns stops here, so its third value label is never assigned by this
        // function. Only index 2 is tested: the total weight board has an empty first head and
        // still gets its first value.
        if (i == 2 && labels.head[i].empty()) break;
        board->mPlayerValue[i] = Label(kValueNames[i], o, x, 0, 24);
        board->mPlayerValue[i]->set_anchor(eng::TextAnchor::MiddleRight);
        // There are fewer units than values, so the third column, where it exists, is a bare
        // number.
        if (i >= board->mPlayerUnit.size()) continue;
        board->mPlayerUnit[i] = Label(kUnitNames[i], o, x + 10, 0, 20);
        board->mPlayerUnit[i]->set_anchor(eng::TextAnchor::MiddleLeft);
    }
    // Both levels end up hidden. An opener has to turn on the object and the panel; MakeTabList
    // does so at once because its page does the hiding.
    parent->SetActive(false);
    go->SetActive(false);
}

// Makes a board that stands alone under the root. Without a closeTarget the back button calls
// closeMethod on the board itself, so the Board type must answer to that name.
template <class Board>
Board* MakeBoard(const char* name, eng::Transform* root, const BoardLabels& labels, const char* closeMethod,
                 eng::GameObject* closeTarget = nullptr) {
    eng::GameObject* go = Part(name, root, 0, 0, -3);
    auto* board = go->AddComponent<Board>();
    BuildBoardParts(board, labels, closeMethod, closeTarget);
    return board;
}

// Returns the panel, which the manager keeps, and hands the component back through `out` so the
// caller can store the boards in it. The back button goes to the manager, while the ranking
// buttons go to the panel's own component.
eng::GameObject* BuildIndex(eng::Transform* root, GameGUIManager* manager, LeaderBoardIndexGUI** out) {
    eng::GameObject* panel = Part("LeaderBoardIndexGUI", root, 0, 0, -1.0f);
    eng::Transform* t = panel->transform();
    SpritePart("Frame", t, 0, -45, 0, kRankMenu, "menu_panel");
    Label("Title", t, 0, 226, 34, Say("ランキング", "Rankings"));
    Button("BackButton", t, -410, 226, "button_back_jp", {120, 88, 1}, manager->gameObject(),
           "TouchLeaderBoardIndexReturn");
    auto* index = panel->AddComponent<LeaderBoardIndexGUI>();
    struct IndexButton {
        const char* name;
        const char* sprite;
        const char* method;
    };
    // Four boards above, three below, on the 960 grid.
    static constexpr IndexButton kIndexButtons[] = {
        {"TournamentRankingButton", "button_rank_tournament_jp", "OpenTournamentRanking"},
        {"MissionRankingButton", "button_rank_mission_jp", "OpenMissionRanking"},
        {"TrophyRankingButton", "button_rank_trophy_jp", "OpenTrophyRanking"},
        {"ExpRankingButton", "button_rank_exp_jp", "OpenExpRanking"},
        {"BigFishRankingButton", "button_rank_bigfish_jp", "OpenSelectFishKindGUI"},
        {"LMBMonsterRankingButton", "button_rank_lmb_jp", "OpenLMBMonsterRanking"},
        {"SMBMonsterRankingButton", "button_rank_smb_jp", "OpenSMBMonsterRanking"},
    };
    for (size_t b = 0; b < std::size(kIndexButtons); ++b) {
        const bool top = b < 4;
        // The upper four stand at -345, -115, 115 and 345. The lower three restart the count at b
        // - 4 and stand at -230, 0 and 230, so both rows are centred on the panel.
        const float x = top ? -345.0f + 230.0f * float(b) : -230.0f + 230.0f * float(b - 4);
        Button(kIndexButtons[b].name, t, x, top ? 70.0f : -90.0f, kIndexButtons[b].sprite, {210, 100, 1},
               panel, kIndexButtons[b].method);
    }
    panel->SetActive(false);
    *out = index;
    return panel;
}

// The two tab buttons of a container, with their words over plain tab sprites.
void TabButtons(eng::Transform* parent, eng::GameObject* target, eng::Ref<eng::Sprite>& weekly,
                eng::Ref<eng::Sprite>& all) {
    // The starting sprites show the weekly tab as chosen, though both pages start hidden. The
    // container's opener has to bring the page and the tab sprites into step.
    eng::GameObject* w = Button("WeeklyTab", parent, 250, 215, "button_weekly_on", {130, 88, 1}, target,
                                "ActiveWeeklyRanking");
    // Label takes no depth, so the text is moved afterwards to stand in front of the tab sprite.
    Label("Label", w->transform(), 0, 0, 24, Say("週間", "Weekly"))
        ->transform()
        ->set_localPosition({0, 0, -0.1f});
    eng::GameObject* a =
        Button("AllTab", parent, 390, 215, "button_all_off", {130, 88, 1}, target, "ActiveAllRanking");
    Label("Label", a->transform(), 0, 0, 24, Say("歴代", "All time"))
        ->transform()
        ->set_localPosition({0, 0, -0.1f});
    // The references passed in are fields of the container, which from here on holds the sprites
    // of its two tabs.
    weekly = w->GetComponent<eng::Sprite>();
    all = a->GetComponent<eng::Sprite>();
}

// A list of a tab page: the board's parts, its panel shown; the page hides and shows it.
template <class List>
List* MakeTabList(const char* name, eng::Transform* page, const BoardLabels& labels,
                  eng::GameObject* container, const char* closeMethod) {
    eng::GameObject* go = Part(name, page, 0, 0, 0);
    auto* list = go->AddComponent<List>();
    BuildBoardParts(list, labels, closeMethod, container);
    // BuildBoardParts leaves the panel and the object hidden. Both are turned on again here,
    // otherwise showing the page would show nothing.
    list->mParent->SetActive(true);
    go->SetActive(true);
    return list;
}

// The page starts hidden and the lists are built beneath it. Their own flags stay on, so the
// page's flag alone decides what is seen.
eng::GameObject* TabPage(const char* name, eng::Transform* parent) {
    eng::GameObject* page = Part(name, parent, 0, 0, 0);
    page->SetActive(false);
    return page;
}

// The fish-kind picker and the big-fish container it opens.
SelectFishKindGUI* BuildBigFishBoards(eng::Transform* root) {
    eng::GameObject* boxGo = Part("BigFishRankingGUI", root, 0, 0, -3);
    auto* box = boxGo->AddComponent<BigFishRankingGUI>();
    eng::Transform* b = boxGo->transform();
    // One set of labels serves both lists. The title is a space because the heading depends on the
    // chosen fish: the icon and name made further down stand in its place.
    const BoardLabels labels{" ", {Say("重量", "Weight"), Say("長寸", "Length")}, {150, 300}};
    eng::GameObject* weekly = TabPage("WeeklyRanking", b);
    eng::GameObject* all = TabPage("AllRanking", b);
    box->m_WeeklyRanking = weekly;
    box->m_AllRanking = all;
    box->m_BigFishWeeklyRankingGUI = MakeTabList<BigFishWeeklyRankingGUI>(
        "BigFishWeeklyRankingGUI", weekly->transform(), labels, boxGo, "CloseBigFishRanking");
    box->m_BigFishAllRankingGUI = MakeTabList<BigFishAllRankingGUI>("BigFishAllRankingGUI", all->transform(),
                                                                    labels, boxGo, "CloseBigFishRanking");
    // The heading and the tabs hang on the container and not on a page, so they stay in view when
    // the pages change, and they stand in front of the lists.
    eng::Transform* top = Part("Title", b, 0, 0, -0.6f)->transform();
    TabButtons(top, boxGo, box->m_WeeklyButtou, box->m_AllButton);

    eng::GameObject* pickGo = Part("SelectFishKindGUI", root, 0, 0, -2.5f);
    auto* picker = pickGo->AddComponent<SelectFishKindGUI>();
    eng::Transform* p = pickGo->transform();
    SpritePart("Frame", p, 0, -15, 0, kRankMenu, "ranking_panel");
    Label("Title", p, 0, 215, 30, Say("魚の種類をえらぶ", "Choose a fish"));
    Button("BackButton", p, -410, 215, "button_back_jp", {120, 88, 1}, pickGo, "CloseSelectFishKindGUI");
    // The position in this table is also the number in the icon's name and the name text file.
    // Entry 3, catfish, goes with icon and text 03, so a reordered entry would open one fish under
    // another's picture.
    static constexpr const char* kKindMethods[SelectFishKindGUI::KindNum] = {
        "OpenBigFishRanking_LargeMouthBass", "OpenBigFishRanking_SmallMouthBass",
        "OpenBigFishRanking_BlueGill",       "OpenBigFishRanking_Catfish",
        "OpenBigFishRanking_Crappie",        "OpenBigFishRanking_StripedBass",
        "OpenBigFishRanking_RainbowTrout",   "OpenBigFishRanking_Carp",
        "OpenBigFishRanking_Pike",           "OpenBigFishRanking_Tilapia",
        "OpenBigFishRanking_Walleye",        "OpenBigFishRanking_Snakehead"};
    for (int k = 0; k < SelectFishKindGUI::KindNum; ++k) {
        // Four plates to a row. For k = 5 the column is 5 % 4 = 1 and the row is 5 / 4 = 1 in
        // whole numbers, which gives x = -115 and y = -10.
        const float x = -345.0f + 230.0f * float(k % 4), y = 110.0f - 120.0f * float(k / 4);
        // "OpenBigFishRanking_" is 19 characters long, so the plate is named by what follows it,
        // such as "Catfish". An entry with a different prefix would get a wrong name or read past
        // its end.
        eng::GameObject* plate =
            Button(kKindMethods[k] + 19, p, x, y, "picker_fish_plate", {210, 96, 1}, pickGo, kKindMethods[k]);
        eng::Transform* pt = plate->transform();
        // The picture above, the name beneath it: the longest names fill the plate's width.
        SpritePart("Icon", pt, 0, 16, -0.1f, "Hud", "fish_icon_lb_" + Utility::TwoDigits(k));
        eng::SpriteText* name = Label("Name", pt, 0, -28, 17);
        name->transform()->set_localPosition({0, -28, -0.1f});
        name->gameObject()->AddComponent<AutoTextSetter>()->setTextFileName(
            "common/fish_name_" + Utility::TwoDigits(k), 0);
    }
    // The picker and the container point at each other: the picker has the board to open, and the
    // container has the picker's object, set below.
    picker->m_BigFishRanking = boxGo;
    picker->m_BigFishRankingGUI = box;
    // These two belong to the picker's fields but stand on the container's heading, so the picker
    // can fill in the chosen fish while its own panel is hidden.
    picker->m_BigFishIcon = SpritePart("FishIcon", top, -130, 215, 0, "Hud", "fish_icon_lb_00");
    eng::SpriteText* fishName = Label("FishName", top, -90, 215, 28);
    fishName->set_anchor(eng::TextAnchor::MiddleLeft);
    picker->m_FishName = fishName->gameObject()->AddComponent<AutoTextSetter>();
    box->m_SelectFishKindGUI = pickGo;
    boxGo->SetActive(false);
    pickGo->SetActive(false);
    return picker;
}

// The experience container and its two lists.
ExpRankingGUI* BuildExpBoards(eng::Transform* root) {
    eng::GameObject* boxGo = Part("ExpRankingGUI", root, 0, 0, -3);
    auto* box = boxGo->AddComponent<ExpRankingGUI>();
    // The pages and tabs hang on this inner object, not on the container as with the big fish.
    // Both start hidden, so both have to be turned on to show the lists.
    eng::GameObject* gui = Part("GUI", boxGo->transform(), 0, 0, 0);
    box->m_GUI = gui;
    eng::Transform* g = gui->transform();
    const BoardLabels labels{Say("経験値ランキング", "Experience ranking"),
                             {Say("レベル", "Level"), Say("経験値", "Experience")},
                             {215, 335}};
    eng::GameObject* weekly = TabPage("WeeklyRanking", g);
    eng::GameObject* all = TabPage("AllRanking", g);
    box->m_WeeklyRanking = weekly;
    box->m_AllRanking = all;
    auto* weeklyList = MakeTabList<WeeklyExpRankingGUI>("WeeklyExpRankingGUI", weekly->transform(), labels,
                                                        boxGo, "CloseExpRanking");
    auto* allList =
        MakeTabList<AllExpRankingGUI>("AllExpRankingGUI", all->transform(), labels, boxGo, "CloseExpRanking");
    // The casts give the braced list a single element type; two different pointer types would not
    // compile here. The base class holds the field that is filled in below.
    for (ExpRankingListGUI* list :
         {static_cast<ExpRankingListGUI*>(weeklyList), static_cast<ExpRankingListGUI*>(allList)}) {
        eng::Transform* parent = list->mParent->transform();
        // The player's class is an extra column between the name and the values. It stands outside
        // BoardLabels because it is left-aligned and its own-row text is set through an
        // AutoTextSetter.
        Label("HeadClass", parent, 0, kHeaderY, 20, Say("称号", "Title"))
            ->set_anchor(eng::TextAnchor::MiddleLeft);
        eng::Transform* own = parent->Find("PlayerRow");
        eng::SpriteText* title = Label("PlayerClass", own, 0, 0, 22);
        title->set_anchor(eng::TextAnchor::MiddleLeft);
        list->m_PlayerClassNum = title->gameObject()->AddComponent<AutoTextSetter>();
    }
    box->m_ExpWeeklyRankingGUI = weeklyList;
    box->m_ExpAllRankingGUI = allList;
    TabButtons(Part("Tabs", g, 0, 0, -0.6f)->transform(), boxGo, box->m_WeeklyButtou, box->m_AllButton);
    gui->SetActive(false);
    boxGo->SetActive(false);
    return box;
}

}  // namespace

// The event board is not in the index. It is given the current and the past event panels, and its
// title and both headings are texts the board sets itself.
eng::GameObject* BuildEventRankingBoard(eng::Transform* root, eng::GameObject* nowPanel,
                                        eng::GameObject* oldPanel) {
    const BoardLabels labels{"", {" ", " "}, {110, 300}};
    auto* board = MakeBoard<EventRankingGUI>("EventRankingGUI", root, labels, "CloseEventRanking");
    board->m_EventGUI = nowPanel;
    board->m_OldEventGUI = oldPanel;
    eng::Transform* parent = board->mParent->transform();
    // The labels are found by the names BuildBoardParts gave them. Character 9 of "HeadValue0" is
    // its digit, which decides whether the setter goes to mTextData00 or mTextData01.
    for (const char* head : {"HeadValue0", "HeadValue1"})
        if (eng::Transform* t = parent->Find(head)) {
            AutoTextSetter* text = t->gameObject()->AddComponent<AutoTextSetter>();
            (head[9] == '0' ? board->mTextData00 : board->mTextData01) = text;
        }
    // The card the leaderboards share, built with them.
    InstallProfileScreen(board, BuildProfileScreen(root));
    return board->gameObject();
}

// Call this after the manager's condition and mission panels exist and, if there is a lobby, after
// its panel does: the buttons on them are added only when they are found. A null lobby is allowed
// and leaves out the lobby's links.
void BuildRankingScreens(eng::Transform* root, GameGUIManager* manager, TournamentGUI* lobby) {
    LeaderBoardIndexGUI* index = nullptr;
    manager->m_LeaderBoardIndexGUI = BuildIndex(root, manager, &index);

    const BoardLabels fishNum{"", {Say("匹数", "Fish"), Say("最大重量", "Heaviest")}, {110, 270}};
    // The first column has no heading, but the player's row still gets its value and unit there at
    // 110.
    const BoardLabels totalWeight{"", {"", Say("総重量", "Total weight")}, {110, 270}};
    const BoardLabels maxLength{"", {Say("最大長寸", "Longest"), Say("重量", "Weight")}, {110, 270}};
    const BoardLabels mission{Say("ミッションランキング", "Mission ranking"),
                              {Say("ポイント", "Points"), Say("クリア数", "Clears")},
                              {150, 300}};
    // A reference into the index, so filling these three fills the index's own set.
    TournamentRankingBoards& boards = index->mTournamentBoards;
    boards.fishNum = MakeBoard<TournamentRankingFishNumGUI>("TournamentRankingFishNumGUI", root, fishNum,
                                                            "CloseTournamentRankingFishNum");
    boards.totalWeight = MakeBoard<TournamentRankingTotalWeightGUI>(
        "TournamentRankingTotalWeightGUI", root, totalWeight, "CloseTournamentRankingTotalWeight");
    boards.maxLength = MakeBoard<TournamentRankingMaxLengthGUI>("TournamentRankingMaxLengthGUI", root,
                                                                maxLength, "CloseTournamentRankingMaxLength");
    MissionRankingGUI* missionBoard =
        MakeBoard<MissionRankingGUI>("MissionRankingGUI", root, mission, "CloseMissionRanking");
    index->mMissionRanking = missionBoard;

    const BoardLabels trophy{Say("トロフィーランキング", "Trophy ranking"),
                             {Say("金", "Gold"), Say("銀", "Silver"), Say("銅", "Bronze")},
                             {110, 200, 290}};
    TrophyRankingGUI* trophyBoard =
        MakeBoard<TrophyRankingGUI>("TrophyRankingGUI", root, trophy, "CloseTrophyRanking");
    index->mTrophyRanking = trophyBoard;
    if (lobby) trophyBoard->m_TournamentGUI = lobby->mLobby;
    const BoardLabels lmb{Say("ラージマウスバス モンスター", "Largemouth bass monsters"),
                          {Say("匹数", "Fish"), Say("最大重量", "Heaviest")},
                          {110, 270}};
    const BoardLabels smb{Say("スモールマウスバス モンスター", "Smallmouth bass monsters"),
                          {Say("匹数", "Fish"), Say("最大重量", "Heaviest")},
                          {110, 270}};
    auto* lmbBoard =
        MakeBoard<LMBMonsterRankingGUI>("LMBMonsterRankingGUI", root, lmb, "CloseLMBMoncterRanking");
    auto* smbBoard =
        MakeBoard<SMBMonsterRankingGUI>("SMBMonsterRankingGUI", root, smb, "CloseSMBMoncterRanking");
    index->mLMBMonsterRanking = lmbBoard;
    index->mSMBMonsterRanking = smbBoard;
    SelectFishKindGUI* picker = BuildBigFishBoards(root);
    index->mSelectFishKindGUI = picker;
    ExpRankingGUI* exp = BuildExpBoards(root);
    index->mExpRanking = exp;

    ProfileGUI* card = BuildProfileScreen(root);
    // The tabbed containers are represented by their inner lists, because the rows that can be
    // tapped are there. A new board must be added here as well, or its rows will not open the
    // card.
    std::vector<LeaderBoardGUI*> cardBoards{boards.fishNum.Get(),
                                            boards.totalWeight.Get(),
                                            boards.maxLength.Get(),
                                            missionBoard,
                                            trophyBoard,
                                            lmbBoard,
                                            smbBoard,
                                            picker->m_BigFishRankingGUI->m_BigFishWeeklyRankingGUI.Get(),
                                            picker->m_BigFishRankingGUI->m_BigFishAllRankingGUI.Get(),
                                            exp->m_ExpWeeklyRankingGUI.Get(),
                                            exp->m_ExpAllRankingGUI.Get()};
    for (LeaderBoardGUI* board : cardBoards) InstallProfileScreen(board, card);

    // The free-fishing conditions open the fish-kind picker, which comes back to them.
    if (eng::GameObject* conditions = manager->m_ConditionSelectGUI.Get()) {
        // The button is made without a target because its handler is a component on the button
        // itself, which does not exist until this call returns. The target is set once the opener
        // has been added.
        eng::GameObject* button =
            Button("FishRankingButton", conditions->transform(), 390, 226, "button_ranking_jp", {148, 88, 1},
                   nullptr, "OpenSelectFishKindGUIToFreeFhising");
        auto* opener = button->AddComponent<FishKindPickerButton>();
        opener->mPicker = picker;
        opener->mConditions = conditions;
        if (auto* press = button->GetComponent<eng::SpriteButton>())
            press->SetTarget(eng::SpriteButton::Event::Pressed, button, "OpenSelectFishKindGUIToFreeFhising");
    }

    // The lobby opens the board of its tournament and gets it back.
    if (lobby) {
        eng::Ref<eng::GameObject> lobbyPanel = lobby->mLobby;
        // Copied only after the three boards have been made; an earlier copy would hold empty
        // entries. The hook keeps this copy and so does not depend on the local reference after
        // the function ends.
        const TournamentRankingBoards shared = boards;
        lobby->openRankingBoard = [shared, lobbyPanel](int condition, int day) {
            shared.Open(condition, day, lobbyPanel.Get());
        };
        if (eng::GameObject* panel = lobbyPanel.Get())
            Button("RankingButton", panel->transform(), 250, -120, "button_ranking_jp", {148, 88, 1},
                   lobby->gameObject(), "openRanking");
    }

    // The mission screen opens the mission board and gets it back.
    eng::Ref<MissionRankingGUI> missionRef = missionBoard;
    // The hooks below outlive this function, so they keep Refs and look them up again on each call
    // instead of holding raw pointers.
    eng::Ref<GameGUIManager> managerRef = manager;
    manager->openMissionRanking = [missionRef, managerRef] {
        MissionRankingGUI* board = missionRef.Get();
        GameGUIManager* m = managerRef.Get();
        if (!board) return;
        // Set before the board opens, so that it knows where to return. If the manager is gone
        // there is no panel to return to, and the board still opens.
        board->mReturnTo = m ? m->m_MissionStageSelectGUI.Get() : nullptr;
        board->OpenMissionRanking(LeaderBoardGUI::OpenType::PauseState);
    };
    // The return value tells the board whether the mission screen took over. It is false when the
    // manager is gone or its flag is not set. The flag is cleared on use, so a second close
    // without a new opening from the mission screen gives false.
    missionBoard->returnToMissionScreen = [managerRef] {
        GameGUIManager* m = managerRef.Get();
        if (!m || !m->MissionToSelectMissionRanking()) return false;
        m->MissionToSelectMissionRanking(false);
        if (m->m_MissionStageSelectGUI) m->m_MissionStageSelectGUI->SetActive(true);
        return true;
    };
    // This button goes to the manager's own method, not straight to the openMissionRanking hook
    // set above.
    if (eng::GameObject* missions = manager->m_MissionStageSelectGUI.Get())
        Button("RankingButton", missions->transform(), 390, 226, "button_ranking_jp", {148, 88, 1},
               manager->gameObject(), "OpenMissionRankingToMissionSelect");
}

}  // namespace tarn
