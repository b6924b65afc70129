// The registry's debug tools of a development build: each fish's appeal drawn over it while the
// lure is retrieved, and the count of the placement's fish.
#include <cstdio>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GUI.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/angler/Player.h"
#include "game/angler/PlayerManager.h"
#include "game/debug/DebugManager.h"
#include "game/fish/Fish.h"
#include "game/fish/FishGameState.h"
#include "game/fish/FishManager.h"
#include "game/fish/SceneLookup.h"
#include "game/outing/StageCameraManager.h"

namespace tarn {

namespace {
// World units: the label sits this far above the fish's own position.
constexpr float kAppealTextRise = 0.15f;
constexpr float kAppealTextScale = 0.3f;
// Together with kAppealTextScale this sets the label's size: 120 by 30 canvas units become 1.2 by
// 0.3 here, then 0.36 by 0.09 world units after the holder's 0.3 scale.
constexpr float kAppealCanvasUnitsPerMetre = 100.0f;

bool AppealDisplayOn() {
    // The flag works without the master switch, as the debug menu sets it alone.
    if (!DebugManager::IsAlive()) return false;
    const DebugParams* p = DebugManager::Instance()->DebugParams();
    return p && p->isDebuglureFishPointrDisp();
}

// Two decimals, so an appeal of 0.004 reads "0.00" although the caller skips only an exact zero.
// snprintf cuts an overlong number to the buffer instead of overrunning it.
std::string AppealLabel(float appeal) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", double(appeal));
    return buf;
}

// Builds a holder with one child named "Text" and returns the holder. AppealDisplayUpdate moves
// and scales the holder and finds the child by that name, so the name must stay the same in both
// places.
eng::GameObject* MakeAppealText(eng::Transform* parent) {
    eng::GameObject* holder = eng::GameObject::Create("ApeealFishPoint", parent);
    eng::GameObject* textObject = eng::GameObject::Create("Text", holder->transform());
    auto* canvas = textObject->AddComponent<eng::ui::Canvas>();
    canvas->set_renderMode(eng::ui::Canvas::RenderMode::WorldSpace);
    eng::ui::RectTransform::Of(textObject)->set_sizeDelta({120.0f, 30.0f});
    textObject->transform()->set_localScale(eng::Vector3(1, 1, 1) / kAppealCanvasUnitsPerMetre);
    auto* text = textObject->AddComponent<eng::ui::Text>();
    text->set_fontSize(24);
    text->set_alignment(eng::TextAnchor::MiddleCenter);
    return holder;
}
}  // namespace

// Returns the holder, not the child that carries the text component. Null tells
// AppealDisplayUpdate to build one for this fish.
eng::GameObject* FishManager::AppealText(const Fish* fish) const {
    for (const AppealTextEntry& e : mAppealTexts)
        if (e.fish.Get() == fish) return e.text.Get();
    return nullptr;
}

// Drops the texts of vanished fish first, then creates or refreshes one for each fish with appeal.
// Texts are kept up to date even while hidden, so they are correct once shown.
void FishManager::AppealDisplayUpdate() {
    if (!AppealDisplayOn()) return;
    if (!mAppealTextParent) {
        mAppealTextParent = eng::GameObject::Create("ApeealFishPointParent");
        eng::GameObject::Create("Canvas", mAppealTextParent->transform());
    }
    eng::Transform* canvas = mAppealTextParent->transform()->Find("Canvas");
    if (!canvas) return;

    const Player* player = ScenePlayer();
    StageCameraManager* cameras = StageCameraManager::Find();
    const CameraBase* under =
        cameras ? cameras->GetCameraBase(StageCameraManager::CameraType::UnderwaterFightCamera) : nullptr;
    // Shown only while the player is in the retrieve phase with the underwater camera's object
    // active and no fight running.
    const bool visible = player && player->CurrentPhase == Player::Phase::WaitRitriave && under &&
                         under->gameObject()->activeSelf() && !mIsFighting;

    // Texts of fish that are gone go with them.
    for (auto it = mAppealTexts.begin(); it != mAppealTexts.end();) {
        if (it->fish.Get()) {
            ++it;
            continue;
        }
        // The object is destroyed before its entry is erased, because the entry is what leads to
        // it.
        if (eng::GameObject* text = it->text.Get()) eng::Destroy(text);
        it = mAppealTexts.erase(it);
    }
    for (const auto& ref : mFishList) {
        Fish* fish = ref.Get();
        // A fish gets no text until it is first seen with a non-zero appeal.
        if (!fish || fish->AppealPoint() == 0.0f) continue;
        eng::GameObject* holder = AppealText(fish);
        if (!holder) {
            holder = MakeAppealText(canvas);
            mAppealTexts.push_back({fish, holder});
        }
        // The holder is not a child of the fish, so it has to be moved on every update; in return
        // it does not turn with the fish.
        holder->transform()->set_position(fish->transform()->position() +
                                          eng::Vector3(0, kAppealTextRise, 0));
        holder->transform()->set_localScale({kAppealTextScale, kAppealTextScale, kAppealTextScale});
        if (eng::Transform* node = holder->transform()->Find("Text"))
            if (auto* text = node->gameObject()->GetComponent<eng::ui::Text>())
                text->set_text(AppealLabel(fish->AppealPoint()));
        holder->SetActive(visible);
    }
}

void FishManager::OnGUI() {
    eng::GameObject* summary = m_Summary.Get();
    if (!summary || !FishGameState::DebugMode()) return;
    // The label is laid out for a 960 by 640 screen. At 1920 by 1280 both factors are 2, putting
    // it at y 360 with a size of 1000 by 200. The float casts keep the division from truncating.
    const float sx = float(eng::Screen::width()) / 960.0f, sy = float(eng::Screen::height()) / 640.0f;
    // Counts the children of the placement's root, not the registry, so the number can differ from
    // FishCount().
    eng::ui::GUI::Label({0.0f, 180.0f * sy, 500.0f * sx, 100.0f * sy},
                        eng::Format("魚配置総数:{0}", summary->transform()->childCount()));
}

}  // namespace tarn
