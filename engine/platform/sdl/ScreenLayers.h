// The flat layers over the cameras' picture, read from the scene each frame: the 2D kit's sprites and
// sprite-font text through the 2D camera (far ones first), the canvases by sorting order with their
// images, sliders (their fill and handle images) and text. The debug GUI is DebugGui's.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/math/Rect.h"
#include "engine/platform/sdl/GlTextures.h"
#include "engine/platform/sdl/LayerReport.h"
#include "engine/platform/sdl/Painter2D.h"

namespace eng {
class BaseSprite;
class GameObject;
class SpriteText;
struct SpriteDefinition;
struct SpriteLook;
class Transform;
namespace ui {
class Canvas;
}
}  // namespace eng

namespace eng::sdl {

class ScreenLayers {
  public:
    ScreenLayers(Painter2D& painter, GlTextures& textures) : m_Painter(painter), m_Textures(textures) {}

    void DrawSprites(int width, int height);
    void DrawCanvases(int width, int height);
    // While set, what is drawn is written down there too (null: nothing is kept).
    void set_report(LayerReport* report) { m_Report = report; }

  private:
    struct Mapping;
    void DrawSprite(const BaseSprite& sprite, const Mapping& map);
    void DrawSpriteText(const SpriteText& text, const Mapping& map);
    // A look in a screen rectangle; scale turns the look's pixel sizes into screen pixels. The
    // object it belongs to goes into the report with its box and label.
    void DrawLook(const SpriteLook& look, const Color& tint, const Rect& rect, const Rect& visible,
                  float scale, bool fill = true, GameObject* owner = nullptr);
    void SetClip(const Rect& clip);
    void ResetClip();
    void Report(GameObject* owner, const std::string& text, const Painter2D::TextExtent& extent, bool label);
    void DrawCanvasTree(const ui::Canvas& root, Transform* node, float alpha, bool hasClip, const Rect& clip);
    const SpriteDefinition* FindSprite(const std::string& name);

    Painter2D& m_Painter;
    GlTextures& m_Textures;
    int m_Width = 0, m_Height = 0;
    std::unordered_map<std::string, bool> m_MissingLogged;
    LayerReport* m_Report = nullptr;
    bool m_Clipping = false;  // the painter's clip, as the report needs it
    Rect m_Clip;
};

}  // namespace eng::sdl
