// A sprite collection: the named images of one atlas, read from "Sprites/<name>" (JSON). Each image
// has a size in pixels and a simple look (fill, border, rounded corners, a label or a glyph) that
// the renderer draws; collections may also hold frame-by-frame clips for animated sprites:
//   {"sprites": [{"name": "e_star_on", "size": [48, 48], "fill": "#00000000", "border": "#ffffff",
//                 "borderWidth": 2, "corner": 8, "label": "OK", "glyph": "★", "labelColor": "#ffd700",
//                 "labelSize": 0.32, "slice": [left, right, top, bottom]},
//                {"name": "icon_bass", "size": [64, 64], "texture": "Texture/HUD/Icons", "rect": [0, 64, 64,
//                64]}],
//    "clips": [{"name": "fish_swim", "fps": 8, "wrap": "loop" | "once" | "pingpong", "frames": [names]}]}
// Colours are "#rrggbb" or "#rrggbbaa"; everything but the name and the size may be left out. A
// sprite with a "texture" shows that picture's "rect" (x, y, width, height in pixels from the
// picture's top-left corner; the whole picture when left out), tinted by its fill, instead of the
// simple look's box; its label and glyph are drawn over it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace eng {

struct SpriteLook {
    Color fill = Color::white();
    Color border = Color::clear();
    float borderWidth = 0;
    float cornerRadius = 0;
    std::string label;  // text drawn across the image
    std::string glyph;  // one symbol drawn in the middle (an arrow, a star)
    Color labelColor = Color::black();
    // The label's text height as a share of the image's height (digits fill their cell; a button's
    // word stays small on it); above 0, at most 1.
    float labelSize = 0.32f;
    // From an atlas: the picture's asset name and the part of it shown (pixels, from its top-left
    // corner; width 0: the whole picture).
    std::string texture;
    float rectX = 0, rectY = 0, rectWidth = 0, rectHeight = 0;
};

struct SpriteDefinition {
    std::string name;
    Vector2 size;  // pixels
    SpriteLook look;
    // Borders of a sliced image in pixels (left, right, top, bottom), kept from stretching.
    float sliceLeft = 0, sliceRight = 0, sliceTop = 0, sliceBottom = 0;
};

struct SpriteAnimationClip {
    enum class WrapMode { Loop, Once, PingPong };
    std::string name;
    std::vector<int> frames;  // sprite ids in the collection
    float fps = 10;
    WrapMode wrapMode = WrapMode::Loop;
};

class SpriteCollection {
  public:
    // The collection of that name, loaded once per engine; null with a log line when it is missing
    // or unreadable.
    static std::shared_ptr<const SpriteCollection> Load(const std::string& name);
    // Builds a collection from its JSON. Bad entries are skipped with a log line; the rest load.
    static std::shared_ptr<SpriteCollection> FromJson(const nlohmann::json& json, const std::string& name);

    const std::string& name() const { return m_Name; }
    int Count() const { return int(m_Sprites.size()); }
    // -1 when the collection has no sprite of that name.
    int GetSpriteIdByName(const std::string& name) const;
    const SpriteDefinition* GetSprite(int id) const;
    const SpriteAnimationClip* GetClip(const std::string& name) const;
    const std::vector<SpriteAnimationClip>& Clips() const { return m_Clips; }

  private:
    std::string m_Name;
    std::vector<SpriteDefinition> m_Sprites;
    std::vector<SpriteAnimationClip> m_Clips;
};

// "#rrggbb" or "#rrggbbaa"; false (and the colour untouched) for anything else.
bool ParseHexColor(const std::string& text, Color& out);

}  // namespace eng
