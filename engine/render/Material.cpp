/*
 * Keeps named properties in one map per kind and looks them up by name. The getters use find,
 * because operator[] would add an entry for a name that was only asked about.
 */
#include "engine/render/Material.h"

namespace eng {

Material::Material(std::string name, std::string shader)
    : m_Name(std::move(name)), m_Shader(std::move(shader)) {
    // Makes a fresh material read as white, where an unset colour would read as transparent black.
    m_Colors["_Color"] = Color::white();
}

std::shared_ptr<Material> Material::Create(const std::string& name, const std::string& shader) {
    return std::make_shared<Material>(name, shader);
}

std::shared_ptr<Material> Material::Instantiate() const {
    auto copy = std::make_shared<Material>(*this);
    // Copying a copy adds the suffix again: "Rock (Instance)" becomes "Rock (Instance)
    // (Instance)".
    copy->m_Name = m_Name + " (Instance)";
    return copy;
}

bool Material::HasProperty(const std::string& name) const {
    // A texture slot counts even when only its offset or scale was set and its texture name is
    // still empty.
    return m_Colors.count(name) || m_Floats.count(name) || m_Vectors.count(name) || m_Textures.count(name);
}

Color Material::GetColor(const std::string& name) const {
    auto it = m_Colors.find(name);
    return it != m_Colors.end() ? it->second : Color(0, 0, 0, 0);
}

float Material::GetFloat(const std::string& name) const {
    auto it = m_Floats.find(name);
    return it != m_Floats.end() ? it->second : 0.0f;
}

Vector4 Material::GetVector(const std::string& name) const {
    auto it = m_Vectors.find(name);
    return it != m_Vectors.end() ? it->second : Vector4::zero();
}

std::string Material::GetTexture(const std::string& name) const {
    auto it = m_Textures.find(name);
    return it != m_Textures.end() ? it->second.texture : std::string();
}

Vector2 Material::GetTextureOffset(const std::string& name) const {
    auto it = m_Textures.find(name);
    return it != m_Textures.end() ? it->second.offset : Vector2();
}

Vector2 Material::GetTextureScale(const std::string& name) const {
    auto it = m_Textures.find(name);
    return it != m_Textures.end() ? it->second.scale : Vector2(1, 1);
}

}  // namespace eng
