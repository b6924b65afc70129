/*
 * Awake hands over the order once; changing m_OrderInLayer afterwards does not reach the renderer.
 */
#include "game/fish/RenderSort.h"

#include "engine/core/GameObject.h"

namespace tarn {

void RenderSort::Awake() {
    mSortRender = GetComponent<eng::Renderer>();
    if (eng::Renderer* renderer = mSortRender.Get()) renderer->set_sortingOrder(m_OrderInLayer);
}

}  // namespace tarn
