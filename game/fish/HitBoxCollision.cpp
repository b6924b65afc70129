/*
 * Tracks the hooked fish on each update and drives the fight display from it. Update works out
 * which side the fish is on and whether it lies in the allowed screen area, then sets the rod
 * buttons and the reeling frame from that, the reel's glow and the fish's rampage state.
 */
#include "game/fish/HitBoxCollision.h"

#include "engine/core/Format.h"
#include "game/core/types/ItemState.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/Fish.h"
#include "game/fish/FishManager.h"
#include "game/fish/ReelRotation.h"
#include "game/fish/SceneLookup.h"

namespace tarn {

// Both edges count as inside. The professional rod only swaps the range tables.
bool HitBoxCollision::InArea(float x, float y, bool professionalRod) {
    const auto& w = professionalRod ? Tarn3Define::ProWidthRange[2] : Tarn3Define::WidthRange[2];
    const auto& h = professionalRod ? Tarn3Define::ProHeightRange[2] : Tarn3Define::HeightRange[2];
    return x >= w[0] && x <= w[1] && y >= h[0] && y <= h[1];
}

void HitBoxCollision::Update() {
    FishManager* fm = FishManager::Instance();
    eng::GameObject* hooked = fm->FightFish();
    if (hooked) {
        eng::Transform* root = hooked->transform()->Find("Model/Root");
        const eng::Vector3 at = root ? root->position() : hooked->transform()->position();
        // The sign of the vertical part gives the side: facing along +z with the fish at +x, y is
        // 1 * 1 = 1, so it is on the right.
        const eng::Vector3 v = eng::Vector3::Cross(transform()->forward(), at - transform()->position());
        mIsFishRightView = v.y > 0.0f;
    }
    eng::Vector3 view;
    if (hooked && m_UnderFightCamera)
        view = m_UnderFightCamera->WorldToViewportPoint(hooked->transform()->position());
    const ItemState* items = ItemState::Scene();
    // Without item state the normal ranges apply.
    const bool pro = items && items->IsActive(ItemType::ProfessionalRod);
    const bool inside = InArea(view.x, view.y, pro);
    // Outside a fight mIsCameraHitBox keeps its last value.
    if (fm->IsFighting()) {
        if (inside) {
            const RodButtonInfo* panel = fm->getRodButtonInfo();
            // A button being pressed keeps its sprite; a missing panel counts as not pressed.
            if (m_RodActionButtonRight && !(panel && panel->IsRightButtonPreesed))
                m_RodActionButtonRight->SetSprite("button_rod_right_00");
            if (m_RodActionButtonLeft && !(panel && panel->IsLeftButtonPressed))
                m_RodActionButtonLeft->SetSprite("button_rod_left_00");
            if (m_RodActionButtonRightEmission) m_RodActionButtonRightEmission->SetActive(false);
            if (m_RodActionButtonLeftEmission) m_RodActionButtonLeftEmission->SetActive(false);
        }
        mIsCameraHitBox = inside;
    }
    const ReelRotation* reel = mReelRotation.Get();
    const bool glow = reel && reel->Emission() && reel->Emission()->activeSelf();
    const Fish* chosen = fm->FightFishGameObject();
    for (size_t i = 0; i < mFightFrame.size(); ++i) {
        eng::Sprite* sprite = mFightFrame[i].Get();
        if (!sprite) continue;
        // Sprite numbers have two digits, so frame 7 without glow uses g_reeling_area_red_07.
        sprite->SetSprite(eng::Format(glow ? "g_reeling_area_{0}" : "g_reeling_area_red_{0}",
                                      (i < 10 ? "0" : "") + std::to_string(i)));
        if (chosen) sprite->set_color(chosen->IsRampage() ? eng::Color::red() : eng::Color::white());
    }
}

}  // namespace tarn
