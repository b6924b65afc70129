// The course shown as a backdrop around the outing (title, main menu, shop, options, the pre-outing
// demo): the course's scenery model, its sky, the backdrop camera at the course's pose and, in the
// demo, the outing's weather with its rain.
#pragma once

#include "engine/core/Ref.h"
#include "game/core/Singleton.h"
#include "game/core/types/SaveEnums.h"

namespace eng {
class GameObject;
class MeshRenderer;
}  // namespace eng

namespace tarn {

class SettingBoatParamPositionTbl;

class StageParent : public Singleton<StageParent> {
  public:
    // --- scene references ---
    eng::Ref<eng::MeshRenderer> m_SkyTexture;
    eng::Ref<eng::GameObject> mCamera;
    eng::Ref<SettingBoatParamPositionTbl> m_SettingBoatParam;
    eng::Ref<eng::GameObject> mRainObj;

    void Awake() override { mCMap = nullptr; }

    // Shows the course: its scenery (the only one kept), the clear sky and the camera's pose; in the
    // title and main menu the rival boats move to the course's places.
    void StageChange(CourseType course);
    // The camera alone.
    void StageChangeCamera(CourseType course);
    // The sky of the current mode's weather, and rain exactly when it rains.
    void SkyChange();

    eng::GameObject* CurrentMap() const { return mCMap.Get(); }

  private:
    void SetSky(int course, int weatherDigit);
    eng::Ref<eng::GameObject> mCMap;
};

}  // namespace tarn
