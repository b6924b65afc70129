/*
 * Runs the setup screen between choosing a mode and going fishing. Enabling it hides the NPCs,
 * shows the title of the current mode and puts camera, boat and angler in the course's setup pose;
 * closing it undoes the pose and shows the screen that belongs to the mode. GameStatus thus
 * decides the title, what Go starts and where closing leads. mSettingCategoryCurrentIndex says
 * which list is open, is shared by the icons and the scroll memory, and is copied to the game
 * manager's SettingViewNum whenever it changes.
 */
#include "game/menus/SettingGUI.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteText.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/SaveData_PlayerData.h"
#include "game/core/types/Tarn3Define.h"
#include "game/online/NCMBEventManager.h"
#include "game/outing/BoatManager.h"
#include "game/outing/StageParent.h"
#include "game/rivals/NPCManager.h"
#include "game/sound/SoundManager.h"

namespace tarn {

namespace {
using SettingStatus = GameManager::GameStatusNum;
using SettingViewKind = GameManager::SettingView;

// An empty reference is skipped, so callers can pass scene references without checking them first.
void ShowIf(const eng::Ref<eng::GameObject>& go, bool on) {
    if (eng::GameObject* g = go.Get()) g->SetActive(on);
}

void PaintEquippedBoat() {
    if (BoatManager* boats = BoatManager::Find())
        boats->setBoatTextureChange(int(GameManager::Instance()->PlayerData().getEquipBoat()));
}
}  // namespace

// Each of the three objects may be null. An opener that is the setup screen itself stays on, since
// switching it off would hide the screen just shown.
void SettingGUI::Open(eng::GameObject* opener, eng::GameObject* settingGUI,
                      eng::GameObject* itemPurchaseGUI) {
    SoundManager::Instance()->PlaySE("seButton");
    if (settingGUI) settingGUI->SetActive(true);
    if (itemPurchaseGUI) itemPurchaseGUI->SetActive(true);
    if (opener && opener != settingGUI) opener->SetActive(false);
}

// The hours must match exactly, while the minutes may be anything up to and including 30. When the
// day's remainder in the period equals EventHoldingPeriodCul the product is 0, so 0 h 30 min
// raises the flag and 0 h 31 min does not.
bool SettingGUI::NiftyTimeFlag(int eventCourseDay, int remainHour, int remainMinute) {
    const int lastDayHours = Tarn3Define::OneDay * ((eventCourseDay % Tarn3Define::EventHoldingPeriod) -
                                                    Tarn3Define::EventHoldingPeriodCul);
    return remainHour == lastDayHours && remainMinute <= 30;
}

// missionNum counts from 0, so course 1 with mission 0 gives "CL Lv1". A course outside 0 to 5
// gets an empty code instead of reading past the table.
std::string SettingGUI::MissionAction(CourseType course, int missionNum) {
    static constexpr const char* kSettingCourseCodes[6] = {"TL", "CL", "NW", "LA", "SW", "RR"};
    const int c = int(course);
    const std::string code = c >= 0 && c < 6 ? kSettingCourseCodes[c] : "";
    return code + " Lv" + std::to_string(missionNum + 1);
}

SettingMenuTransTbl::SettingMenuTrans SettingGUI::Row() const {
    const int course = int(GameManager::Instance()->PlayerData().CourseType());
    if (SettingMenuTransTbl* table = m_SettingMenuTransTbl.Get())
        return table->getSettingMenuTransTbl(course);
    // Without a table the callers get a default row and pose the scene from that.
    return {};
}

void SettingGUI::OnEnable() {
    GameManager* gm = GameManager::Instance();
    // Drops the scroll positions remembered from an earlier visit by setting each category to -1.
    for (int c = 0; c < CategoryNum; ++c) gm->SetSettingScrollBarPosY(SettingViewKind(c), -1.0f);
    ShowIf(m_Boat, true);
    if (NPCManager::IsAlive()) NPCManager::Instance()->setNpcVisibleObject(false);
    if (PlayerManager* players = PlayerManager::Find()) {
        // The angler in the boat wears the equipped face and clothes.
        players->ChangeDressTexture(false);
        players->PlayMotion("DemoWaiting");
    }
    SettingGUIUpdate();
    CategoryIconUpdate();
    // All three titles go off first, so one left from another mode cannot stay beside the new one.
    HideTitleSprite();
    switch (gm->GameStatus()) {
        case SettingStatus::Mission:
            ShowIf(m_MissionTitleSprite, true);
            break;
        case SettingStatus::FreeFishing:
            ShowIf(m_FreeTitleSprite, true);
            break;
        case SettingStatus::Tournament:
            ShowIf(m_TournamentTitleSprite, true);
            break;
        default:
            break;
    }
    OpenSettingCameraTrans();
    PaintEquippedBoat();
}

void SettingGUI::OnDisable() {
    // The main camera comes back even when the boat list, which switches it off, was the last one
    // open.
    ShowIf(m_MainCamera, true);
    ShowIf(m_BoatCamera, false);
    ShowIf(m_Boat, false);
    if (NPCManager::IsAlive()) NPCManager::Instance()->setNpcVisibleObject(true);
}

void SettingGUI::Update() {
    SettingGUIUpdate();
    CategoryIconUpdate();
}

// Update calls this each frame, so money spent or gained elsewhere shows without anyone having to
// notify this screen.
void SettingGUI::SettingGUIUpdate() {
    if (eng::SpriteText* text = m_CoinNumText.Get())
        text->set_text(std::to_string(GameManager::Instance()->PlayerData().Money()));
}

// The sprite name is the category's prefix plus its state: with index 2 open, the icons are
// button_shop_item_off, button_shop_boat_off and button_shop_lure_on.
void SettingGUI::CategoryIconUpdate() {
    for (int i = 0; i < CategoryNum; ++i)
        if (eng::Sprite* icon = m_CategoryIcon[size_t(i)].Get())
            icon->SetSprite(IconName[size_t(i)] + (i == mSettingCategoryCurrentIndex ? "on" : "off"));
}

void SettingGUI::HideTitleSprite() {
    ShowIf(m_MissionTitleSprite, false);
    ShowIf(m_FreeTitleSprite, false);
    ShowIf(m_TournamentTitleSprite, false);
}

void SettingGUI::OpenSettingCameraTrans() {
    const SettingMenuTransTbl::SettingMenuTrans row = Row();
    ShowIf(m_MainCamera, true);
    ShowIf(m_BoatCamera, false);
    SettingMenuTransTbl::PlaceMenuScene(row, m_MainCamera.Get(), m_Boat.Get(), m_Player.Get());
    if (PlayerManager* players = PlayerManager::Find())
        if (Player* angler = players->Player()) angler->startAnimation("DemoWaiting");
    for (const auto& camera : {m_Main3DCamera, m_Boat3DCamera})
        if (eng::Camera* c = camera.Get()) c->set_fieldOfView(Tarn3Define::MainCameraPerspective2);
}

// Counterpart of OpenSettingCameraTrans: camera, boat, angler and field of view go back from the
// setup pose. The camera takes the pose stored for the course; if the course is out of range or
// has no pose, it stays where it is.
void SettingGUI::CloseSettingCameraTrans() {
    const CourseType course = GameManager::Instance()->PlayerData().CourseType();
    const int c = int(course);
    if (eng::GameObject* camera = m_MainCamera.Get())
        if (c >= 0 && c < int(m_StageCameraTrans.size()))
            if (eng::Transform* pose = m_StageCameraTrans[size_t(c)].Get()) {
                camera->transform()->set_position(pose->position());
                camera->transform()->set_eulerAngles(pose->eulerAngles());
            }
    if (eng::GameObject* boat = m_Boat.Get()) {
        boat->transform()->set_position({0, 0, 0});
        boat->transform()->set_eulerAngles({0, 0, 0});
    }
    if (eng::GameObject* player = m_Player.Get()) {
        // Local values, so the angler's seat is set relative to its parent and holds wherever that
        // parent stands.
        player->transform()->set_localPosition(PlayerLocalPosition);
        player->transform()->set_localEulerAngles(PlayerLocalEulerAngles);
    }
    if (PlayerManager* players = PlayerManager::Find())
        if (Player* angler = players->Player()) angler->startAnimation("boat_sitting");
    for (const auto& camera : {m_Main3DCamera, m_Boat3DCamera})
        if (eng::Camera* cam = camera.Get()) cam->set_fieldOfView(Tarn3Define::MainCameraPerspective1);
    // Comes last, so that the pose set above cannot overwrite what the stage does to the camera
    // for this course.
    if (StageParent* stage = StageParent::Find()) stage->StageChangeCamera(course);
}

void SettingGUI::OpenShopCategory(int openIndex) {
    if (openIndex < 0 || openIndex >= CategoryNum) {
        eng::Log::Error("SettingGUI: no category " + std::to_string(openIndex));
        return;
    }
    GameManager* gm = GameManager::Instance();
    // Stores the scroll position of the list being left, so it has to run before the index
    // changes; afterwards the old height would be filed under the new category.
    if (eng::Transform* scroll = m_ScrollBar[size_t(mSettingCategoryCurrentIndex)].Get())
        gm->SetSettingScrollBarPosY(SettingViewKind(mSettingCategoryCurrentIndex), scroll->localPosition().y);
    mSettingCategoryCurrentIndex = openIndex;
    gm->SettingViewNum = SettingViewKind(openIndex);
    for (const auto& category : m_SettingCategory) ShowIf(category, false);
    ShowIf(m_SettingCategory[size_t(openIndex)], true);
    // The boat list is seen through its own camera, the other two through the main one, so exactly
    // one of the pair is switched on.
    const bool boat = openIndex == BoatIndex;
    ShowIf(m_MainCamera, !boat);
    ShowIf(m_BoatCamera, boat);
    if (boat)
        if (eng::GameObject* camera = m_BoatCamera.Get()) {
            const SettingMenuTransTbl::SettingMenuTrans row = Row();
            camera->transform()->set_position(row.CameraBoatPos);
            camera->transform()->set_eulerAngles(row.CameraBoatAngle);
        }
    // Puts the equipped boat's texture back on each change of list, in place of any other the
    // model was showing.
    PaintEquippedBoat();
    SoundManager::Instance()->PlaySE("seButton");
}

void SettingGUI::PressFishingGo() {
    GameManager* gm = GameManager::Instance();
    NCMBEventManager* net = NCMBEventManager::Find();
    // Worked out before the mode is looked at, so it applies to each kind of outing. Without an
    // event manager the flag keeps its earlier value.
    if (net)
        gm->IsGetNiftyTimeFlag(NiftyTimeFlag(NCMBEventManager::EventCourseDay(), net->RemainTimeHour(),
                                             net->RemainTimeMinute()));
    bool failed = false;
    switch (gm->GameStatus()) {
        case SettingStatus::Mission: {
            const CourseType course = gm->getCourseType();
            gm->ClearMissionNum = -1;
            // The play mark is set before Save, so that the save made ahead of the scene change
            // can include it.
            gm->setOncePlay(course, gm->MissionNum());
            gm->Save();
            gm->setPreCourseType(course);
            gm->InitRanking();
            eng::Host::Analytics().LogEvent("MISSION", MissionAction(course, gm->MissionNum()), "Label", 0);
            gm->LoadDemoScene();
            break;
        }
        case SettingStatus::FreeFishing:
            gm->LoadDemoScene();
            break;
        case SettingStatus::Tournament:
            gm->setTournamentJoinFlag(gm->GetTournamentNum, 1);
            if (net && net->IsPreparedNetwork()) {
                // Calling an empty std::function would throw, so a scene that installed no start
                // gets a log entry instead.
                if (tournamentGoFishing)
                    tournamentGoFishing();
                else
                    eng::Log::Error("SettingGUI: no tournament start is installed");
            } else {
                // With no network ready the outing does not start: ErrorCheck runs if there is a
                // manager, and failed keeps the collider below enabled.
                if (net) net->ErrorCheck();
                failed = true;
            }
            break;
        default:
            break;
    }
    SoundManager::Instance()->PlaySE("seButton");
    if (!failed)
        if (eng::Collider* collider = m_LoadeSceneHideBoxCollider.Get()) collider->set_enabled(false);
}

void SettingGUI::CloseSettingGUI() {
    gameObject()->SetActive(false);
    for (const auto& panel : m_CategoryGUI) ShowIf(panel, false);
    switch (GameManager::Instance()->GameStatus()) {
        case SettingStatus::Mission:
            ShowIf(m_3DRotationGUI, true);
            ShowIf(m_MissionGUI, true);
            break;
        case SettingStatus::FreeFishing:
            ShowIf(m_ConditionSelectGUI, true);
            break;
        case SettingStatus::Tournament:
            ShowIf(m_TournamentGUI, true);
            break;
        default:
            break;
    }
    // Set directly, not through OpenShopCategory, which would also store a scroll position, switch
    // cameras and play the button sound over the cancel sound.
    mSettingCategoryCurrentIndex = LureIndex;
    GameManager::Instance()->SettingViewNum = SettingViewKind(LureIndex);
    CloseSettingCameraTrans();
    SoundManager::Instance()->PlaySE("seCancel");
}

}  // namespace tarn
