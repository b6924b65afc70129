/*
 * Writes the current course's underwater fog colour into both fog slots of the renderer's shared
 * materials, and changes nothing without a renderer or with a course outside the table.
 */
#include "game/outing/UnderWater.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/core/GameManager.h"
#include "game/outing/CameraSettingParamTbl.h"

namespace tarn {

void UnderWater::UpdateMaterial() {
    eng::Renderer* renderer = GetComponent<eng::Renderer>();
    if (!renderer) return;
    GameManager* gm = GameManager::Instance();
    const int c = int(gm->getCourseType());
    if (c < 0 || c >= CameraSettingParamTbl::CourseNum) return;
    const CameraSettingParamTbl* table = gm->getCameraSettingParamTbl();
    // With no table, default-made parameters supply the colour, so the tint is still applied.
    const CameraSettingParamTbl::CameraSettingParam param =
        table ? table->getCameraSettingParam() : CameraSettingParamTbl::CameraSettingParam{};
    const eng::Color fog = param.UnderFightCameraFogColor[size_t(c)];
    for (const auto& material : renderer->sharedMaterials()) {
        if (!material) continue;
        material->SetColor("_FogColor0", fog);
        material->SetColor("_FogColor1", fog);
    }
}

}  // namespace tarn
