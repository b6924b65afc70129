/*
 * Swaps the backdrop's course model, sky and camera pose. StageChange replaces the model and
 * applies sky digit 0, then calls StageChangeCamera, which can also be used alone. SkyChange later
 * puts the current weather over that sky without touching the model.
 */
#include "game/outing/StageParent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelAsset.h"
#include "engine/render/Texture.h"
#include "game/core/GameManager.h"
#include "game/core/tables/SettingBoatParamPositionTbl.h"
#include "game/outing/OutingAssetPaths.h"
#include "game/rivals/NPCManager.h"

namespace tarn {

namespace {
using Status = GameManager::GameStatusNum;

// An enum can carry a number outside its named values, so the range is checked before it reaches
// paths or tables.
bool ValidCourse(CourseType course) {
    if (int(course) >= 0 && int(course) < 6) return true;
    eng::Log::Error("StageParent: no course " + std::to_string(int(course)));
    return false;
}
}  // namespace

void StageParent::SetSky(int course, int weatherDigit) {
    eng::MeshRenderer* sky = m_SkyTexture.Get();
    if (!sky) return;
    auto texture = eng::Resources::Load<eng::Texture>(OutingAssetPaths::SkyTexture(course, weatherDigit));
    if (auto material = sky->material()) material->set_mainTexture(texture ? texture->name() : std::string());
}

// An unknown course leaves the present backdrop untouched. Otherwise the old model goes first and
// its reference is cleared, so a failed load ends with no map and not with a reference to the
// destroyed one.
void StageParent::StageChange(CourseType course) {
    if (!ValidCourse(course)) return;
    if (eng::GameObject* old = mCMap.Get()) eng::Destroy(old);
    mCMap = nullptr;
    SetSky(int(course), 0);
    if (mCamera) StageChangeCamera(course);
    GameManager* gm = GameManager::Instance();
    if (gm->getCurrentMenuMainTitleScene() && NPCManager::IsCreateAlive())
        NPCManager::Instance()->changeStageNpcPosition();
    if (auto model = eng::Resources::Load<eng::ModelAsset>(OutingAssetPaths::Scenery(int(course)))) {
        eng::GameObject* map = model->Instantiate(transform());
        map->transform()->set_localPosition({0, 0, 0});
        map->transform()->set_localRotation(eng::Quaternion::identity());
        mCMap = map;
    }
}

void StageParent::StageChangeCamera(CourseType course) {
    eng::GameObject* camera = mCamera.Get();
    // Checked again here because this method is also called on its own.
    if (!camera || !ValidCourse(course)) return;
    SettingBoatParamPositionTbl* table = m_SettingBoatParam.Get();
    if (!table) {
        eng::Log::Error("StageParent: no scenery placement table for the camera");
        return;
    }
    const auto row = table->getSettingBoatParamPositionTbl(int(course));
    camera->transform()->set_position(row.CameraPos);
    camera->transform()->set_eulerAngles(row.CameraAngle);
}

// Outside the three fishing modes the sky stays as it is, but the rain object still follows the
// weather.
void StageParent::SkyChange() {
    GameManager* gm = GameManager::Instance();
    const Status status = gm->GameStatus();
    if (status == Status::FreeFishing || status == Status::Mission || status == Status::Tournament)
        SetSky(int(gm->getCourseType()), int(gm->getWeather()));
    if (eng::GameObject* rain = mRainObj.Get())
        rain->SetActive(gm->getWeather() == GameManager::Weather::Rainy);
}

}  // namespace tarn
