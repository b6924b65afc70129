// Where the outing's HUD parts stand on the screen, for the layout checks: a part found by name
// under the HUD's roots, shown or not, and the area its drawn sprites cover.
#pragma once

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Rect.h"
#include "engine/sprite/BaseSprite.h"

namespace tarn::test {

// The phone-shaped screens the layout is checked on.
struct ScreenSize {
    int w, h;
};
inline void PrintTo(const ScreenSize& s, std::ostream* os) {
    *os << s.w << " x " << s.h;
}
inline const ScreenSize kPhoneScreens[] = {{640, 360}, {960, 540}, {1280, 720}, {1920, 1080}};
inline std::string ScreenName(const ScreenSize& s) {
    return std::to_string(s.w) + "x" + std::to_string(s.h);
}

inline eng::GameObject* FindDeep(eng::Transform* t, const std::string& name) {
    if (!t) return nullptr;
    if (t->gameObject()->name() == name) return t->gameObject();
    for (eng::Transform* child : t->Children())
        if (eng::GameObject* found = FindDeep(child, name)) return found;
    return nullptr;
}

inline eng::GameObject* HudPart(const std::string& name) {
    for (const char* root : {"InGameGUIManager", "BoatHud"})
        if (eng::GameObject* r = eng::GameObject::Find(root))
            if (eng::GameObject* found = FindDeep(r->transform(), name)) return found;
    return nullptr;
}

// The screen area of the part: the union of its drawn sprites, in pixels from the screen's centre.
inline bool AreaOf(eng::GameObject* go, eng::Rect& out) {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (eng::BaseSprite* s : go->GetComponentsInChildren<eng::BaseSprite>()) {
        if (!s->enabled() || !s->rendererEnabled()) continue;
        const eng::Rect r = s->WorldRect();
        if (r.width <= 0.0f || r.height <= 0.0f) continue;
        if (!any) {
            x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
            any = true;
        } else {
            x0 = std::min(x0, r.x), y0 = std::min(y0, r.y);
            x1 = std::max(x1, r.x + r.width), y1 = std::max(y1, r.y + r.height);
        }
    }
    out = eng::Rect(x0, y0, x1 - x0, y1 - y0);
    return any;
}

inline bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

inline std::string Describe(const eng::Rect& r) {
    return "(" + std::to_string(int(r.x)) + ", " + std::to_string(int(r.y)) + ", " +
           std::to_string(int(r.width)) + " x " + std::to_string(int(r.height)) + ")";
}

}  // namespace tarn::test
