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
    // One mesh per kind of primitive, shared by every object made with it (as models share theirs),
    // so the renderer can draw them together; MeshFilter::mesh() gives an object its own copy.
    static std::weak_ptr<Mesh> shared[6];
    std::shared_ptr<Mesh> mesh = shared[size_t(type)].lock();
    if (!mesh) {
        mesh = Mesh::CreatePrimitive(type);
        shared[size_t(type)] = mesh;
    }
    GameObject* go = GameObject::Create(mesh->name());
    go->AddComponent<MeshFilter>()->set_sharedMesh(mesh);
    go->AddComponent<MeshRenderer>()->set_sharedMaterial(Material::Create());
    return go;
}

}  // namespace eng
