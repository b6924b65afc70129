// The screen manager's stand-up / sit-down toggle and the cast-point marker's late show.
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/fish/FishManager.h"
#include "game/hud/CommonGUI.h"
#include "game/hud/InGameGUIManager.h"
#include "game/hud/VirtualPad.h"
#include "game/outing/BoatManager.h"
#include "game/outing/StageCameraManager.h"
#include "game/shop/EquipWindow.h"
#include "game/sound/SoundManager.h"

namespace tarn {

// Toggles the angler between sitting at the wheel and standing to cast, choosing the direction
// from the active camera and not from a flag of its own. The two branches hand over the same set
// of things: pose, rod, camera, the boat's casting state, panel, pad layout and target mode.
// Standing up also starts changeCastingCamera, which shows the cast-point marker after a short
// wait, while sitting down hides that marker at once.
void InGameGUIManager::castingCoroutine() {
    using CameraType = StageCameraManager::CameraType;
    using Status = GameManager::GameStatusNum;
    SoundManager* sound = SoundManager::Find();
    if (sound) sound->StopSE("seBoatmove");
    StageCameraManager* cameras = StageCameraManager::Find();
    Player* player = PlayerManager::IsCreateAlive() ? PlayerManager::Instance()->Player() : nullptr;
    BoatManager* boat = BoatManager::Find();
    VirtualPad* pad = VirtualPad::Find();
    CommonGUI* common = CommonGUI::Find();
    const Status status = GameManager::Instance()->GameStatus();
    // Seated exactly while the boat camera is on.
    const bool seated = cameras && cameras->IsCameraActive(CameraType::BoatCamera);
    if (seated) {
        if (sound && status != Status::Preview) sound->PlaySE("seButton");
        if (player) {
            player->startAnimation("Wait");
            player->setLocalPosition("Wait");
            player->setActiveFishingRod(true);
            player->StartCastPoint(true);
            // Both directions put this back to -1, so a number picked before the toggle is not
            // carried into the new stance.
            player->TargetFishNum = -1;
        }
        cameras->ChangeCamera(CameraType::CastingCamera);
        if (boat) {
            boat->setCasting(true);
            boat->resetParam();
        }
        ChangeCastingGUI();
        if (pad) pad->setVirtualPadGUI("g_casting_area");
        if (player) player->CastPointSetUp();
        // The lure choice is offered once a scene, at the first stand-up; never in the tutorial.
        if (status == Status::Tutorial) TutorialStandUp();
        // The flag goes up before the window is looked up, so the offer counts as made even when
        // m_EquipWindow is empty or has no EquipWindow component.
        if (status != Status::Tutorial && status != Status::Preview && !mIsOpenLureEquipWindow) {
            mIsOpenLureEquipWindow = true;
            if (EquipWindow* equip = m_EquipWindow ? m_EquipWindow->GetComponent<EquipWindow>() : nullptr) {
                equip->RandomSelectEquipWindow();
                equip->startButtonAnimation();
            }
        }
        StartCoroutine("changeCastingCamera");
        if (common) common->startTargetMode();
    } else {
        if (sound) sound->PlaySE("seCancel");
        if (player) {
            player->startAnimation("boat_sitting");
            player->setLocalPosition("boat_sitting");
            player->setActiveFishingRod(false);
            player->CancelCast();
            if (common) common->endTargetMode();
            player->TargetFishNum = -1;
        }
        if (boat) boat->setCasting(false);
        if (cameras) cameras->ChangeCamera(CameraType::BoatCamera);
        ChangeBoatMoveGUI();
        if (m_CastingPoint) m_CastingPoint->SetActive(false);
        if (pad) pad->setVirtualPadGUI("g_steering");
        if (FishManager::IsCreateAlive()) FishManager::Instance()->SonarIconUpdate();
    }
    if (FishManager::IsCreateAlive()) FishManager::Instance()->NoticeProbabilityFlag(false);
}

void InGameGUIManager::hideRitriaveGameObject() {
    // Empty references are skipped. Nothing here remembers what was visible, so code that shows
    // these objects again must decide by itself which ones to bring back.
    for (const auto& ref : m_HideRetriaveGUI)
        if (eng::GameObject* go = ref.Get()) go->SetActive(false);
    ItemIcons(ItemIconPlace::Hidden);
}

eng::Coroutine InGameGUIManager::changeCastingCamera() {
    co_await eng::WaitForSeconds{0.05f};
    // Tested after the wait and not before it, because the marker may have gone by the time the
    // coroutine resumes.
    if (m_CastingPoint) m_CastingPoint->SetActive(true);
}

}  // namespace tarn
