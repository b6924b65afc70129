// The rival manager. Stand-in until the rivals land: the two rival view cameras the billboards face.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/core/Singleton.h"

namespace tarn {

class NPCManager : public Singleton<NPCManager> {
  public:
    eng::Ref<eng::Camera> BoatCamera;
    eng::Ref<eng::Camera> CastCamera;
};

}  // namespace tarn
