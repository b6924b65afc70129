/*
 * Turns active sprites, sprite texts and UI canvases into boxes and text in screen pixels and
 * passes them to one Painter2D. DrawSprites sorts sprites and texts by depth, while DrawCanvases
 * walks the tree of each root canvas; both send sprite pictures through DrawLook. Clip changes go
 * through SetClip and ResetClip, which keep a copy beside the painter's so that Report can tell
 * which texts were cut. DrawSprites clears the optional report and DrawCanvases only adds to it,
 * so the sprites must come first in a frame for both to be recorded.
 */
#include "engine/platform/sdl/ScreenLayers.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/sprite/BaseSprite.h"
#include "engine/sprite/SlicedSprite.h"
#include "engine/sprite/SpriteCamera.h"
#include "engine/sprite/SpriteCollection.h"
#include "engine/sprite/SpriteText.h"
#include "engine/sprite/TiledSprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace eng::sdl {

namespace {
// Canvas images name sprites of any collection: every collection of the asset folder, indexed once
// per run (and again when the asset folder changes).
struct SpriteIndex {
    std::string root;
    bool built = false;
    // Keeps the collections alive: byName holds raw pointers to definitions inside them, so the
    // two are always cleared and refilled together.
    std::vector<std::shared_ptr<const SpriteCollection>> collections;
    std::unordered_map<std::string, const SpriteDefinition*> byName;
};

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}
// Multiplies the colour's own alpha instead of replacing it, so a colour at 0.5 in a group faded
// to 0.5 ends at 0.25.
Color WithAlpha(Color c, float alpha) {
    c.a *= alpha;
    return c;
}
}  // namespace

// World units of the 2D kit to screen pixels, through the 2D camera (or, without one, one unit per
// pixel with the origin in the middle of the screen).
struct ScreenLayers::Mapping {
    const SpriteCamera* camera = nullptr;
    int width = 0, height = 0;
    // Scales lengths such as borders, corner radii and font sizes; positions go through ToScreen
    // instead.
    float pixelsPerUnit = 1;
    Vector2 ToScreen(const Vector3& world) const {
        if (camera) {
            const Vector3 s = camera->WorldToScreenPoint(world);
            return Vector2(s.x, s.y);
        }
        // In an 800 by 600 window the world origin lands on pixel (400, 300).
        return Vector2(world.x + float(width) * 0.5f, world.y + float(height) * 0.5f);
    }
    // Maps two opposite corners and sorts them per axis, so the result keeps a non-negative size
    // even if the mapping flips an axis.
    Rect ToScreen(const Rect& world) const {
        const Vector2 a = ToScreen(Vector3(world.xMin(), world.yMin(), 0));
        const Vector2 b = ToScreen(Vector3(world.xMax(), world.yMax(), 0));
        return Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                std::max(a.y, b.y));
    }
};

// Use this rather than the painter's own SetClip: a clip set directly on the painter would leave
// the copy stale, and Report would record the wrong state.
void ScreenLayers::SetClip(const Rect& clip) {
    m_Painter.SetClip(clip);
    m_Clipping = true;
    m_Clip = clip;
}

void ScreenLayers::ResetClip() {
    m_Painter.ResetClip();
    m_Clipping = false;
}

void ScreenLayers::Report(GameObject* owner, const std::string& text, const Painter2D::TextExtent& extent,
                          bool label) {
    if (!m_Report) return;
    LayerReport::Text t;
    t.object = owner;
    t.text = text;
    t.ink = extent.ink;
    t.clipped = m_Clipping;
    // The copy keeps its last value after ResetClip, so this rectangle counts only when clipped is
    // true.
    t.clip = m_Clip;
    t.missingGlyphs = extent.missingGlyphs;
    t.label = label;
    m_Report->texts.push_back(std::move(t));
}

