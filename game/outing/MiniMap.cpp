/*
 * Shows the picture of the current course and moves the boat's cursor over it. MiniMap picks its
 * sprite once at Start, while MiniMapCursor converts the boat's world pose to a map pose on each
 * Update.
 */
#include "game/outing/MiniMap.h"

#include <cstdio>

#include "engine/sprite/BaseSprite.h"
#include "game/core/GameManager.h"
#include "game/core/types/Tarn3Define.h"
#include "game/device/AppInfo.h"
#include "game/fish/SceneLookup.h"
#include "game/outing/Boat.h"
#include "game/outing/BoatManager.h"
#include "game/outing/MiniMapCursor.h"

namespace tarn {

void MiniMap::Start() {
    eng::BaseSprite* sprite = m_MiniMap.Get();
    if (!sprite) return;
    char name[16];
    // Course 3 gives "g_map03"; snprintf cuts the name rather than overrun the buffer.
    std::snprintf(name, sizeof name, "g_map%02d", int(GameManager::Instance()->getCourseType()));
    sprite->SetSprite(name);
}

eng::Vector2 MiniMapCursor::CursorPosition(eng::Vector3 boat, eng::Vector2 mapSize, eng::Vector2 native,
                                           eng::Vector2 spriteScale, int course) {
    // Guards both the six-row rate table and the divisions below.
    if (course < 0 || course >= 6 || native.x <= 0.0f || native.y <= 0.0f) return {};
    const float rx = Tarn3Define::MapAdjustRate[course][0], rz = Tarn3Define::MapAdjustRate[course][1];
    // World x and z become map x and y, both negated. With a map 480 wide, a native width of 960,
    // and rate and scale 1, a boat at x = 10 lands at -5.
    return {-(mapSize.x / native.x) * rx * spriteScale.x * boat.x,
            -(mapSize.y / native.y) * rz * spriteScale.y * boat.z};
}

void MiniMapCursor::Update() {
    BoatManager* boats = BoatManager::Find();
    Boat* boat = boats ? boats->getBoat() : nullptr;
    if (!boat) return;
    eng::Transform* t = transform();
    // The heading is set before the map is looked up, so it follows the boat even without a map
    // sprite. A yaw of 90 becomes a z angle of -90.
    t->set_localEulerAngles({0.0f, 0.0f, -boat->transform()->localEulerAngles().y});
    eng::BaseSprite* map = m_MiniMapSprite.Get();
    if (!map) return;
    const eng::SpriteBounds b = map->GetBounds();
    AppInfo* info = AppInfo::Instance();
    const eng::Vector2 native = info ? info->NativeResolution() : eng::Vector2();
    const eng::Vector3 s = map->scale();
    const eng::Vector2 p = CursorPosition(boat->transform()->position(), {b.size.x, b.size.y}, native,
                                          {s.x, s.y}, int(GameManager::Instance()->getCourseType()));
    // Keeps the cursor's own z, so its depth does not change.
    t->set_localPosition({p.x, p.y, t->localPosition().z});
}

}  // namespace tarn
