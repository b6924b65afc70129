// A renderer of a mesh deformed by bones (models of the angler, faces, clothes). Headless it only
// keeps its mesh and materials; the bones are the animation's business.
#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace eng {

class SkinnedMeshRenderer final : public Renderer {
  public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return m_Mesh; }
    void set_sharedMesh(std::shared_ptr<Mesh> mesh) { m_Mesh = std::move(mesh); }

  protected:
    Bounds LocalBounds() const override { return m_Mesh ? m_Mesh->bounds() : Bounds(); }

  private:
    std::shared_ptr<Mesh> m_Mesh;
};

}  // namespace eng
