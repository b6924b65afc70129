// What a renderer draws a surface with: a shader name, a colour, a main texture with its offset and
// scale, and named colour, float, vector and texture properties ("_FogColor0", "_FogStart", "WaveSpeed").
// Textures are asset names; the renderer looks them up. A material is shared by every renderer that
// holds it; a renderer's material() makes it a copy of its own first.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace eng {

class Material {
  public:
    explicit Material(std::string name = "Default-Material", std::string shader = "Standard");
    static std::shared_ptr<Material> Create(const std::string& name = "Default-Material",
                                            const std::string& shader = "Standard");
    // A copy with every property; the copy's name gets " (Instance)", as a renderer's own copy reads.
    std::shared_ptr<Material> Instantiate() const;

    const std::string& name() const { return m_Name; }
    void set_name(const std::string& name) { m_Name = name; }
    const std::string& shader() const { return m_Shader; }
    void set_shader(const std::string& shader) { m_Shader = shader; }
    int renderQueue() const { return m_RenderQueue; }
    void set_renderQueue(int queue) { m_RenderQueue = queue; }

    // "_Color" and "_MainTex".
    Color color() const { return GetColor("_Color"); }
    void set_color(const Color& c) { SetColor("_Color", c); }
    std::string mainTexture() const { return GetTexture("_MainTex"); }
    void set_mainTexture(const std::string& texture) { SetTexture("_MainTex", texture); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void set_mainTextureOffset(const Vector2& offset) { SetTextureOffset("_MainTex", offset); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void set_mainTextureScale(const Vector2& scale) { SetTextureScale("_MainTex", scale); }

    // Named properties. Reading one that was never set gives the neutral value (black, 0, zero,
    // no texture, offset 0, scale 1).
    bool HasProperty(const std::string& name) const;
    void SetColor(const std::string& name, const Color& c) { m_Colors[name] = c; }
    Color GetColor(const std::string& name) const;
    void SetFloat(const std::string& name, float v) { m_Floats[name] = v; }
    float GetFloat(const std::string& name) const;
    void SetInt(const std::string& name, int v) { m_Floats[name] = float(v); }
    int GetInt(const std::string& name) const { return int(GetFloat(name)); }
    void SetVector(const std::string& name, const Vector4& v) { m_Vectors[name] = v; }
    Vector4 GetVector(const std::string& name) const;
    void SetTexture(const std::string& name, const std::string& texture) {
        m_Textures[name].texture = texture;
    }
    std::string GetTexture(const std::string& name) const;
    void SetTextureOffset(const std::string& name, const Vector2& offset) {
        m_Textures[name].offset = offset;
    }
    Vector2 GetTextureOffset(const std::string& name) const;
    void SetTextureScale(const std::string& name, const Vector2& scale) { m_Textures[name].scale = scale; }
    Vector2 GetTextureScale(const std::string& name) const;

    // Read by renderers.
    struct TextureSlot {
        std::string texture;
        Vector2 offset;
        Vector2 scale = Vector2(1, 1);
    };
    const std::map<std::string, Color>& Colors() const { return m_Colors; }
    const std::map<std::string, float>& Floats() const { return m_Floats; }
    const std::map<std::string, Vector4>& Vectors() const { return m_Vectors; }
    const std::map<std::string, TextureSlot>& Textures() const { return m_Textures; }

  private:
    std::string m_Name;
    std::string m_Shader;
    int m_RenderQueue = 2000;
    std::map<std::string, Color> m_Colors;
    std::map<std::string, float> m_Floats;
    std::map<std::string, Vector4> m_Vectors;
    std::map<std::string, TextureSlot> m_Textures;
};

}  // namespace eng
