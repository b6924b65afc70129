// What every sprite of the 2D kit has: an image chosen by name within its collection, a colour with
// alpha, its own scale vector (separate from the transform's scale: layout code scales one and
// tweens the other) and a renderer flag. The plain, clipped, sliced, tiled and animated sprites
// derive from it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ColorTarget.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/sprite/SpriteCollection.h"

namespace eng {

// A box in the sprite's local space (before its transform), z size 0.
struct SpriteBounds {
    Vector3 center;
    Vector3 size;
};

class BaseSprite : public Behaviour, public IColorTarget {
  public:
    const std::shared_ptr<const SpriteCollection>& collection() const { return m_Collection; }

    // Shows the image of that name in this sprite's own collection. A name the collection lacks
    // (or no collection) keeps the current image and writes an error line; false then.
    bool SetSprite(const std::string& name);
    bool SetSprite(int spriteId);
    // Switches collection and image together; a missing name keeps both as they were.
    bool SetSprite(std::shared_ptr<const SpriteCollection> collection, const std::string& name);
    int spriteId() const { return m_SpriteId; }
    // The image shown, or null while none is set up.
    const SpriteDefinition* CurrentSprite() const;
    // The name of the image shown; nullopt (a failed read) while no image is set up, so a caller
    // can report the sprite instead of acting on a made-up name.
    std::optional<std::string> CurrentSpriteName() const;

    Color color() const { return m_Color; }
    void set_color(const Color& c) { m_Color = c; }
    Color GetColor() const override { return m_Color; }
    void SetColor(const Color& c) override { m_Color = c; }

    const Vector3& scale() const { return m_Scale; }
    void set_scale(const Vector3& s) { m_Scale = s; }

    bool rendererEnabled() const { return m_RendererEnabled; }
    void set_rendererEnabled(bool on) { m_RendererEnabled = on; }

    // The drawn area in local space: the image's size (or the sliced/tiled dimensions, or the
    // clipped part) times the sprite's scale, centred on the object.
    SpriteBounds GetBounds() const;
    // The same before clipping.
    SpriteBounds GetUntrimmedBounds() const;
    // The drawn area on the 2D camera's plane (world x, y), through the transform's position and
    // world scale; rotation is ignored, as interface sprites are not turned.
    Rect WorldRect() const;

  protected:
    BaseSprite() = default;
    BaseSprite(std::shared_ptr<const SpriteCollection> collection, const std::string& name);
    BaseSprite(const std::string& collectionName, const std::string& name);
    // The image's area before the sprite's scale, in pixels.
    virtual Vector2 DrawnSize() const;
    // The part of the drawn area that shows, as fractions of it (clipped sprites crop it).
    virtual Rect VisibleFraction() const { return Rect(0, 0, 1, 1); }
    // Called when the image changes (sliced and tiled sprites take its size as their dimensions).
    virtual void OnSpriteChanged() {}

  private:
    std::string Describe() const;

    std::shared_ptr<const SpriteCollection> m_Collection;
    int m_SpriteId = -1;
    Color m_Color = Color::white();
    Vector3 m_Scale = Vector3(1, 1, 1);
    bool m_RendererEnabled = true;
};

}  // namespace eng
