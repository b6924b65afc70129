/*
 * Runs the base tint first, then adds the course's fog start and end to the same materials.
 */
#include "game/fish/UnderWaterFish.h"

#include "engine/render/Material.h"

namespace tarn {

void UnderWaterFish::UpdateMaterial() {
    int course = 0;
    // Past this line course is a valid index and mRenderer is set.
    if (!TintWithCourseFog(course)) return;
    const UnderWaterTable* table = m_Table.Get();
    if (!table) return;
    for (const auto& material : mRenderer->sharedMaterials()) {
        if (!material) continue;
        material->SetFloat("_FogStart", table->m_StageFishFogStart[size_t(course)]);
        material->SetFloat("_FogEnd", table->m_StageFishFogEnd[size_t(course)]);
    }
}

}  // namespace tarn
