/*
 * Tints the materials of the object's renderer with the one fog colour that belongs to the current
 * course. Awake has to take the renderer before it calls UpdateMaterial, because TintWithCourseFog
 * gives up without one. The course is handed back so that an override can index its own per-course
 * data.
 */
#include "game/fish/UnderWater.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "game/core/GameManager.h"
#include "game/fish/CameraSettingParamTbl.h"

namespace tarn {

void UnderWater::Awake() {
    mRenderer = GetComponent<eng::Renderer>();
    UpdateMaterial();
}

bool UnderWater::TintWithCourseFog(int& course) {
    eng::Renderer* renderer = mRenderer.Get();
    if (!renderer) return false;
    GameManager* gm = GameManager::Instance();
    // Written even when the range check then fails, so a caller must test the result before using
    // course as an index.
    course = int(gm->getCourseType());
    if (course < 0 || course >= CameraSettingParamTbl::CourseNum) {
        // Said once a run: every drawn part of every fish would say it again.
        struct Reported {
            bool done = false;
        };
        bool& reported = eng::Engine::CurrentRunState<Reported>().done;
        if (!reported) eng::Log::Error("UnderWater: no fog colour for course " + std::to_string(course));
        reported = true;
        return false;
    }
    const CameraSettingParamTbl* table = gm->getCameraSettingParamTbl();
    // Without a table a default param supplies the colour, and the tint still counts as done.
    const CameraSettingParamTbl::CameraSettingParam param =
        table ? table->getCameraSettingParam() : CameraSettingParamTbl::CameraSettingParam{};
    const eng::Color fog = param.UnderFightCameraFogColor[size_t(course)];
    for (const auto& material : renderer->sharedMaterials()) {
        if (!material) continue;
        material->SetColor("_FogColor0", fog);
        material->SetColor("_FogColor1", fog);
    }
    return true;
}

void UnderWater::UpdateMaterial() {
    int course = 0;
    TintWithCourseFog(course);
}

}  // namespace tarn
