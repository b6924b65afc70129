/*
 * Places, sizes and colours the wire-frame range box and watches the targeted fish. Enabling the
 * box or calling setPhaseWait starts a short wait, after which LateUpdate seats the box in one
 * frame and shows its edges from the next. changeBox sets the height and size for a new lure and
 * opens a window of a few frames in which TargetCheck tests whether the target is still inside.
 * Size and colour are refreshed every frame, whatever the phase.
 */
#include "game/angler/FishRangeBox.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/angler/LureInfoTbl.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/core/types/ItemState.h"
#include "game/core/types/Tarn3Define.h"
#include "game/fish/FishManager.h"
#include "game/fish/OutingSignals.h"
#include "game/fish/SceneLookup.h"
#include "game/outing/StageCameraManager.h"

namespace tarn {

namespace {
Player* Angler() {
    PlayerManager* pm = PlayerManager::Find();
    return pm ? pm->Player() : nullptr;
}
}  // namespace

// The course is ignored, and a type outside the table reads entry 0, which is -0.5.
float FishRangeBox::FishHeight(int /*course*/, int lureType) {
    return lureType >= 0 && lureType < LureTypeNum ? FishHeightByLure[size_t(lureType)] : FishHeightByLure[0];
}

const std::array<std::array<eng::Vector3, 2>, FishRangeBox::EdgeNum>& FishRangeBox::Edges() {
    static const std::array<std::array<eng::Vector3, 2>, EdgeNum> edges = {{
        {{{-1, 1, 1}, {1, 1, 1}}},
        {{{-1, 1, -1}, {1, 1, -1}}},
        {{{1, 1, 1}, {1, 1, -1}}},
        {{{-1, 1, 1}, {-1, 1, -1}}},
        {{{-1, -1, 1}, {1, -1, 1}}},
        {{{-1, -1, -1}, {1, -1, -1}}},
        {{{1, -1, 1}, {1, -1, -1}}},
        {{{-1, -1, 1}, {-1, -1, -1}}},
        {{{1, 1, 1}, {1, -1, 1}}},
        {{{-1, 1, 1}, {-1, -1, 1}}},
        {{{1, 1, -1}, {1, -1, -1}}},
        {{{-1, 1, -1}, {-1, -1, -1}}},
    }};
    return edges;
}

int FishRangeBox::Course() {
    const int c = int(GameManager::Instance()->getCourseType());
    return c >= 0 && c < CourseNum ? c : 0;
}

int FishRangeBox::LureType() {
    Player* player = Angler();
    const int type = player ? player->CurrentEquipBassLure : 0;
    return type >= 0 && type < LureTypeNum ? type : 0;
}

eng::Vector3 FishRangeBox::RangeBoxSize() const {
    const LureInfoTbl* table = m_LureInfoTbl ? m_LureInfoTbl.Get() : LureInfoTbl::Instance();
    return table->getLureRangeBox(Course(), LureType(), -1);
}

void FishRangeBox::Awake() {
    FishManager::Instance()->fishRangeBox = this;
    const auto& edges = Edges();
    for (int i = 0; i < EdgeNum; ++i) {
        eng::LineRenderer* line = mLinePoint[size_t(i)].Get();
        if (!line) continue;
        // The points are corners at +-1 in local space, so the object's scale alone sizes the box.
        // In world space the lines would stay around the origin.
        line->set_useWorldSpace(false);
        line->set_positionCount(2);
        line->SetPosition(0, edges[size_t(i)][0]);
        line->SetPosition(1, edges[size_t(i)][1]);
    }
}

void FishRangeBox::OnEnable() {
    mPhase = Phase::Wait;
    mWaitTimer = WaitTime;
}

void FishRangeBox::OnDisable() {
    ShowEdges(false);
}

void FishRangeBox::ShowEdges(bool shown) {
    for (const auto& ref : mLinePoint)
        if (eng::LineRenderer* line = ref.Get()) line->set_enabled(shown);
}

// Sets the preset height but does not seat the box on the bottom: Seat runs only in the Init
// phase, which is reached through setPhaseWait or by enabling the box.
void FishRangeBox::changeBox() {
    eng::Vector3 p = transform()->position();
    p.y = FishHeight(Course(), LureType());
    transform()->set_position(p);
    transform()->set_localScale(RangeBoxSize());
    mIsChangeLureFream = mMaxIsChangeLureFream;
}

// At 60 frames a second one frame outlasts the 0.01 wait, so the next LateUpdate ends it, the
// second seats the box and the third shows it.
void FishRangeBox::setPhaseWait() {
    ShowEdges(false);
    mPhase = Phase::Wait;
    mWaitTimer = WaitTime;
}

void FishRangeBox::Seat() {
    const eng::Vector3 size = RangeBoxSize();
    const eng::Vector3 p = transform()->position();
    // Just long enough that a hit at the ray's very end gives back the preset height, so seating
    // can only raise the box. With height -4.5 and size.y 2 the length is 6: bottom at -6 gives
    // -4.5, bottom at -5 gives -3.5. With no hit the box stays where it is.
    const float length = std::abs(FishHeight(Course(), LureType())) + size.y * 0.5f + InitHeightMargin;
    eng::RaycastHit hit;
    if (eng::Physics::Raycast({p.x, 0.0f, p.z}, -transform()->up(), hit, length, mLayerMask))
        transform()->set_position({p.x, hit.point.y + size.y * 0.5f + InitHeightMargin, p.z});
}

void FishRangeBox::LateUpdate() {
    switch (mPhase) {
        case Phase::Wait:
            mWaitTimer -= eng::Time::deltaTime();
            if (mWaitTimer <= 0.0f) {
                mPhase = Phase::Init;
                mWaitTimer = WaitTime;
            }
            break;
        case Phase::Init:
            Seat();
            mPhase = Phase::Move;
            break;
        case Phase::Move:
            ShowEdges(true);
            break;
    }
    FishManager* fm = FishManager::Instance();
    GameManager* gm = GameManager::Instance();
    // Called without an index, checkFishBox answers -1 when the box is to take the outside colour.
    const eng::Color colour = fm->checkFishBox() == -1 ? gm->FishOutWireFrameColor : gm->FishInWireFrameColor;
    StageCameraManager* cameras = StageCameraManager::Find();
    const float width = cameras && cameras->IsFullScreen ? 0.5f : 1.0f;
    for (const auto& ref : mLinePoint) {
        eng::LineRenderer* line = ref.Get();
        if (!line) continue;
        line->SetColors(colour, colour);
        line->set_widthMultiplier(width);
    }
    // The wide-appeal item can change the size at any moment.
    transform()->set_localScale(RangeBoxSize());
    TargetCheck();
}

// Needs the target item active, a player and a chosen fish; -1 means no target. The box test
// applies only in the frames after a lure change; at other times distance alone ends the
// targeting.
void FishRangeBox::TargetCheck() {
    const ItemState* items = ItemState::Scene();
    Player* player = Angler();
    if (!items || !items->IsActive(ItemType::TargetCamera) || !player || player->TargetFishIndex() == -1)
        return;
    const int i = player->TargetFishIndex();
    FishManager* fm = FishManager::Instance();
    if (mIsChangeLureFream > 0) {
        if (fm->checkFishBox(i)) {
            // Counts only frames with the fish inside, so after three of them the window closes.
            --mIsChangeLureFream;
        } else {
            // The new lure's box no longer holds the targeted fish.
            OutingSignals::Current().FishTargetLost.Raise();
            player->TargetFishIndex(-1);
            mIsChangeLureFream = 0;
            // Leaves at once, since i still names the released fish and the distance test below
            // could raise FishTargetLost a second time.
            return;
        }
    }
    eng::GameObject* fish = fm->getFishGameObject(i);
    if (!fish) return;
    if (eng::Vector3::Distance(transform()->position(), fish->transform()->position()) >=
        Tarn3Define::MaxTargetRange) {
        OutingSignals::Current().FishTargetLost.Raise();
        player->EndTargetCamera();
    }
}

}  // namespace tarn
