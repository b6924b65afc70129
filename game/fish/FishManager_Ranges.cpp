// Where the fish are: the active range around the boat, the sonar's nearest fish, the fish
// searcher's marks on the mini-map and the range-box queries of the angler.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "game/angler/PlayerManager.h"
#include "game/core/types/ItemState.h"
#include "game/core/types/Tarn3Define.h"
#include "game/device/AppInfo.h"
#include "game/fish/Fish.h"
#include "game/fish/FishGameState.h"
#include "game/fish/FishManager.h"
#include "game/fish/SceneLookup.h"
#include "game/outing/BoatManager.h"
#include "game/outing/SonarManager.h"
#include "game/outing/WideSonarManager.h"

namespace tarn {

namespace {

// Leaves out untouched and returns false when there is no boat, so callers must test the result
// before using the position.
bool BoatPosition(eng::Vector3& out) {
    if (!BoatManager::Find()) return false;
    out = BoatManager::Instance()->getPosition();
    return true;
}

// A null panel is skipped, so a scene may carry just one of the two sonar panels.
void Show(eng::Behaviour* panel, bool shown) {
    if (panel) panel->gameObject()->SetActive(shown);
}

}  // namespace

// Switches fish objects on or off by their distance to the boat. Fish that are switched off stay
// in the registry, so their indices do not change and they are measured again on the next call.
void FishManager::fishActiveConfig() {
    eng::Vector3 p;
    if (!BoatPosition(p)) {
        ReportOnce(kNoBoat, "there is no boat; the fish's active range is not updated");
        return;
    }
    float limit = Tarn3Define::FishActiveDistance;
    if (const DebugParams* debug = FishGameState::Debug())
        limit += debug->isDebugFishingPointActiveDistance();
    const Fish* chosen = m_FightFishGameObject.Get();
    for (const auto& ref : mFishList) {
        Fish* fish = ref.Get();
        // The chosen fish and fish already marked mIsFished keep whatever active state they have;
        // distance must not switch off a fish in the middle of a fight.
        if (!fish || fish == chosen || fish->mIsFished) continue;
        const bool near = eng::Vector3::Distance(fish->transform()->position(), p) <= limit;
        // SetActive is called only when the state really changes. A fish exactly at the limit
        // counts as near.
        if (fish->gameObject()->activeSelf() != near) fish->gameObject()->SetActive(near);
    }
}

// Measures every fish that is not fished, sorts by whole metres and hands the nearest ones to the
// panel that is showing. The panels receive registry indices, which hold only as long as the
// registry keeps its order.
void FishManager::SonarIconUpdate() {
    if (FishGameState::Mode() == GameManager::GameStatusNum::Preview) return;
    eng::Vector3 p;
    if (!BoatPosition(p)) {
        ReportOnce(kNoBoat, "there is no boat; the sonar is not updated");
        return;
    }
    mFishDistInfoList.clear();
    for (size_t i = 0; i < mFishList.size(); ++i) {
        const Fish* fish = mFishList[i].Get();
        if (!fish) {
            // An absent fish still gets an entry, with index -1 for none and a distance large
            // enough to sort it behind the real fish.
            mFishDistInfoList.push_back({9999, -1, SchoolChild::SizeType::Small});
            continue;
        }
        if (fish->mIsFished) continue;
        const float d = eng::Vector3::Distance(fish->transform()->position(), p);
        // The distance is truncated, so 7.2 and 7.9 both become 7. The index is the registry
        // position, not the position in this list.
        mFishDistInfoList.push_back({int(d), int(i), fish->m_SizeType});
    }
    // std::sort is not stable, so fish at the same whole metre may come out in either order.
    std::sort(mFishDistInfoList.begin(), mFishDistInfoList.end(),
              [](const FishDistInfo& a, const FishDistInfo& b) { return a.dist < b.dist; });
    const ItemState* items = ItemState::Scene();
    // Without an item state the normal sonar is used.
    const bool wide = items && items->IsActive(ItemType::WideSonar);
    SonarManager* normal = m_SonarGUI.Get();
    WideSonarManager* widePanel = m_WideSonarGUI.Get();
    Show(normal, !wide);
    Show(widePanel, wide);
    // Limited by both the panel and the list: 60 entries on the normal sonar fill 25 slots, while
    // 18 entries fill 18.
    const int slots = std::min(wide ? WideSonarSlots : SonarSlots, int(mFishDistInfoList.size()));
    for (int s = 0; s < slots; ++s) {
        const FishDistInfo& e = mFishDistInfoList[size_t(s)];
        if (wide && widePanel) widePanel->setTargetFishIndex(s, e.index, int(e.sizeType));
        if (!wide && normal) normal->setTargetFishIndex(s, e.index, int(e.sizeType));
    }
    mFishDistInfoList.clear();
}

// Index -1 means no target. Each icon's own size type is passed back so that only the target
// changes, and both panels are emptied whichever one is shown.
void FishManager::ForgetSonarTargets() {
    if (SonarManager* normal = m_SonarGUI.Get())
        for (int s = 0; s < SonarManager::SlotNum; ++s)
            normal->setTargetFishIndex(s, -1, normal->icon(s).sizeType);
    if (WideSonarManager* wide = m_WideSonarGUI.Get())
        for (int s = 0; s < WideSonarManager::SlotNum; ++s)
            wide->setTargetFishIndex(s, -1, wide->icon(s).sizeType);
}

// Marks up to ten fish of the item's target kind, nearest to the player first. The reset has to
// come first: it removes dead registry entries, which shifts indices, so indices gathered before
// it could point at other fish.
void FishManager::ItemBassSearcher() {
    BigBassSearcherEffectOut();
    const ItemState* items = ItemState::Scene();
    const int kind = items ? items->BigFishSearcherTargetIndex : -1;
    eng::Vector3 from;
    if (PlayerManager::Find() && PlayerManager::Find()->Player())
        from = PlayerManager::Instance()->Player()->transform()->position();
    for (size_t i = 0; i < mFishList.size(); ++i) {
        const Fish* fish = mFishList[i].Get();
        if (!fish || int(fish->m_FishType) != kind) continue;
        mMoreBig.push_back({int(i), eng::Vector3::Distance(fish->transform()->position(), from)});
        // This list keeps every match in registry order; only mMoreBig is sorted and cut to the
        // icon count.
        mMoreBigSizeFishIndex.push_back(int(i));
    }
    std::sort(mMoreBig.begin(), mMoreBig.end(),
              [](const BigSizeFishList& a, const BigSizeFishList& b) { return int(a.len) < int(b.len); });
    // The cut follows the sort so that the nearest stay, and it keeps the loop below inside
    // randomIndex, which has one place per icon.
    if (mMoreBig.size() > size_t(BigSearcherIconMax)) mMoreBig.resize(size_t(BigSearcherIconMax));
    for (size_t i = 0; i < mMoreBig.size(); ++i) randomIndex[i] = mMoreBig[i].index;

    const eng::Vector2 res = AppInfo::Instance()->NativeResolution();
    // The resolution is a divisor below. Writing the test as a negated comparison also rejects
    // NaN.
    if (!(res.x > 0.0f) || !(res.y > 0.0f)) {
        eng::Log::Error("FishManager: the screen has no resolution; the searcher's icons are not placed");
        return;
    }
    const int course = int(GameManager::Instance()->getCourseType());
    // Guards the table index that follows. On either early return the icons stay hidden, as the
    // reset left them.
    if (course < 0 || course >= 6) {
        eng::Log::Error("FishManager: no course is set; the searcher's icons are not placed");
        return;
    }
    const float ax = Tarn3Define::MapAdjustRate[course][0], az = Tarn3Define::MapAdjustRate[course][1];
    eng::Vector3 scale(1.0f, 1.0f, 1.0f);
    if (eng::GameObject* map = m_MiniMapSprite.Get()) scale = map->transform()->localScale();
    for (int i = 0; i < BigSearcherIconMax; ++i) {
        if (randomIndex[size_t(i)] == EmptySlot) continue;
        eng::GameObject* icon = m_MoreBigSizeIcon[size_t(i)].Get();
        // The stored index is still valid because the registry has not been changed since the
        // reset.
        const Fish* fish = mFishList[size_t(randomIndex[size_t(i)])].Get();
        if (!icon || !fish) continue;
        const eng::Vector3 at = fish->transform()->position();
        const float z = icon->transform()->localPosition().z;
        // World x goes to map x and world z to map y, both with the sign flipped; the icon's own z
        // is kept. With a width of 256, a resolution of 1024, scale 1 and a rate of 0.5, a fish at
        // x 100 lands at -(0.25) * 50 = -12.5.
        icon->transform()->set_localPosition({-(m_MiniMapWidth / res.x * scale.x) * (at.x * ax),
                                              -(m_MiniMapHeight / res.y * scale.y) * (at.z * az), z});
        icon->SetActive(true);
    }
}

// randomIndex is emptied together with the registry clean-up, since removing entries moves later
// fish to lower indices and stored ones would no longer match.
void FishManager::BigBassSearcherEffectOut() {
    mMoreBig.clear();
    mMoreBigSizeFishIndex.clear();
    randomIndex.fill(EmptySlot);
    for (const auto& icon : m_MoreBigSizeIcon)
        if (eng::GameObject* go = icon.Get()) go->SetActive(false);
    NoneFishClear();
}

// Hides icons whose fish no longer has an object. Empty places are skipped before the lookup,
// because getFishGameObject would report EmptySlot as a bad index.
void FishManager::BigBassSearcherHideIcon() {
    for (int i = 0; i < BigSearcherIconMax; ++i) {
        const int index = randomIndex[size_t(i)];
        if (index == EmptySlot) continue;
        if (getFishGameObject(index)) continue;
        if (eng::GameObject* icon = m_MoreBigSizeIcon[size_t(i)].Get()) icon->SetActive(false);
    }
}

// Active state is not tested, so a fish switched off for distance still counts.
bool FishManager::checkFindFish(FishType type) const {
    for (const auto& ref : mFishList)
        if (const Fish* fish = ref.Get(); fish && fish->m_FishType == type) return true;
    return false;
}

// Gives the first match in registry order, which need not be the nearest fish.
int FishManager::checkFishBox() const {
    for (size_t i = 0; i < mFishList.size(); ++i)
        if (const Fish* fish = mFishList[i].Get(); fish && !fish->mIsFished && fish->m_IsBoxFish)
            return int(i);
    return -1;
}

bool FishManager::checkFishBox(int index) const {
    eng::GameObject* go = getFishGameObject(index);
    // The registry is indexed only after getFishGameObject has returned an object, which proves
    // the index is in range.
    const Fish* fish = go ? mFishList[size_t(index)].Get() : nullptr;
    return fish && fish->m_IsBoxFish;
}

// Tests only the fish that checkFishBox returns, so -1 does not rule out another boxed fish
// farther away. The distance runs from the player's boat position and must exceed the minimum; an
// equal distance fails.
int FishManager::checkFishBoxRange() const {
    const int first = checkFishBox();
    if (first < 0 || !PlayerManager::Find()) return -1;
    const Player* player = PlayerManager::Instance()->Player();
    if (!player) return -1;
    const Fish* fish = mFishList[size_t(first)].Get();
    const float d = eng::Vector3::Distance(fish->transform()->position(), player->GetBoatPos());
    return d > Tarn3Define::MinTargetRange ? first : -1;
}

// Returns the first fish in registry order within len of the cast marker, not the closest. The
// distance is three-dimensional, so depth counts, and exactly len is accepted.
int FishManager::checkLenghFindFish(float len) const {
    const eng::GameObject* marker = m_CastPoint.Get();
    if (!marker) return -1;
    const eng::Vector3 at = marker->transform()->position();
    for (size_t i = 0; i < mFishList.size(); ++i) {
        const Fish* fish = mFishList[i].Get();
        if (fish && !fish->mIsFished && eng::Vector3::Distance(fish->transform()->position(), at) <= len)
            return int(i);
    }
    return -1;
}

int FishManager::checkRayFindFish(float rayDist) const {
    // The mask limits the rays to the range box's layer, so other colliders neither block nor
    // match.
    const int mask = eng::LayerMask::GetMask({"FishBox"});
    int found = -1;
    for (size_t i = 0; i < mFishList.size(); ++i) {
        const Fish* fish = mFishList[i].Get();
        if (!fish || fish->mIsFished) continue;
        const eng::Transform* t = fish->transform();
        // There is no early exit: with hits at indices 2 and 5 the result is 5, at the cost of one
        // ray for each fish not yet fished.
        if (eng::Physics::Raycast(t->position(), t->forward(), rayDist, mask)) found = int(i);
    }
    return found;
}

}  // namespace tarn
