// The mission side of the fishing scene: the mission object with the course's map, the solo
// mission's panel, the standings board of versus missions and tournaments, and the versus result
// list, laid out on the HUD's 2D camera (the origin at the screen's centre) and wired to their
// callers.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteCollection.h"
#include "engine/sprite/SpriteText.h"
#include "game/core/GameManager.h"
#include "game/core/Utility.h"
#include "game/hud/BoatMoveGUI.h"
#include "game/hud/CastingGUI.h"
#include "game/hud/CommonGUI.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/LandingGUI.h"
#include "game/hud/NpcGetFishIconGUI.h"
#include "game/language/AutoTextSetter.h"
#include "game/modes/BattleMissionLogGUI.h"
#include "game/modes/MissionClearAnime.h"
#include "game/modes/MissionFailedGUIMove.h"
#include "game/modes/MissionManager.h"
#include "game/modes/MissionMoveGUI.h"
#include "game/modes/SoloMissionGUI.h"
#include "game/modes/missions/Mission.h"
#include "game/outing/CastPointCamera.h"
#include "game/outing/Map.h"
#include "game/outing/OutingAssetPaths.h"
#include "game/outing/StageCameraManager.h"
#include "game/rivals/NPCManager.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/GameScene_MissionEnd.h"
#include "game/scenes/GameScene_MissionKit.h"

