// Holds the mesh that the renderer on the same object draws. Meshes are shared between filters.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace eng {

class MeshFilter final : public Component {
  public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return m_Mesh; }
    void set_sharedMesh(std::shared_ptr<Mesh> mesh) {
        m_Mesh = std::move(mesh);
        m_Owned = false;
    }
    // A copy of this filter's own the first time it is asked for, so changing it leaves other
    // objects alone.
    std::shared_ptr<Mesh> mesh() {
        if (m_Mesh && !m_Owned) m_Mesh = std::make_shared<Mesh>(*m_Mesh);
        if (!m_Mesh) m_Mesh = std::make_shared<Mesh>();
        m_Owned = true;
        return m_Mesh;
    }
    void set_mesh(std::shared_ptr<Mesh> mesh) {
        m_Mesh = std::move(mesh);
        m_Owned = true;
    }

  private:
    std::shared_ptr<Mesh> m_Mesh;
    bool m_Owned = false;
};

}  // namespace eng
