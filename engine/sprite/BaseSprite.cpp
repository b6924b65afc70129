/*
 * Chooses a sprite's image from a collection and works out the area it covers. The SetSprite()
 * overloads look the image up before they change anything, so a failed call leaves the sprite as
 * it was. The bounds build on each other: DrawnSize() times the sprite's scale, then the crop from
 * VisibleFraction(), then the transform in WorldRect(). Derived sprites change the result by
 * overriding the two virtual steps.
 */
#include "engine/sprite/BaseSprite.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

BaseSprite::BaseSprite(std::shared_ptr<const SpriteCollection> collection, const std::string& name) {
    m_Collection = std::move(collection);
    // While this constructor runs, the virtual OnSpriteChanged() resolves to the empty base
    // version, so a derived class has to do its own first setup. A null collection leaves the id
    // at -1 without an error line.
    if (m_Collection) SetSprite(name);
}

BaseSprite::BaseSprite(const std::string& collectionName, const std::string& name)
    : BaseSprite(SpriteCollection::Load(collectionName), name) {}

std::string BaseSprite::Describe() const {
    // The object is not attached yet while the constructor runs.
    return gameObject() ? gameObject()->name() : std::string("(new sprite)");
}

bool BaseSprite::SetSprite(const std::string& name) {
    const int id = m_Collection ? m_Collection->GetSpriteIdByName(name) : -1;
    if (id < 0) {
        Log::Error(Format("Sprite {0}: {1} has no sprite \"{2}\"; the image is kept", Describe(),
                          m_Collection ? "collection " + m_Collection->name() : std::string("no collection"),
                          name));
        return false;
    }
    return SetSprite(id);
}

bool BaseSprite::SetSprite(int spriteId) {
    if (!m_Collection || !m_Collection->GetSprite(spriteId)) {
        Log::Error(Format("Sprite {0}: no sprite number {1}; the image is kept", Describe(), spriteId));
        return false;
    }
    // Choosing the image already shown succeeds but does not call OnSpriteChanged(), so what
    // derived sprites set since then is not reset.
    if (spriteId != m_SpriteId) {
        m_SpriteId = spriteId;
        OnSpriteChanged();
    }
    return true;
}

bool BaseSprite::SetSprite(std::shared_ptr<const SpriteCollection> collection, const std::string& name) {
    const int id = collection ? collection->GetSpriteIdByName(name) : -1;
    if (id < 0) {
        Log::Error(Format("Sprite {0}: {1} has no sprite \"{2}\"; the image is kept", Describe(),
                          collection ? "collection " + collection->name() : std::string("no collection"),
                          name));
        return false;
    }
    // Compared before the move below, which empties the parameter. The same id in another
    // collection counts as a change.
    const bool changed = collection != m_Collection || id != m_SpriteId;
    m_Collection = std::move(collection);
    m_SpriteId = id;
    if (changed) OnSpriteChanged();
    return true;
}

const SpriteDefinition* BaseSprite::CurrentSprite() const {
    return m_Collection ? m_Collection->GetSprite(m_SpriteId) : nullptr;
}

std::optional<std::string> BaseSprite::CurrentSpriteName() const {
    const SpriteDefinition* s = CurrentSprite();
    if (!s) return std::nullopt;
    return s->name;
}

Vector2 BaseSprite::DrawnSize() const {
    const SpriteDefinition* s = CurrentSprite();
    // Without an image the size is zero, so the bounds collapse to a point instead of failing.
    return s ? s->size : Vector2();
}

SpriteBounds BaseSprite::GetUntrimmedBounds() const {
    const Vector2 size = DrawnSize();
    return {Vector3(), Vector3(size.x * m_Scale.x, size.y * m_Scale.y, 0)};
}

SpriteBounds BaseSprite::GetBounds() const {
    const SpriteBounds full = GetUntrimmedBounds();
    const Rect f = VisibleFraction();
    // The visible part of a box centred on 0: its centre moves with the crop.
    const Vector3 size(full.size.x * f.width, full.size.y * f.height, 0);
    // The crop's middle, as a fraction, is measured from the box's middle at 0.5. The left half of
    // a 100 wide box (x 0, width 0.5) gives 100 * (0 + 0.25 - 0.5) = -25 with size 50, so it spans
    // -50 to 0.
    const Vector3 center(full.size.x * (f.x + f.width * 0.5f - 0.5f),
                         full.size.y * (f.y + f.height * 0.5f - 0.5f), 0);
    return {center, size};
}

Rect BaseSprite::WorldRect() const {
    const SpriteBounds b = GetBounds();
    const Vector3 p = transform()->position();
    const Vector3 s = transform()->lossyScale();
    // A mirrored object has a negative scale: the size stays positive, while the centre keeps the
    // sign, so a crop centred at -25 moves to +25 under scale -1.
    const Vector2 size(Mathf::Abs(b.size.x * s.x), Mathf::Abs(b.size.y * s.y));
    const Vector2 center(p.x + b.center.x * s.x, p.y + b.center.y * s.y);
    return Rect(center - size * 0.5f, size);
}

}  // namespace eng
