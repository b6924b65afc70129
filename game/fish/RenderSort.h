// Gives its object's renderer a drawing order at creation: among the renderers a camera draws, a
// lower order is drawn first.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace tarn {

class RenderSort : public eng::Behaviour {
  public:
    int m_OrderInLayer = 0;
    eng::Ref<eng::Renderer> mSortRender;

    int OrderInLayer() const { return m_OrderInLayer; }
    void OrderInLayer(int order) { m_OrderInLayer = order; }

    void Awake() override;
};

}  // namespace tarn
