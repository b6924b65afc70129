#include "game/scenes/MenuScenes_Rankings.h"

#include <array>
#include <string>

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
#include "game/rankings/LeaderBoardIndexGUI.h"
#include "game/rankings/LeaderBoardRow.h"
#include "game/rankings/MissionRankingGUI.h"
#include "game/rankings/TournamentRankingFishNumGUI.h"
#include "game/rankings/TournamentRankingMaxLengthGUI.h"
#include "game/rankings/TournamentRankingTotalWeightGUI.h"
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

struct BoardLabels {
    std::string title;                // empty: the tournament's own name
    std::array<std::string, 2> head;  // the two value columns
    std::array<float, 2> headX;
};

// The parts every board has; the board's component is already on `go`.
void BuildBoardParts(LeaderBoardGUI* board, const BoardLabels& labels, const char* closeMethod) {
    eng::GameObject* go = board->gameObject();
    eng::Transform* t = go->transform();
    // It only keeps taps off the opener behind; a clear screen-sized sprite is not worth drawing.
    eng::Sprite* backSprite = SpritePart("BackRectangle", t, 0, 0, 0.5f, kRankMenu, "screen_filter_clear");
    backSprite->set_rendererEnabled(false);
    eng::GameObject* back = backSprite->gameObject();
    back->AddComponent<TouchBlocker>();
    board->mBackRectangle = back;

    eng::GameObject* parent = Part("Parent", t, 0, 0, 0);
    eng::Transform* p = parent->transform();
    board->mParent = parent;
    SpritePart("Frame", p, 0, -15, 0, kRankMenu, "ranking_panel");
    eng::SpriteText* title = Label("Title", p, 0, 215, 30, labels.title);
    if (labels.title.empty()) board->mTournamentName = title->gameObject()->AddComponent<AutoTextSetter>();
    Button("BackButton", p, -410, 215, "button_back_jp", {120, 88, 1}, go, closeMethod);
    Label("HeadRank", p, -359, kHeaderY, 20, Say("順位", "Rank"));
    Label("HeadName", p, -210, kHeaderY, 20, Say("名前", "Name"))->set_anchor(eng::TextAnchor::MiddleLeft);
    for (int i = 0; i < 2; ++i)
        if (!labels.head[size_t(i)].empty())
            Label(i == 0 ? "HeadValue0" : "HeadValue1", p, labels.headX[size_t(i)], kHeaderY, 20,
                  labels.head[size_t(i)])
                ->set_anchor(eng::TextAnchor::MiddleRight);

    // The rows stand at the original's places scaled to the screen; the content takes the scale back.
    // The list's top; the content rests at its local y 0 and scrolls up from there.
    eng::GameObject* list = Part("List", p, 0, kListTop, -0.1f);
    eng::GameObject* content = Part("Content", list->transform(), 0, 0, 0);
    board->mContent = content;
    eng::GameObject* rows =
        Part("ScrollViewContent", content->transform(), -LeaderBoardRules::ReferenceWidth, 0, 0);
    const eng::Vector2 s = Utility::GetResolutionScale();
    rows->transform()->set_localScale({1.0f / s.x, 1.0f / s.y, 1.0f});
    board->m_ScrollViewContent = rows;

    eng::GameObject* own =
        Button("PlayerRow", p, 0, kOwnRowY, "ranking_own_frame", {880, 64, 1}, go, "TouchRanker25");
    eng::Transform* o = own->transform();
    for (size_t i = 0; i < board->m_PlayerRankNum.size(); ++i) {
        board->m_PlayerRankNum[i] =
            SpritePart("RankNum", o, Tarn3Define::RankingNumPosX[i], 0, -0.1f, kRankMenu, "num_b_0");
    }
    board->mPlayerFace = SpritePart("Face", o, -280, 0, -0.1f, kRankMenu, LeaderBoardRow::FaceSprite(0));
    board->mPlayerClothes =
        SpritePart("Clothes", o, -234, 0, -0.1f, kRankMenu, LeaderBoardRow::ClothesSprite(0));
    board->m_PlayerName = Label("PlayerName", o, -200, 0, 24);
    board->m_PlayerName->set_anchor(eng::TextAnchor::MiddleLeft);
    for (size_t i = 0; i < 2; ++i) {
        const float x = labels.headX[i];
        board->mPlayerValue[i] = Label(i == 0 ? "PlayerValue0" : "PlayerValue1", o, x, 0, 24);
        board->mPlayerValue[i]->set_anchor(eng::TextAnchor::MiddleRight);
        board->mPlayerUnit[i] = Label(i == 0 ? "PlayerUnit0" : "PlayerUnit1", o, x + 10, 0, 20);
        board->mPlayerUnit[i]->set_anchor(eng::TextAnchor::MiddleLeft);
    }
    parent->SetActive(false);
    go->SetActive(false);
}