// Draws one sprite picture in layers: box or atlas picture first, then the label, then the glyph
// on top. The rect is the whole shape and sets text size and position, while visible only cuts
// what shows. A null owner draws the same but records nothing, and fill = false leaves just the
// border and the texts.
void ScreenLayers::DrawLook(const SpriteLook& look, const Color& tint, const Rect& rect, const Rect& visible,
                            float scale, bool fill, GameObject* owner) {
    if (m_Report && owner) m_Report->boxes.push_back({Ref<GameObject>(owner), rect});
    Painter2D::Box box;
    box.rect = rect;
    box.visible = visible;
    box.fill = fill ? look.fill * tint : Color::clear();
    box.border = look.border * tint;
    box.borderWidth = look.borderWidth * scale;
    box.cornerRadius = look.cornerRadius * scale;
    if (!look.texture.empty()) {
        // An atlas picture: tinted by the fill; the v axis of the uploaded picture runs bottom up.
        const GlTextures::Entry& t = m_Textures.Get(look.texture);
        // With no texture id the box stays a plain filled shape. A border-only look also skips the
        // picture, since a texture would take the place of the empty fill.
        if (t.id && fill) {
            const float w = float(t.width), h = float(t.height);
            const bool whole = look.rectWidth <= 0;
            box.texture = t.id;
            box.u0 = whole ? 0 : look.rectX / w;
            box.u1 = whole ? 1 : (look.rectX + look.rectWidth) / w;
            // The rect in the atlas counts y from the top, hence the flip. With a 256 pixel high
            // atlas, rectY 32 and rectHeight 64, v0 = 1 - 96/256 = 0.625 and v1 = 1 - 32/256 =
            // 0.875.
            box.v0 = whole ? 0 : 1 - (look.rectY + look.rectHeight) / h;
            box.v1 = whole ? 1 : 1 - look.rectY / h;
        }
    }
    m_Painter.DrawBox(box);
    // The box carries its own visible part, but text does not, so a cut sprite needs a painter
    // clip for its label and glyph. The half pixel of tolerance keeps rounding differences from
    // causing a clip change, which would split the batch.
    const bool clipped =
        visible.width > 0 && (visible.width < rect.width - 0.5f || visible.height < rect.height - 0.5f);
    if (clipped) SetClip(visible);
    Painter2D::TextStyle style;
    style.color = look.labelColor * tint;
    style.anchor = TextAnchor::MiddleCenter;
    if (!look.label.empty()) {
        int px = int(std::max(6.0f, rect.height * look.labelSize));
        const float w = m_Painter.MeasureLine(look.label, px);
        // Shrinks a label that is wider than 90% of the box. At 20 px measuring 120 in a box 100
        // wide, the new size is 20 * 100 * 0.9 / 120 = 15. The floor of 6 wins over the fit, so a
        // very long label can still be wider than the box.
        if (w > rect.width * 0.9f && w > 0) px = int(std::max(6.0f, float(px) * rect.width * 0.9f / w));
        const Painter2D::TextExtent drawn =
            m_Painter.DrawText(look.label, rect, {px, style.color, TextAnchor::MiddleCenter, 0, false, 1});
        if (owner) Report(owner, look.label, drawn, true);
    }
    if (!look.glyph.empty()) {
        const Painter2D::TextExtent drawn = m_Painter.DrawText(
            look.glyph, rect,
            {int(std::max(6.0f, rect.height * 0.6f)), style.color, TextAnchor::MiddleCenter, 0, false, 1});
        if (owner) Report(owner, look.glyph, drawn, true);
    }
    if (clipped) ResetClip();
}

// Works with two rects: the untrimmed one places the picture and its texts, and WorldRect gives
// the part that shows. Sizes and scales use absolute values, so a mirrored sprite keeps a positive
// size.
void ScreenLayers::DrawSprite(const BaseSprite& sprite, const Mapping& map) {
    const SpriteDefinition* def = sprite.CurrentSprite();
    if (!def) return;
    const Color tint = sprite.color();
    if (tint.a <= 0) return;
    const Transform* t = sprite.transform();
    const Vector3 p = t->position();
    const Vector3 ls = t->lossyScale();
    const SpriteBounds full = sprite.GetUntrimmedBounds();
    const Vector2 size(std::fabs(full.size.x * ls.x), std::fabs(full.size.y * ls.y));
    const Rect worldFull(Vector2(p.x, p.y) - size * 0.5f, size);
    const Rect screenFull = map.ToScreen(worldFull);
    const Rect screenVisible = map.ToScreen(sprite.WorldRect());
    const Vector3 s = sprite.scale();
    // Borders and corners have one scale for both axes, so the smaller is taken: at 10 pixels per
    // unit, a sprite scaled 2 by 1 gets 10, not 20.
    const float scale = map.pixelsPerUnit * std::min(std::fabs(s.x * ls.x), std::fabs(s.y * ls.y));

    if (auto* tiled = dynamic_cast<const TiledSprite*>(&sprite)) {
        const float tw = def->size.x * std::fabs(s.x * ls.x) * map.pixelsPerUnit;
        const float th = def->size.y * std::fabs(s.y * ls.y) * map.pixelsPerUnit;
        // Tiles under one pixel are not drawn at all, which also keeps zero out of the divisions
        // below.
        if (tw < 1 || th < 1) return;
        // Rounds up so that a partial tile fills the rest: 100 pixels with tiles of 32 need 4
        // columns, the last cut to 4 pixels by Intersect. At most 64 tiles are drawn per axis,
        // counted from the lower left; a larger area stays bare beyond them.
        const int nx = std::min(64, int(std::ceil(screenFull.width / tw)));
        const int ny = std::min(64, int(std::ceil(screenFull.height / th)));
        (void)tiled;
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                const Rect tile(screenFull.x + float(i) * tw, screenFull.y + float(j) * th, tw, th);
                // Only the lower-left tile passes the owner, so the report gets one box and one
                // set of labels per tiled sprite, with that tile's rect rather than the whole
                // area.
                DrawLook(def->look, tint, tile, Intersect(tile, screenVisible), scale, true,
                         (i == 0 && j == 0) ? sprite.gameObject() : nullptr);
            }
        return;
    }
    bool fill = true;
    if (auto* sliced = dynamic_cast<const SlicedSprite*>(&sprite)) fill = !sliced->borderOnly();
    DrawLook(def->look, tint, screenFull, screenVisible, scale, fill, sprite.gameObject());
}

