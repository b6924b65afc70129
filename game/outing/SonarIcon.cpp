/*
 * Moves, dresses and clips one sonar icon per frame. LateUpdate looks up the fish by the index the
 * panel stored, has Place turn the world positions into a screen point, and then picks the picture
 * and tests it against the round face. The picture comes before the clipping because ChoosePicture
 * rescales the sprite, and ClipToFace measures the rescaled rectangle.
 */
#include "game/outing/SonarIcon.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/sprite/BaseSprite.h"
#include "game/core/Utility.h"
#include "game/core/types/ItemState.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/FishManager.h"
#include "game/fish/SceneLookup.h"
#include "game/outing/Boat.h"
#include "game/outing/BoatManager.h"
#include "game/outing/SonarManager.h"

namespace tarn {

eng::Vector2 SonarIcon::Place(eng::Vector3 boat, eng::Vector3 boatForward, eng::Vector3 fish,
                              eng::Vector2 boatIcon, float rate, eng::Vector2 scale) {
    // Heights are dropped, so a fish deep below the boat is drawn at its horizontal distance only.
    boat.y = fish.y = boatForward.y = 0.0f;
    const float a = eng::Vector3::Angle(boat - fish, boatForward);
    const float s = eng::Vector3::Cross(boatForward, fish - boat).y;
    // The angle is unsigned, so the cross product's sign picks the side. With the boat at the
    // origin, forward (0,0,1) and a fish at (0,0,-10), the angle is 0 and theta -180 degrees; the
    // cosine is -1 and the icon lands 10 * rate * scale.y straight above the boat icon.
    const float theta = ((s > 0.0f ? a : -a) - 180.0f) * eng::Mathf::Deg2Rad;
    const float d = eng::Vector3::Distance(boat, fish);
    return {boatIcon.x + d * std::sin(theta) * rate * scale.x,
            boatIcon.y - d * std::cos(theta) * rate * scale.y};
}

bool SonarIcon::OnFace(eng::Vector2 icon, float edge, eng::Vector2 face, float radius) {
    // Half the edge is added to reach the square's farthest corner. With radius 50, edge 24 and a
    // centre offset of (30, 20), the corner lies at (42, 32): 2788 exceeds 2500, so the icon is
    // off the face although its centre is on it.
    const float dx = std::abs(icon.x - face.x) + edge * 0.5f, dy = std::abs(icon.y - face.y) + edge * 0.5f;
    return dx * dx + dy * dy <= radius * radius;
}

void SonarIcon::Start() {
    if (!mIconImage) mIconImage = GetComponent<eng::BaseSprite>();
}

void SonarIcon::LateUpdate() {
    if (mTargetFishIndex < 0) return;
    FishManager* fm = FishManager::Find();
    eng::GameObject* fish = fm ? fm->getFishGameObject(mTargetFishIndex) : nullptr;
    BoatManager* boats = BoatManager::Find();
    Boat* boat = boats ? boats->getBoat() : nullptr;
    if (!fish || !boat) return;
    const eng::Vector3 iconAt = m_BoatIcon ? m_BoatIcon->transform()->position() : eng::Vector3();
    const eng::Vector2 p =
        Place(boat->transform()->position(), boat->transform()->forward(), fish->transform()->position(),
              {iconAt.x, iconAt.y}, SonarManager::RangeRate(), Utility::GetResolutionScale());
    const eng::Vector3 was = transform()->position();
    // Only x and y follow the fish; the icon keeps its own depth.
    transform()->set_position({p.x, p.y, was.z});
    ChoosePicture();
    ClipToFace();
}

// The face reaches as far as the display's range: a fish beyond it is not drawn past the rim.
void SonarIcon::ClipToFace() {
    eng::BaseSprite* image = mIconImage.Get();
    const eng::BaseSprite* face = m_SonarFace.Get();
    if (!image || !face) return;
    const eng::Rect rim = face->WorldRect();
    const eng::Rect r = image->WorldRect();
    // The longer side serves as the square's edge and half the face's width as the radius, so the
    // face is taken to be a circle.
    image->set_rendererEnabled(
        OnFace({r.x + r.width * 0.5f, r.y + r.height * 0.5f}, std::max(r.width, r.height),
               {rim.x + rim.width * 0.5f, rim.y + rim.height * 0.5f}, rim.width * 0.5f));
}

void SonarIcon::ChoosePicture() {
    const ItemState* items = ItemState::Scene();
    const bool discern = items && items->IsActive(ItemType::HighPerformanceSonar);
    // Both conditions are needed: a fish of size class 3 stays at 24 even with the item active.
    mWidePicture = discern && (mSizeType == MonsterSize || mSizeType == BigSize);
    mIconSize = mWidePicture ? WideRect : NormalRect;
    if (mWidePicture) transform()->SetAsLastSibling();
    eng::BaseSprite* image = mIconImage.Get();
    if (!image) return;
    SonarManager* sonar = SonarManager::Find();
    const std::string picture =
        sonar ? sonar->getSonarIconSprite(mWidePicture ? SonarManager::SonarIconType::Wide
                                                       : SonarManager::SonarIconType::Normal)
              : std::string();
    // The sprite is swapped only when the name differs, and keeps its picture when there is no
    // sonar manager. The swap comes before the measuring below, which needs the new picture's
    // bounds.
    if (!picture.empty() && image->CurrentSpriteName() != picture) image->SetSprite(picture);
    // Sized by the sprite's own scale, so the picture's pixel size does not matter.
    if (image->CurrentSprite()) {
        const eng::SpriteBounds b = image->GetUntrimmedBounds();
        const eng::Vector3 s = image->scale();
        // The new scale is relative to the present one: bounds of 48 at scale 1 with 24 wanted
        // give 0.5. Empty bounds are skipped, as they would divide by zero.
        if (b.size.x > 0.0f && b.size.y > 0.0f)
            image->set_scale({s.x * mIconSize / b.size.x, s.y * mIconSize / b.size.y, s.z});
    }
}

}  // namespace tarn
