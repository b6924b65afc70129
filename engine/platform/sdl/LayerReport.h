// What the flat layers drew in one frame, kept only while asked for, so that a check can go over a
// screen as the player saw it: every text with the box its glyphs inked and the characters no font
// had, and the box of every sprite and canvas image (the frames texts sit in).
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"

namespace eng::sdl {

struct LayerReport {
    struct Text {
        Ref<GameObject> object;
        std::string text;
        Rect ink;  // screen pixels from the lower left; zero size: nothing inked
        bool clipped = false;
        Rect clip;  // the viewport it was cut to, while clipped
        int missingGlyphs = 0;
        bool label = false;  // a sprite's own label, fitted into its sprite
    };
    struct Box {
        Ref<GameObject> object;
        Rect rect;  // screen pixels from the lower left
    };
    std::vector<Text> texts;
    std::vector<Box> boxes;

    void Clear() {
        texts.clear();
        boxes.clear();
    }
};

}  // namespace eng::sdl