void ScreenLayers::DrawSpriteText(const SpriteText& text, const Mapping& map) {
    const std::string& shown = text.displayedText();
    if (shown.empty() || text.color().a <= 0) return;
    const Transform* t = text.transform();
    const Vector2 at = map.ToScreen(t->position());
    const float scale = std::fabs(text.scale().y * t->lossyScale().y) * map.pixelsPerUnit;
    Painter2D::TextStyle style;
    // Only the vertical scale sets the size: a font size of 0.5 units at scale 1 and 72 pixels per
    // unit gives 36. Sizes that round below 2 are skipped as unreadable.
    style.pixelSize = int(std::lround(text.fontSize() * scale));
    if (style.pixelSize < 2) return;
    style.color = text.color();
    style.anchor = text.anchor();
    style.lineAlign = text.alignment() == SpriteText::Alignment::Left     ? -1
                      : text.alignment() == SpriteText::Alignment::Center ? 0
                                                                          : 1;
    // A box of zero size makes the anchor place the text block around the transform's point. Line
    // alignment is passed separately, so centred lines can hang from a left anchor.
    const Painter2D::TextExtent drawn = m_Painter.DrawText(shown, Rect(at.x, at.y, 0, 0), style);
    Report(text.gameObject(), shown, drawn, false);
}

void ScreenLayers::DrawSprites(int width, int height) {
    if (m_Report) m_Report->Clear();
    m_Clipping = false;
    m_Width = width;
    m_Height = height;
    Mapping map;
    map.width = width;
    map.height = height;
    map.camera = SpriteCamera::Main();
    if (map.camera) {
        const Vector2 view = map.camera->viewSize();
        // A view 10 units high on a 720 pixel screen gives 72 pixels per unit; a view without
        // height falls back to 1.
        map.pixelsPerUnit = view.y > 0 ? float(height) / view.y : 1.0f;
    }
    struct Item {
        float z;
        size_t order;
        const BaseSprite* sprite;
        const SpriteText* text;
    };
    std::vector<Item> items;
    // Sprites and texts share one list so that they sort against each other by depth. The stable
    // sort keeps the order of this walk among equal depths.
    World::ForEachActiveObject([&](GameObject* go) {
        for (BaseSprite* s : go->GetComponents<BaseSprite>())
            if (s->isActiveAndEnabled() && s->rendererEnabled())
                items.push_back({s->transform()->position().z, items.size(), s, nullptr});
        for (SpriteText* s : go->GetComponents<SpriteText>())
            if (s->isActiveAndEnabled() && s->rendererEnabled())
                items.push_back({s->transform()->position().z, items.size(), nullptr, s});
        return true;
    });
    // The 2D camera looks down +z: farther sprites first, creation order among equals.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.z > b.z; });
    for (const Item& it : items) {
        if (it.sprite)
            DrawSprite(*it.sprite, map);
        else
            DrawSpriteText(*it.text, map);
    }
}

