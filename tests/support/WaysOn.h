// The controls a player can press on the screen now: shown sprite buttons whose completed press
// reaches a method by name, each with the screen point at its middle. A panel state with none of
// these (and nothing that moves on by itself) is a dead end.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"
#include "engine/math/Vector2.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteCamera.h"
#include "tests/engine/ui/TouchFeed.h"

namespace tarn::test {

struct WayOn {
    eng::SpriteButton* button = nullptr;
    std::string name;  // the button's object
    std::string method;
    eng::Vector2 at;  // screen pixels from the lower-left corner
};

// Whether some component of `target` lists `method`.
inline bool Resolves(eng::GameObject* target, const std::string& method) {
    if (!target || method.empty()) return false;
    for (eng::Component* c : target->GetComponents<eng::Component>())
        if (eng::MethodRegistry::Find(c, method)) return true;
    return false;
}

inline std::vector<WayOn> WaysOn() {
    std::vector<WayOn> ways;
    eng::SpriteCamera* camera = eng::SpriteCamera::Main();
    if (!camera) return ways;
    const float w = float(eng::Screen::width()), h = float(eng::Screen::height());
    for (eng::SpriteButton* b : eng::FindObjectsOfType<eng::SpriteButton>()) {
        if (!b->gameObject()->activeInHierarchy() || !b->enabled()) continue;
        const std::string& method = b->messageName();
        if (!Resolves(b->targetObject(), method)) continue;
        const eng::Vector3 p = camera->WorldToScreenPoint(b->transform()->position());
        if (p.x < 0 || p.y < 0 || p.x > w || p.y > h || !b->HitTest({p.x, p.y})) continue;
        ways.push_back({b, b->gameObject()->name(), method, {p.x, p.y}});
    }
    return ways;
}

inline std::string Names(const std::vector<WayOn>& ways) {
    std::string text;
    for (const WayOn& w : ways) text += (text.empty() ? "" : ", ") + w.name + " -> " + w.method;
    return text.empty() ? "(none)" : text;
}

// The shown way on whose object is `name`, or null.
inline const WayOn* FindWay(const std::vector<WayOn>& ways, const std::string& name) {
    for (const WayOn& w : ways)
        if (w.name == name) return &w;
    return nullptr;
}

// The shown buttons of any kind under a screen point: a tap there presses them all.
inline std::vector<std::string> ButtonsAt(const eng::Vector2& at) {
    std::vector<std::string> names;
    for (eng::SpriteButton* b : eng::FindObjectsOfType<eng::SpriteButton>())
        if (b->gameObject()->activeInHierarchy() && b->enabled() && b->HitTest(at))
            names.push_back(b->gameObject()->name());
    return names;
}

}  // namespace tarn::test