template <class Board>
Board* MakeBoard(const char* name, eng::Transform* root, const BoardLabels& labels, const char* closeMethod) {
    eng::GameObject* go = Part(name, root, 0, 0, -3);
    auto* board = go->AddComponent<Board>();
    BuildBoardParts(board, labels, closeMethod);
    return board;
}

eng::GameObject* BuildIndex(eng::Transform* root, GameGUIManager* manager, LeaderBoardIndexGUI** out) {
    eng::GameObject* panel = Part("LeaderBoardIndexGUI", root, 0, 0, -1.0f);
    eng::Transform* t = panel->transform();
    SpritePart("Frame", t, 0, -45, 0, kRankMenu, "menu_panel");
    Label("Title", t, 0, 226, 34, Say("ランキング", "Rankings"));
    Button("BackButton", t, -410, 226, "button_back_jp", {120, 88, 1}, manager->gameObject(),
           "TouchLeaderBoardIndexReturn");
    auto* index = panel->AddComponent<LeaderBoardIndexGUI>();
    Button("TournamentRankingButton", t, -170, 0, "button_rank_tournament_jp", {300, 120, 1}, panel,
           "OpenTournamentRanking");
    Button("MissionRankingButton", t, 170, 0, "button_rank_mission_jp", {300, 120, 1}, panel,
           "OpenMissionRanking");
    panel->SetActive(false);
    *out = index;
    return panel;
}

}  // namespace

void BuildRankingScreens(eng::Transform* root, GameGUIManager* manager, TournamentGUI* lobby) {
    LeaderBoardIndexGUI* index = nullptr;
    manager->m_LeaderBoardIndexGUI = BuildIndex(root, manager, &index);

    const bool jp = LanguageManager::Instance().IsJapanese();
    const BoardLabels fishNum{"", {Say("匹数", "Fish"), Say("最大重量", "Heaviest")}, {110, 270}};
    const BoardLabels totalWeight{"", {"", Say("総重量", "Total weight")}, {110, 270}};
    const BoardLabels maxLength{"", {Say("最大長寸", "Longest"), Say("重量", "Weight")}, {110, 270}};
    const BoardLabels mission{jp ? "ミッションランキング" : "Mission ranking",
                              {Say("ポイント", "Points"), Say("クリア数", "Clears")},
                              {150, 300}};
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

    ProfileGUI* card = BuildProfileScreen(root);
    for (LeaderBoardGUI* board :
         {static_cast<LeaderBoardGUI*>(boards.fishNum.Get()),
          static_cast<LeaderBoardGUI*>(boards.totalWeight.Get()),
          static_cast<LeaderBoardGUI*>(boards.maxLength.Get()), static_cast<LeaderBoardGUI*>(missionBoard)})
        InstallProfileScreen(board, card);

    // The lobby opens the board of its tournament and gets it back.
    if (lobby) {
        eng::Ref<eng::GameObject> lobbyPanel = lobby->mLobby;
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
    eng::Ref<GameGUIManager> managerRef = manager;
    manager->openMissionRanking = [missionRef, managerRef] {
        MissionRankingGUI* board = missionRef.Get();
        GameGUIManager* m = managerRef.Get();
        if (!board) return;
        board->mReturnTo = m ? m->m_MissionStageSelectGUI.Get() : nullptr;
        board->OpenMissionRanking(LeaderBoardGUI::OpenType::PauseState);
    };
    missionBoard->returnToMissionScreen = [managerRef] {
        GameGUIManager* m = managerRef.Get();
        if (!m || !m->MissionToSelectMissionRanking()) return false;
        m->MissionToSelectMissionRanking(false);
        if (m->m_MissionStageSelectGUI) m->m_MissionStageSelectGUI->SetActive(true);
        return true;
    };
    if (eng::GameObject* missions = manager->m_MissionStageSelectGUI.Get())
        Button("RankingButton", missions->transform(), 390, 226, "button_ranking_jp", {148, 88, 1},
               manager->gameObject(), "OpenMissionRankingToMissionSelect");
}

}  // namespace tarn