// Looks a sprite up by name over all collections and returns null if none has it, which callers
// draw as a plain box. The pointer belongs to the index and ends with the next rebuild, so look it
// up again each frame rather than storing it.
const SpriteDefinition* ScreenLayers::FindSprite(const std::string& name) {
    SpriteIndex& index = Engine::CurrentRunState<SpriteIndex>();
    if (!index.built || index.root != Resources::Root()) {
        index.built = true;
        index.root = Resources::Root();
        index.collections.clear();
        index.byName.clear();
        std::error_code ec;
        std::vector<std::string> names;
        // With the error code overload a missing folder does not throw; the loop just finds no
        // names and the index stays empty.
        for (std::filesystem::directory_iterator it(std::filesystem::path(index.root) / "Sprites", ec), end;
             !ec && it != end; it.increment(ec))
            if (it->path().extension() == ".json") names.push_back(it->path().stem().string());
        // Directory order is unspecified, and emplace keeps the first entry of a repeated name.
        // Sorting makes that choice stable: if collections a and b both have a sprite of one name,
        // the one from a is used.
        std::sort(names.begin(), names.end());
        for (const std::string& n : names)
            if (auto c = SpriteCollection::Load(n)) index.collections.push_back(c);
        for (const auto& c : index.collections)
            for (int i = 0; i < c->Count(); ++i) index.byName.emplace(c->GetSprite(i)->name, c->GetSprite(i));
    }
    auto it = index.byName.find(name);
    if (it != index.byName.end()) return it->second;
    if (!m_MissingLogged[name])
        Log::Warning(
            Format("canvas image: no sprite \"{0}\" in the sprite collections; drawn as a plain box", name));
    m_MissingLogged[name] = true;
    return nullptr;
}

