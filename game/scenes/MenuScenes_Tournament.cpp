/*
 * Builds the lobby panel from sprites, labels and buttons, and hands the parts that change later
 * to TournamentGUI's fields, while fixed captions are left unreferenced. The work is split in two
 * steps: BuildTournamentLobby makes the panel and registers it with the manager, then
 * WireTournamentLobby links it to screens that are built separately. Buttons reach the lobby
 * through method names given as strings, and calls to other systems go through lambdas stored on
 * the lobby or the setup screen.
 */
#include "game/scenes/MenuScenes_Tournament.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/language/AutoTextSetter.h"
#include "game/menus/DirectionGUI.h"
#include "game/menus/GameGUIManager.h"
#include "game/menus/MenuParts.h"
#include "game/menus/SettingGUI.h"
#include "game/modes/tournaments/TournamentGUI.h"
#include "game/modes/tournaments/TournamentLobby.h"
#include "game/modes/tournaments/TournamentPastIndexGUI.h"
#include "game/online/NCMBEventManager.h"

namespace tarn {

namespace {

using MenuParts::Button;
using MenuParts::Label;
using MenuParts::Part;
using MenuParts::Say;
using MenuParts::SpritePart;
constexpr const char* kLobbyMenu = MenuParts::Collection;

// The left anchor makes x the text's left edge, so captions and values of different lengths line
// up in a column in both languages.
eng::SpriteText* LeftLabel(const char* name, eng::Transform* parent, float x, float y, float size,
                           const std::string& text = {}) {
    eng::SpriteText* label = Label(name, parent, x, y, size, text);
    label->set_anchor(eng::TextAnchor::MiddleLeft);
    return label;
}
// Returns the AutoTextSetter rather than the label it sits on, so the lobby's field holds the
// setter. The label starts with no text.
AutoTextSetter* LobbyTextFile(const char* name, eng::Transform* parent, float x, float y, float size) {
    return LeftLabel(name, parent, x, y, size)->gameObject()->AddComponent<AutoTextSetter>();
}

// The fishing day, season, weather, water temperature and keeper size under the course.
void BuildConditions(TournamentGUI* lobby, eng::Transform* t) {
    lobby->m_StageIcon =
        SpritePart("StageIcon", t, -360, 50, -0.1f, kLobbyMenu, "tournaments_stage_thunder_s");
    lobby->m_StageIcon->transform()->set_localScale({0.8f, 0.8f, 1});
    lobby->m_StageName = LobbyTextFile("StageName", t, -250, 50, 22);
    // Captions start at -450 and values at -290, which leaves 160 units for the longest caption in
    // either language.
    constexpr float kLabelX = -450, kValueX = -290;
    LeftLabel("TimeLabel", t, kLabelX, -30, 20, Say("釣り時間", "Fishing time"));
    lobby->m_TournamentGameStartTime = LeftLabel("StartTime", t, kValueX, -30, 20);
    // The start time has 66 units before the dash at -224, and the end time follows at -206. A
    // larger font needs both offsets widened.
    LeftLabel("TimeDash", t, kValueX + 66, -30, 20, "-");
    lobby->m_TournamentGameEndTime = LeftLabel("EndTime", t, kValueX + 84, -30, 20);
    LeftLabel("SeasonLabel", t, kLabelX, -65, 20, Say("季節", "Season"));
    lobby->m_SeasonText = LobbyTextFile("Season", t, kValueX, -65, 20);
    LeftLabel("WeatherLabel", t, kLabelX, -100, 20, Say("天気", "Weather"));
    lobby->m_WeatherText = LobbyTextFile("Weather", t, kValueX, -100, 20);
    LeftLabel("WaterLabel", t, kLabelX, -135, 20, Say("水温", "Water"));
    lobby->m_WaterTemperatureText = LobbyTextFile("WaterTemperature", t, kValueX, -135, 20);
    LeftLabel("KeeperLabel", t, kLabelX, -170, 20, Say("キーパー", "Keeper size"));
    lobby->m_KeeperSize = LeftLabel("KeeperSize", t, kValueX, -170, 20);
    lobby->m_KeeperSizeUnit = LobbyTextFile("KeeperSizeUnit", t, kValueX + 60, -170, 20);
}

// The three best entrants and the player's own row.
void BuildStandings(TournamentGUI* lobby, eng::Transform* t) {
    LeftLabel("TopLabel", t, 30, 88, 20, Say("上位3名", "Top three"));
    for (int i = 0; i < TournamentGUI::TopSlotNum; ++i) {
        // Rows run downwards 46 apart: y is 52, 6 and -40 for places 1 to 3. The own row below
        // sits at -108.
        const float y = 52.0f - 46.0f * float(i);
        SpritePart("RankRow", t, 240, y, -0.05f, kLobbyMenu, "lobby_rank_row")
            ->transform()
            ->set_localScale({1, 0.84f, 1});
        // Sprite numbers start at 1 while the slots start at 0, so slot 0 shows "num_b_1".
        lobby->mTopRankerNum[size_t(i)] =
            SpritePart("Place", t, 56, y, -0.1f, kLobbyMenu, "num_b_" + std::to_string(i + 1));
        lobby->m_TopRankerClothes[size_t(i)] =
            SpritePart("Clothes", t, 100, y, -0.1f, kLobbyMenu, "icon_character_body000");
        lobby->m_TopRankerFace[size_t(i)] =
            SpritePart("Face", t, 144, y, -0.1f, kLobbyMenu, "icon_character000");
        lobby->m_TopRankerName[size_t(i)] = LeftLabel("Name", t, 178, y, 22, TournamentLobby::Dash);
    }
    SpritePart("OwnRow", t, 240, -108, -0.05f, kLobbyMenu, "lobby_own_row");
    // The record kind and the total weight share one position, so text in both at once would
    // overlap.
    lobby->m_PlayerRecordKind = LobbyTextFile("RecordKind", t, 44, -86, 20);
    lobby->m_PlayerRecordTotalWeight = LobbyTextFile("RecordTotalWeight", t, 44, -86, 20);
    // The number ends at 340 and its unit starts at 350, so the gap stays 10 however many digits
    // the number has. The rank below uses the same pair of positions.
    lobby->m_PlayerRecord = Label("Record", t, 340, -86, 24, TournamentLobby::Dash);
    lobby->m_PlayerRecord->set_anchor(eng::TextAnchor::MiddleRight);
    lobby->m_PlayerRecordUnit = LobbyTextFile("RecordUnit", t, 350, -86, 20);
    LeftLabel("RankLabel", t, 44, -130, 20, Say("あなたの順位", "Your place"));
    lobby->m_PlayerRank = Label("Rank", t, 340, -130, 24, TournamentLobby::Dash);
    lobby->m_PlayerRank->set_anchor(eng::TextAnchor::MiddleRight);
    lobby->m_PlayerRankUnit = LeftLabel("RankUnit", t, 350, -130, 20);
}

}  // namespace

// `manager` must not be null, since the finished lobby is stored in it. The component sits on the
// outer object and the visuals on the inner panel, so hiding the panel leaves the component's
// object active.
TournamentGUI* BuildTournamentLobby(eng::Transform* root, GameGUIManager* manager,
                                    eng::GameObject* mainMenu) {
    eng::GameObject* lobbyGo = Part("TournamentGUI", root, 0, 0, 0);
    auto* lobby = lobbyGo->AddComponent<TournamentGUI>();
    eng::GameObject* panel = Part("Lobby", lobbyGo->transform(), 0, 0, -1.0f);
    eng::Transform* t = panel->transform();
    SpritePart("Frame", t, 0, -45, 0, kLobbyMenu, "menu_panel");
    // The method name is matched as text, so renaming a handler in TournamentGUI means changing
    // the string here too.
    lobby->mBackButton =
        Button("BackButton", t, -410, 226, "button_back_jp", {120, 88, 1}, lobbyGo, "closeTournamentGUI");
    lobby->m_TournamentIcon =
        SpritePart("TournamentIcon", t, -110, 226, -0.1f, kLobbyMenu, "tournaments_img00_jp");
    // The time left: its label moves between the open and the finished kind.
    eng::GameObject* timeLeft = Part("TimeLeft", t, 150, 226, -0.1f);
    // Positions here are relative to the TimeLeft part at x 150: the time's right edge at 320
    // falls at 470 on the panel.
    lobby->m_TournamentEndText = Label("EndText", timeLeft->transform(), TournamentGUI::EndTextOpenX, 0, 20)
                                     ->gameObject()
                                     ->AddComponent<AutoTextSetter>();
    // Right-aligned to the frame's edge, so the longer English "29Hour59Minute" fits.
    lobby->m_TournamentEndTime = Label("EndTime", timeLeft->transform(), 320, 0, 22);
    lobby->m_TournamentEndTime->set_anchor(eng::TextAnchor::MiddleRight);
    lobby->m_Description00 = LobbyTextFile("Description00", t, -450, 148, 22);
    lobby->m_Description01 = LobbyTextFile("Description01", t, -450, 118, 18);
    BuildConditions(lobby, t);
    BuildStandings(lobby, t);
    Button("RewardButton", t, -30, -215, "button_reward_jp", {200, 88, 1}, lobbyGo,
           "openRewardConfirmationGUI");
    lobby->mGoFishingButton =
        Button("GoFishingButton", t, 350, -215, "button_go_jp", {240, 88, 1}, lobbyGo, "OpenSettingGUI");
    // Hidden last, so the parts are added while the panel is still active.
    panel->SetActive(false);

    lobby->mLobby = panel;
    lobby->mMainMenu = mainMenu;
    // The manager is looked up when the lambda runs, so nothing captured here can go stale.
    lobby->startDirection = [] {
        GameGUIManager::Instance()->startDirection(DirectionGUI::DirectionType::Tournament);
    };
    lobby->requestTopRankers = [](int day) { NCMBEventManager::Instance()->GetTournamentTopRankerData(day); };
    manager->m_TournamentGUI = lobby;
    return lobby;
}

// Call it after BuildTournamentLobby, once the panel has its RankingButton. A null lobby makes the
// call do nothing, while a null `setting` skips just the links between the two screens.
void WireTournamentLobby(TournamentGUI* lobby, GameGUIManager* manager, SettingGUI* setting,
                         eng::GameObject* itemPurchaseGUI) {
    if (!lobby) return;
    if (setting) {
        lobby->m_SettingGUI = setting->gameObject();
        setting->m_TournamentGUI = lobby->gameObject();
        // The setup screen keeps this lambda, so it holds a Ref and tests it on each press; if the
        // lobby no longer resolves, the press does nothing.
        eng::Ref<TournamentGUI> ref = lobby;
        setting->tournamentGoFishing = [ref] {
            if (TournamentGUI* l = ref.Get()) l->GoFishingPress();
        };
    }
    lobby->m_ItemPurchaseGUI = itemPurchaseGUI;
    // BuildTournamentLobby makes no RankingButton; it is looked up by name and, if absent, nothing
    // moves. At x 150 it stands between the reward button at -30 and Go at 350, and it keeps its
    // own z so its depth order is unchanged.
    if (eng::GameObject* panel = lobby->mLobby.Get())
        if (eng::Transform* board = panel->transform()->Find("RankingButton"))
            board->set_localPosition({150, -215, board->localPosition().z});
    eng::Ref<GameGUIManager> managerRef = manager;
    // The past index is read from the manager at call time, so it may be built after this wiring.
    // Either one being absent makes the return a no-op.
    lobby->returnToPastIndex = [managerRef] {
        if (GameGUIManager* m = managerRef.Get())
            if (TournamentPastIndexGUI* index = m->mTournamentPastIndexGUI.Get()) index->ClosePastRanking();
    };
}

}  // namespace tarn
