// The "Target" label that marks the fish chosen with the target camera while the lure is
// retrieved, looked up with the underwater fight camera every frame.
#include "engine/core/GameObject.h"
#include "game/angler/Player.h"
#include "game/angler/PlayerManager.h"
#include "game/core/types/ItemState.h"
#include "game/fish/Fish.h"
#include "game/fish/FishManager.h"
#include "game/fish/SceneLookup.h"
#include "game/outing/StageCameraManager.h"
#include "game/outing/UnderwaterFightCamera.h"
#include "game/screen/NpcNameLabel.h"

namespace tarn {

namespace {
// Keeps one label above the fish the player has targeted. Each call refreshes the camera handle,
// creates the label the first time that camera is active, then either hides it or moves it onto
// the fish. Label and camera handles live in the manager's members, so later calls reuse the label
// instead of building another.
constexpr float kTargetLabelScale = 0.1f;
constexpr float kTargetLabelRise = 0.15f;  // metres above the fish
}  // namespace

void FishManager::TargetFishLabelUpdate() {
    StageCameraManager* cameras = StageCameraManager::Find();
    mUnderFightCamera =
        cameras ? cameras->GetCameraBase(StageCameraManager::CameraType::UnderwaterFightCamera) : nullptr;
    eng::Behaviour* under = mUnderFightCamera.Get();
    const bool underActive = under && under->gameObject()->activeSelf();
    // Without a canvas nothing is created, and the next call with the camera active tries again.
    if (underActive && !mTargetFishLabel.Get()) {
        if (eng::GameObject* canvas = mTargetFishCanvas.Get()) {
            if (eng::GameObject* label = NpcNameLabel::Create(canvas->transform(), "Target", false)) {
                label->transform()->set_localScale({kTargetLabelScale, kTargetLabelScale, kTargetLabelScale});
                mTargetFishLabel = label;
            }
        }
    }
    eng::GameObject* label = mTargetFishLabel.Get();
    if (!label) return;

    const ItemState* items = ItemState::Scene();
    const Player* player = ScenePlayer();
    UnderwaterFightCamera* retry = cameras ? cameras->RewardsUnderwaterFightCamera() : nullptr;
    // underActive is tested again because the label may date from an earlier call, when the camera
    // was still active.
    const bool show = items && items->IsActive(ItemType::TargetCamera) && player &&
                      player->CurrentPhase == Player::Phase::WaitRitriave && underActive && !mIsFighting &&
                      !(retry && retry->GetPhase() == UnderwaterFightCamera::Phase::HookOffMove);
    if (!show) {
        label->SetActive(false);
        return;
    }
    const int i = player->TargetFishNum;
    // With three fish listed, targets 0 to 2 pass, while -1 or 3 leaves the label untouched.
    if (i < 0 || i >= int(mFishList.size())) return;  // keeps its place and visibility
    Fish* fish = mFishList[size_t(i)].Get();
    if (!fish) return;
    // Moved before it is activated, so a hidden label does not reappear at its old place.
    label->transform()->set_position(fish->transform()->position() + eng::Vector3(0, kTargetLabelRise, 0));
    label->SetActive(true);
}

}  // namespace tarn
