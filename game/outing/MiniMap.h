// The HUD's course map: the picture of the course ("g_mapNN").
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class BaseSprite;
}

namespace tarn {

class MiniMap : public eng::Behaviour {
  public:
    eng::Ref<eng::BaseSprite> m_MiniMap;
    void Start() override;
};

}  // namespace tarn
