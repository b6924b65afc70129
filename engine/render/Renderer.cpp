/*
 * Keeps the list of live renderers, the material slots of each one and its world bounds. The
 * constructor and destructor maintain the list that the drawing pass walks. Materials and
 * ownership flags are two parallel vectors that must keep the same length; the flags tell
 * MakeOwn() which slots still hold a shared material that has to be copied before it is handed out
 * as the renderer's own.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Matrix4x4.h"

namespace eng {

namespace {
// A function-local static is built on first use, so the list exists however early the first
// renderer is constructed.
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> all;
    return all;
}
}  // namespace

Renderer::Renderer() {
    Registry().push_back(this);
}

Renderer::~Renderer() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

// This is the live list, not a copy: creating or destroying a renderer while walking it
// invalidates the iterators.
const std::vector<Renderer*>& Renderer::All() {
    return Registry();
}

bool Renderer::isVisible() const {
    return m_Enabled && IsAlive() && gameObject() && gameObject()->activeInHierarchy();
}

void Renderer::set_sharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    m_Materials = std::move(materials);
    // Clearing the flags makes the next materials() call copy the newly assigned materials.
    m_Own.assign(m_Materials.size(), false);
}

void Renderer::set_sharedMaterial(std::shared_ptr<Material> material) {
    if (m_Materials.empty()) {
        m_Materials.push_back(std::move(material));
        m_Own.push_back(false);
    } else {
        m_Materials[0] = std::move(material);
        m_Own[0] = false;
    }
}

// The index must be an existing slot. A null slot receives a new material instead of a copy, and
// the flag makes later calls return the same object.
void Renderer::MakeOwn(size_t index) {
    if (m_Own[index]) return;
    m_Materials[index] = m_Materials[index] ? m_Materials[index]->Instantiate() : Material::Create();
    m_Own[index] = true;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    if (m_Materials.empty()) set_sharedMaterials({Material::Create()});
    for (size_t i = 0; i < m_Materials.size(); ++i) MakeOwn(i);
    return m_Materials;
}

void Renderer::set_materials(std::vector<std::shared_ptr<Material>> materials) {
    m_Materials = std::move(materials);
    // Marked as own at once, so MakeOwn() leaves these very objects in place.
    m_Own.assign(m_Materials.size(), true);
    for (auto& m : m_Materials)
        if (!m) m = Material::Create();
}

std::shared_ptr<Material> Renderer::material() {
    if (m_Materials.empty()) set_sharedMaterials({Material::Create()});
    MakeOwn(0);
    return m_Materials[0];
}

void Renderer::set_material(std::shared_ptr<Material> material) {
    if (!material) material = Material::Create();
    if (m_Materials.empty()) {
        m_Materials.push_back(std::move(material));
        m_Own.push_back(true);
    } else {
        m_Materials[0] = std::move(material);
        m_Own[0] = true;
    }
}

Bounds Renderer::bounds() const {
    return WorldBoundsOf(LocalBounds());
}

Bounds Renderer::WorldBoundsOf(const Bounds& local) const {
    const Transform* t = transform();
    const Matrix4x4 m = Matrix4x4::TRS(t->position(), t->rotation(), t->lossyScale());
    // The world box of a transformed box: the centre moves, each half-size gathers |axis| shares.
    Bounds out;
    out.center = m.MultiplyPoint3x4(local.center);
    // Absolute values keep negative axis parts from cancelling. Half-sizes (2, 1, 0) turned 90
    // degrees about z give x = 0*2 + 1*1 = 1 and y = 1*2 + 0*1 = 2.
    for (int row = 0; row < 3; ++row) {
        out.extents[row] = std::abs(m(row, 0)) * local.extents.x + std::abs(m(row, 1)) * local.extents.y +
                           std::abs(m(row, 2)) * local.extents.z;
    }
    return out;
}

}  // namespace eng