// Draws a node, then its children over it. Alpha and clip are passed down by value, so a group's
// fade or a scroll view's clip reaches its own subtree and not its siblings. An inactive node ends
// the walk for its whole subtree.
void ScreenLayers::DrawCanvasTree(const ui::Canvas& root, Transform* node, float alpha, bool hasClip,
                                  const Rect& clip) {
    GameObject* go = node->gameObject();
    if (!go->activeSelf()) return;
    for (ui::CanvasGroup* g : go->GetComponents<ui::CanvasGroup>())
        if (g->isActiveAndEnabled()) alpha *= g->alpha();

    auto* rt = go->GetComponent<ui::RectTransform>();
    Rect screen;
    float pxScale = 1;
    // Stays false without a RectTransform, without a camera for a world space canvas, or with a
    // corner behind that camera. Such a node draws nothing itself, but its children are still
    // visited.
    bool placed = false;
    if (rt) {
        const Rect cr = rt->CanvasRect();
        if (root.renderMode() == ui::Canvas::RenderMode::WorldSpace) {
            Camera* cam = dynamic_cast<Camera*>(root.worldCamera());
            if (!cam) cam = Camera::main();
            if (cam) {
                const Transform* rtf = root.transform();
                const Vector3 a =
                    cam->WorldToScreenPoint(rtf->TransformPoint(Vector3(cr.xMin(), cr.yMin(), 0)));
                const Vector3 b =
                    cam->WorldToScreenPoint(rtf->TransformPoint(Vector3(cr.xMax(), cr.yMax(), 0)));
                if (a.z > 0 && b.z > 0) {
                    screen = Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                              std::max(a.y, b.y));
                    pxScale = cr.height > 0 ? screen.height / cr.height : 1;
                    placed = true;
                }
            }
        } else {
            const Vector2 a = root.CanvasToScreen(cr.min()), b = root.CanvasToScreen(cr.max());
            screen = Rect::MinMaxRect(a.x, a.y, b.x, b.y);
            const Rect own = rt->rect();
            // Pixels per unit of the node's own rect, including any scaling between it and the
            // canvas: a scale factor of 2 and a rect 50 high that covers 100 on the canvas give 4.
            pxScale = root.scaleFactor() * (own.height > 0 ? cr.height / own.height : 1);
            placed = true;
        }
    }
    if (placed && hasClip) SetClip(clip);
    if (placed) {
        for (ui::Graphic* g : go->GetComponents<ui::Graphic>()) {
            if (!g->isActiveAndEnabled()) continue;
            const Color c = WithAlpha(g->color(), alpha);
            if (c.a <= 0) continue;
            if (auto* text = dynamic_cast<ui::Text*>(g)) {
                Painter2D::TextStyle style;
                style.pixelSize = int(std::lround(float(text->fontSize()) * pxScale));
                style.color = c;
                style.anchor = text->alignment();
                style.wrap = true;
                style.lineSpacing = text->lineSpacing();
                if (style.pixelSize >= 2)
                    Report(go, text->text(), m_Painter.DrawText(text->text(), screen, style), false);
            } else if (auto* image = dynamic_cast<ui::Image*>(g)) {
                Rect visible = screen;
                if (image->type() == ui::Image::Type::Filled)
                    visible.width = screen.width * image->fillAmount();
                // An empty visible rect means "draw all" to the painter, so an image filled to 0
                // has to be skipped here or it would show in full. At 0.25, an image 200 wide
                // shows its left 50 pixels.
                if (visible.width <= 0) continue;
                const SpriteDefinition* def = image->sprite().empty() ? nullptr : FindSprite(image->sprite());
                if (def) {
                    const bool sliced = image->type() == ui::Image::Type::Sliced;
                    // A sliced image keeps its border and corners at canvas scale however far it
                    // is stretched. Others scale them with the picture, by the tighter axis: a 20
                    // by 20 sprite on 100 by 50 pixels gives min(5, 2.5) = 2.5.
                    const float fit = std::min(def->size.x > 0 ? screen.width / def->size.x : 1.0f,
                                               def->size.y > 0 ? screen.height / def->size.y : 1.0f);
                    DrawLook(def->look, c, screen, visible, sliced ? pxScale : fit, true, go);
                } else {
                    m_Painter.DrawBox({screen, visible, c});
                    if (m_Report) m_Report->boxes.push_back({Ref<GameObject>(go), screen});
                }
            } else if (auto* raw = dynamic_cast<ui::RawImage*>(g)) {
                // Its picture tinted by its colour (uv from the lower left, as the picture's v runs
                // bottom up once uploaded); without one, the tint alone.
                Painter2D::Box box{screen, screen, c};
                // One arm is a temporary, so the conditional yields an Entry by value, and the
                // const reference keeps it alive to the end of this block.
                const GlTextures::Entry& t =
                    raw->texture().empty() ? GlTextures::Entry{} : m_Textures.Get(raw->texture());
                if (t.id) {
                    const Rect uv = raw->uvRect();
                    box.texture = t.id;
                    box.u0 = uv.x;
                    box.v0 = uv.y;
                    box.u1 = uv.x + uv.width;
                    box.v1 = uv.y + uv.height;
                }
                m_Painter.DrawBox(box);
                if (m_Report) m_Report->boxes.push_back({Ref<GameObject>(go), screen});
            }
        }
    }
    // A scroll view shows its content only inside its viewport.
    if (auto* scroll = go->GetComponent<ui::ScrollRect>(); scroll && scroll->isActiveAndEnabled() && placed) {
        if (ui::RectTransform* vp = scroll->viewport()) {
            const Rect vr = vp->CanvasRect();
            const Vector2 a = root.CanvasToScreen(vr.min()), b = root.CanvasToScreen(vr.max());
            const Rect view = Rect::MinMaxRect(a.x, a.y, b.x, b.y);
            // Intersecting with the outer clip means a nested scroll view can only narrow what its
            // parent shows. The scroll view's own graphics were drawn above with the outer clip;
            // the new one applies to all its children.
            const Rect inner = hasClip ? Intersect(clip, view) : view;
            for (Transform* child : node->Children()) DrawCanvasTree(root, child, alpha, true, inner);
            // Puts the outer state back, because later nodes set a clip only when they have one;
            // without the reset they would be cut to this viewport.
            if (hasClip)
                SetClip(clip);
            else
                ResetClip();
            return;
        }
    }
    for (Transform* child : node->Children()) DrawCanvasTree(root, child, alpha, hasClip, clip);
}

void ScreenLayers::DrawCanvases(int width, int height) {
    m_Width = width;
    m_Height = height;
    std::vector<ui::Canvas*> roots;
    for (ui::Canvas* c : FindObjectsOfType<ui::Canvas>())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    // Lower sorting orders are drawn first and end up underneath; equal ones keep the order in
    // which they were found. Nested canvases are left out of the list because the walk from their
    // root reaches them.
    std::stable_sort(roots.begin(), roots.end(), [](const ui::Canvas* a, const ui::Canvas* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    for (ui::Canvas* c : roots) {
        DrawCanvasTree(*c, c->transform(), 1.0f, false, Rect());
        ResetClip();
    }
}

}  // namespace eng::sdl
