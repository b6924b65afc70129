// A mission's point icon on a course panel, drawn cleared or not cleared.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/sprite/Sprite.h"

namespace tarn {

class MissionIcon : public eng::Behaviour {
  public:
    static constexpr const char* clearName = "f_point_00";
    static constexpr const char* normalName = "f_point_01";

    eng::Ref<eng::Sprite> missionPoint;

    void SetClearInfo(bool cleared) {
        if (eng::Sprite* point = missionPoint.Get()) point->SetSprite(cleared ? clearName : normalName);
    }
};

}  // namespace tarn