namespace tarn {

namespace {
// The board's first row at the screen's top left, at the height of the rivals' catch icons' first
// place; the rows are narrow enough to end left of the icons (at x -400 of the screen).
constexpr float kBoardX = -462.0f;
constexpr float kBoardY = 182.0f;
// A row's plate is the list line drawn at this share of its width.
constexpr float kBoardPlateWidth = 0.58f;
// The solo panel at the top, under the pause and log buttons and the clock and clear of the sonar
// at the top left (its widest goal, a total weight, does not fit between them); the fight, which
// puts its gauges there, hides it.
constexpr float kSoloX = -20.0f;
constexpr float kSoloY = 175.0f;
// The versus list in front of the HUD, like the catch list.
constexpr float kVersusLogZ = -3.0f;

void BuildMissionObject() {
    auto* mission = eng::GameObject::Create("Mission")->AddComponent<Mission>();
    if (Map* map = eng::FindObjectOfType<Map>()) {
        mission->_MapName = map->gameObject()->name();
        mission->RegisterMap(map);
    }
}

void BuildSoloPanel(const MissionKit& kit, eng::Transform* root) {
    auto* solo = eng::GameObject::Create("SoloMissionGUI", root)->AddComponent<SoloMissionGUI>();
    eng::Transform* t = solo->transform();
    t->set_localPosition({kSoloX * kit.s.x, kSoloY * kit.s.y, -0.5f});
    // Each goal's panel: "now / goal" (x of each, and of the kind's name under them), the kind's
    // icon to the left.
    struct SoloParts {
        eng::GameObject* panel;
        eng::SpriteText *now, *goal;
        AutoTextSetter* kind;
        eng::Sprite* icon;
    };
    auto panel = [&](const char* name, float nowX, float goalX, float size, float iconX) {
        eng::GameObject* go = kit.Node(name, t, 0, 0, false);
        eng::Transform* p = go->transform();
        SoloParts parts{go, kit.Text("Now", p, nowX, 0, size, "0"), nullptr, nullptr, nullptr};
        kit.Text("Slash", p, (nowX + goalX) * 0.5f, 0, size, "/");
        parts.goal = kit.Text("Necessary", p, goalX, 0, size);
        parts.kind =
            kit.Text("Kind", p, (nowX + goalX) * 0.5f, -32, 20)->gameObject()->AddComponent<AutoTextSetter>();
        parts.icon = kit.Picture("Icon", p, iconX, 0, "fish_icon_none", false);
        return parts;
    };
    const SoloParts count = panel("FishNum", 0, 70, 30, -60);
    solo->mFishNum = count.panel;
    solo->mFishNumNow = count.now;
    solo->mFishNumNecessary = count.goal;
    solo->mFishNumKind = count.kind;
    solo->mFishNumIcon = count.icon;
    const SoloParts kinds = panel("FishKindNum", 0, 70, 30, -60);
    solo->mFishKindNum = kinds.panel;
    solo->mFishKindNumNow = kinds.now;
    solo->mFishKindNumNecessary = kinds.goal;
    solo->mFishKindNumKind = kinds.kind;
    solo->mFishKindIcon = kinds.icon;
    const SoloParts total = panel("TotalWeight", 0, 140, 26, -70);
    solo->mTotalWeight = total.panel;
    solo->mTotalWeightNow = total.now;
    solo->mTotalWeightNecessary = total.goal;
    solo->mTotalWeightUnit = kit.Text("Unit", total.panel->transform(), 210, 0, 22);
    solo->mTotalWeightFishKind = total.kind;
    solo->mTotalWeightFishIcon = total.icon;
    // The count over a weight: the weight and its unit first, then "now / goal".
    const SoloParts over = panel("OverWeight", 110, 175, 30, -70);
    solo->mOverWeight = over.panel;
    solo->mOverWeightNecessary = kit.Text("Weight", over.panel->transform(), 0, 0, 24);
    solo->mOverWeightUnit = kit.Text("Unit", over.panel->transform(), 60, 0, 20);
    solo->mOverWeightFishNumNow = over.now;
    solo->mOverWeightFishNumNecessary = over.goal;
    solo->mOverWeightFishKind = over.kind;
    solo->mOverWeightFishIcon = over.icon;

    eng::GameObject* casts = kit.Node("CastingNum", t, 0, -70, false);
    solo->mCastingNum = casts;
    kit.Text("Label", casts->transform(), -20, 0, 20, "CAST");
    solo->mCastingNumResidue = kit.Text("Residue", casts->transform(), 50, 0, 28);
}

void BuildStandingsBoard(const MissionKit& kit, eng::Transform* root) {
    auto* board = eng::GameObject::Create("MissionMoveGUI", root)->AddComponent<MissionMoveGUI>();
    board->transform()->set_localPosition({kBoardX * kit.s.x, kBoardY * kit.s.y, -0.5f});
    auto hideText = [&](eng::SpriteText* text) {
        board->m_HideText.push_back(text);
        return text;
    };
    auto hidePicture = [&](eng::Sprite* picture) {
        if (picture) board->m_HideTexture.push_back(picture);
        return picture;
    };
    for (int id = 0; id < 3; ++id) {
        const size_t i = size_t(id);
        // Every row starts at the first place; the board moves each down to its own at its start.
        eng::GameObject* row =
            eng::GameObject::Create("MissionMove" + std::to_string(id), board->transform());
        row->SetActive(false);
        board->m_MissionMove[i] = row;
        if (eng::Sprite* plate = hidePicture(
                kit.Picture("Back", row->transform(), 58, 0, id == 0 ? "list_line_pl" : "list_line")))
            plate->transform()->set_localScale({kBoardPlateWidth * kit.s.x, 0.9f * kit.s.y, 1.0f});
        board->m_MissionDisplayRank[i] = hidePicture(kit.Picture("Rank", row->transform(), 0, 0, "num_b_1"));
        board->mClothesTexture[i] =
            hidePicture(kit.Picture("Clothes", row->transform(), 34, 0, "icon_character_body000"));
        // The face in front of the clothes.
        if (eng::Sprite* face =
                hidePicture(kit.Picture("Face", row->transform(), 34, 5, "icon_character000"))) {
            face->transform()->set_localPosition(face->transform()->localPosition() +
                                                 eng::Vector3{0, 0, -0.05f});
            board->mFaceTexture[i] = face;
        }
        for (eng::Sprite* small : {board->m_MissionDisplayRank[i].Get(), board->mClothesTexture[i].Get(),
                                   board->mFaceTexture[i].Get()})
            if (small) small->transform()->set_localScale({0.62f * kit.s.x, 0.62f * kit.s.y, 1.0f});
        eng::GameObject* canvas = kit.Node("Canvas", row->transform(), 0, 0);
        eng::SpriteText* name = hideText(kit.Text("missionRankerName", canvas->transform(), 92, 11, 14));
        board->mNameText[i] = name;
        board->mNameTextSetter[i] = name->gameObject()->AddComponent<AutoTextSetter>();
        eng::GameObject* count = kit.Node("FishNum", canvas->transform(), 0, 0, false);
        board->mFishNumPanel[i] = count;
        hideText(kit.Text("missionRankerFish", count->transform(), 90, -12, 18, "x"));
        board->m_MissionDisplayFishNum[i] =
            hideText(kit.Text("missionRankerFishNum", count->transform(), 130, -12, 22));
        eng::GameObject* weight = kit.Node("Weight", canvas->transform(), 0, 0, false);
        board->mWeightPanel[i] = weight;
        board->m_MissionDisplayWeight[i] =
            hideText(kit.Text("missionRankerWeight", weight->transform(), 86, -10, 16));
        board->m_MissionDisplayWeightUnit[i] =
            hideText(kit.Text("missionRankerWeightUnit", weight->transform(), 122, -10, 12));
        eng::GameObject* length = kit.Node("Length", canvas->transform(), 0, 0, false);
        board->mLengthPanel[i] = length;
        board->m_MissionDisplayLength[i] =
            hideText(kit.Text("missionRankerLength", length->transform(), 86, -10, 16));
        board->m_MissionDisplayLengthUnit[i] =
            hideText(kit.Text("missionRankerLengthUnit", length->transform(), 122, -10, 12));
        // The rows slide in the board's frame, so they start at its origin.
        row->transform()->set_localPosition({0.0f, 0.0f, -0.1f});
    }
}

void BuildVersusLog(const MissionKit& kit, InGameGUIManager* hud) {
    eng::GameObject* root = eng::GameObject::Create("BattleMissionLogGUI", hud->transform());
    root->transform()->set_localPosition({0.0f, 0.0f, kVersusLogZ});
    root->SetActive(false);
    auto* log = root->AddComponent<BattleMissionLogGUI>();
    eng::Transform* t = root->transform();
    kit.Picture("Back", t, 0, 0, "g_fishlog_back");
    auto* description = kit.Text("Description", t, 0, 210, 20)->gameObject()->AddComponent<AutoTextSetter>();
    log->m_DescriptionText = description;
    log->m_CategoryText0 =
        kit.Text("Category0", t, 60, 150, 20)->gameObject()->AddComponent<AutoTextSetter>();
    log->m_CategoryText1 =
        kit.Text("Category1", t, 240, 150, 20)->gameObject()->AddComponent<AutoTextSetter>();
    for (int r = 0; r < BattleMissionLogGUI::MaxCharaNum; ++r) {
        const size_t i = size_t(r);
        eng::GameObject* row =
            kit.Node("RankFrame" + std::to_string(r), t, 0, 90.0f - 80.0f * float(r), false);
        log->m_RankFrame[i] = row;
        eng::Transform* rt = row->transform();
        log->m_RankingFrame[i] = kit.Picture("Frame", rt, 0, 0, r == 0 ? "list_line_pl" : "list_line");
        if (eng::Sprite* plate = log->m_RankingFrame[i].Get())
            plate->transform()->set_localScale({3.2f * kit.s.x, 1.2f * kit.s.y, 1.0f});
        log->m_Result[i] = kit.Text("Result", rt, -360, 0, 26, "WIN")->gameObject();
        log->m_ClothesTexture[i] = kit.Picture("Clothes", rt, -290, 0, "icon_character_body000");
        // The face in front of the clothes.
        if (eng::Sprite* face = kit.Picture("Face", rt, -290, 6, "icon_character000")) {
            face->transform()->set_localPosition(face->transform()->localPosition() +
                                                 eng::Vector3{0, 0, -0.05f});
            log->m_FaceTexture[i] = face;
        }
        log->m_NameText[i] = kit.Text("Name", rt, -150, 0, 24);
        log->m_Index0_TypeA[i] = kit.Text("Index0A", rt, 40, 0, 26);
        log->m_UnitIndex0_TypeA[i] = kit.Text("Unit0A", rt, 120, 0, 18);
        log->m_Index0_TypeB[i] = kit.Text("Index0B", rt, 40, 0, 26);
        log->m_UnitIndex0_TypeB[i] = kit.Text("Unit0B", rt, 120, 0, 18);
        log->m_Index0_TypeC[i] = kit.Text("Index0C", rt, 40, 0, 26);
        log->m_UnitIndex0_TypeC[i] = kit.Text("Unit0C", rt, 120, 0, 18);
        log->m_Index1[i] = kit.Text("Index1", rt, 220, 0, 26);
        log->m_UnitIndex1[i] = kit.Text("Unit1", rt, 300, 0, 18);
    }
    log->m_OkButton = kit.Button("OkButton", t, 0, -190, "button_ok", root, "LoadMainMenu");
    log->m_QuitButton = kit.Button("QuitButton", t, 160, -190, "button_quit", root, "LoadMainMenu");
    log->m_BackButton = kit.Button("BackButton", t, -160, -190, "button_back", root, "CloseBattleMissionLog");
    log->mShareButton = kit.Button("ShareButton", t, 112, -190, "button_share", root, "TouchShareButton");
    eng::GameObject* share = kit.Node("ShareMissionClear", t, 0, 240, false);
    log->mShareMissionClear = share;
    for (int star = 0; star < 3; ++star)
        if (eng::Sprite* s = kit.Picture("Star" + std::to_string(star), share->transform(),
                                         -60.0f + 60.0f * float(star), 0, "e_star_off"))
            log->mShareMissionClearStar.push_back(s);

    // The control panels and their companion views, as the catch list has them.
    if (BoatMoveGUI* boat = eng::FindObjectOfType<BoatMoveGUI>()) log->m_BoatMoveGUI = boat->GUI;
    if (CastingGUI* casting = eng::FindObjectOfType<CastingGUI>()) log->m_CastingGUI = casting->GUI;
    if (StageCameraManager::IsCreateAlive())
        if (CastPointCamera* view = StageCameraManager::Instance()->getCastPointCamera())
            log->m_CastingCamera = view->gameObject();
    using Hide = BattleMissionLogGUI::HideGUI;
    log->m_HideGUI[size_t(Hide::EquipWindow)] = hud->m_EquipWindow;
    if (MissionMoveGUI* board = MissionMoveGUI::Find())
        log->m_HideGUI[size_t(Hide::MissionGUI)] = board->gameObject();
    if (NpcGetFishIconGUI* icons = NpcGetFishIconGUI::Find())
        log->m_HideGUI[size_t(Hide::NpcGetFishIconGUI)] = icons->gameObject();
    if (CommonGUI::IsCreateAlive()) {
        CommonGUI* common = CommonGUI::Instance();
        common->m_BattleMissionLogGUI = log;
        log->m_HideGUI[size_t(Hide::Button)] = hud->m_PauseButton;
        log->m_HideGUI[size_t(Hide::VirtualPad)] = common->m_Button[int(CommonGUI::ButtonType::VirtualPad)];
        log->m_HideGUI[size_t(Hide::TimeParent)] = common->m_TimeParent;
        log->m_HideGUI[size_t(Hide::CameraFrame)] = common->m_CameraFrame;
        if (!common->m_AnotherWindowCamera.empty())
            log->m_AnotherWindowCamera = common->m_AnotherWindowCamera[0];
    }
    // At the mission's end the list covers the result and the fight's controls.
    for (const auto& panel : hud->guiArray)
        if (GUIBase* p = panel.Get(); p && !p->gameObject()->GetComponent<BoatMoveGUI>() &&
                                      !p->gameObject()->GetComponent<CastingGUI>())
            log->m_HideResultGUI.push_back(p->GUI);
    log->m_HideResultGUI.push_back(hud->mFightGUI);

    // The clear and failed screens end a versus mission on this list instead of the catch list.
    if (LandingGUI* landing = eng::FindObjectOfType<LandingGUI>())
        if (eng::GameObject* clear = landing->mMissionClearGUI.Get())
            if (auto* screen = clear->GetComponent<MissionClearAnime>()) screen->m_BattleMissionLogGUI = log;
    if (NPCManager* rivals = NPCManager::Find())
        if (eng::GameObject* failed = rivals->mMissionFailed.Get())
            if (auto* screen = failed->GetComponent<MissionFailedGUIMove>())
                screen->m_BattleMissionLogGUI = log;
}
}  // namespace

void GameScene::BuildMissions() {
    BuildMissionObject();
    GameManager* gm = GameManager::Instance();
    const auto status = gm->GameStatus();
    InGameGUIManager* hud = InGameGUIManager::Find();
    if (!hud) return;
    const MissionKit kit;
    const bool mission = status == GameManager::GameStatusNum::Mission;
    const bool versus =
        mission && gm->GetMissionInformation().missionType == GameManagerTypes::MissionType::VS_Mission;
    if (mission) BuildMissionStartBanner(hud);
    if (mission && !versus) BuildSoloPanel(kit, hud->transform());
    if (versus || status == GameManager::GameStatusNum::Tournament)
        BuildStandingsBoard(kit, hud->transform());
    if (versus) BuildVersusLog(kit, hud);
}

}  // namespace tarn
