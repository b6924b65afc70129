/*
 * Looks up the sprite once at start, then after each frame's updates compares its world size and
 * position with half the screen. A sprite that falls short of the chosen edge is pushed out to it;
 * without a sprite nothing is moved.
 */
#include "game/screen/FitWallUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace tarn {

void FitWallUI::Start() {
    mySprite = GetComponent<eng::Sprite>();
}

void FitWallUI::LateUpdate() {
    eng::Sprite* sprite = mySprite.Get();
    if (!sprite) return;
    // Halved in whole pixels: the edge of an odd screen sits on the pixel below the half.
    const float halfW = float(eng::Screen::width() / 2), halfH = float(eng::Screen::height() / 2);
    const eng::Vector2 b = sprite->WorldRect().size();
    eng::Vector3 p = transform()->position();
    switch (fitDirect) {
        case Direction::Right:
            // The position counts as the sprite's middle: on a 640 wide screen a 100 wide sprite
            // at x 200 goes to 270, its right side on 320, while one at 300 stays.
            if (p.x < halfW - b.x / 2) p.x = halfW - b.x / 2;
            break;
        case Direction::Down:
            if (p.y > -halfH + b.y / 2) p.y = -halfH + b.y / 2;
            break;
        case Direction::Left:
            if (p.x > -halfW + b.x / 2) p.x = -halfW + b.x / 2;
            break;
        case Direction::Up:
            if (p.y < halfH - b.y / 2) p.y = halfH - b.y / 2;
            break;
    }
    transform()->set_position(p);
}

}  // namespace tarn
