#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace eng {

Color MeshRenderer::GetColor() const {
    // Reading makes no copy: the first material's colour is the same before and after the copy.
    auto m = sharedMaterial();
    return m ? m->color() : Color::white();
}

void MeshRenderer::SetColor(const Color& color) {
    material()->set_color(color);
}

Bounds MeshRenderer::LocalBounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter && filter->sharedMesh() ? filter->sharedMesh()->bounds() : Bounds();
}

GameObject* CreatePrimitive(PrimitiveType type) {
    auto mesh = Mesh::CreatePrimitive(type);
    GameObject* go = GameObject::Create(mesh->name());
    go->AddComponent<MeshFilter>()->set_sharedMesh(mesh);
    go->AddComponent<MeshRenderer>()->set_sharedMaterial(Material::Create());
    return go;
}

}  // namespace eng
