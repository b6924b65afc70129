// Draws the mesh of the MeshFilter on the same object. Its colour, for tweens and fades, is the colour
// of its first material (its own copy).
#pragma once

#include <string>

#include "engine/core/ColorTarget.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace eng {

class GameObject;

class MeshRenderer final : public Renderer, public IColorTarget {
  public:
    Color GetColor() const override;
    void SetColor(const Color& color) override;

  protected:
    Bounds LocalBounds() const override;
};

// A new object with a MeshFilter holding the primitive's shared mesh and a MeshRenderer with a default
// material, named after the primitive ("Cube", "Sphere", ...).
GameObject* CreatePrimitive(PrimitiveType type);

}  // namespace eng
