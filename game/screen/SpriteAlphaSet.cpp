/*
 * Rewrites only the alpha each frame, on the sprite looked up once in Start: with AlphaRate 2 it
 * peaks at 0.5 s and is 0 again at 1 s.
 */
#include "game/screen/SpriteAlphaSet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/sprite/Sprite.h"

namespace tarn {

void SpriteAlphaSet::Start() {
    sprite = GetComponent<eng::Sprite>();
}

void SpriteAlphaSet::Update() {
    eng::BaseSprite* s = sprite.Get();
    if (!s) return;
    eng::Color c = s->color();
    c.a = eng::Mathf::PingPong(eng::Time::time() * AlphaRate, 1.0f);
    s->set_color(c);
}

}  // namespace tarn
