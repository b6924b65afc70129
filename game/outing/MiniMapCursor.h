// The boat's cursor on the course map: where the boat is and which way it points.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {
class BaseSprite;
}

namespace tarn {

class MiniMapCursor : public eng::Behaviour {
  public:
    eng::Ref<eng::BaseSprite> m_MiniMapSprite;

    // The cursor's local place for a boat at `boat`: the map's drawn size over the interface's native
    // resolution, times the course's adjustment and the sprite's scale.
    static eng::Vector2 CursorPosition(eng::Vector3 boat, eng::Vector2 mapSize, eng::Vector2 native,
                                       eng::Vector2 spriteScale, int course);

    void Update() override;
};

}  // namespace tarn
