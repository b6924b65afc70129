// The base of everything a camera draws: an enabled flag, a sorting order, materials (shared, or the
// renderer's own copies once asked for) and world bounds. Every renderer is listed for the drawing
// pass in creation order.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"

namespace eng {

class Renderer : public Component {
  public:
    ~Renderer() override;

    bool enabled() const { return m_Enabled; }
    void set_enabled(bool enabled) { m_Enabled = enabled; }
    // Enabled, alive and on an object active in the hierarchy.
    bool isVisible() const;
    int sortingOrder() const { return m_SortingOrder; }
    void set_sortingOrder(int order) { m_SortingOrder = order; }

    // Materials as assigned, shared with whoever else holds them.
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return m_Materials; }
    void set_sharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    std::shared_ptr<Material> sharedMaterial() const {
        return m_Materials.empty() ? nullptr : m_Materials[0];
    }
    void set_sharedMaterial(std::shared_ptr<Material> material);

    // The renderer's own copies: each shared material is copied the first time, later calls give the
    // same copies. A renderer without materials gets a default one, so a fade never meets a null.
    std::vector<std::shared_ptr<Material>> materials();
    // The given materials become this renderer's own, as they are (no further copy).
    void set_materials(std::vector<std::shared_ptr<Material>> materials);
    std::shared_ptr<Material> material();
    void set_material(std::shared_ptr<Material> material);

    // The world-space box of what is drawn.
    virtual Bounds bounds() const;

    // Every live renderer, in creation order, for the drawing pass.
    static const std::vector<Renderer*>& All();

  protected:
    Renderer();
    // The box in the object's own space that bounds() transforms; empty at the origin by default.
    virtual Bounds LocalBounds() const { return Bounds(); }
    // The local box taken through the object's transform, as the smallest world box around it.
    Bounds WorldBoundsOf(const Bounds& local) const;

  private:
    void MakeOwn(size_t index);

    bool m_Enabled = true;
    int m_SortingOrder = 0;
    std::vector<std::shared_ptr<Material>> m_Materials;
    std::vector<bool> m_Own;  // per slot: a copy of this renderer's own
};

}  // namespace eng
