#include "tests/window/ScreenCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>
#include <sstream>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/GlRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace tarn::test {

namespace {

// Glyph edges are rounded to whole pixels: a pixel or two over an edge is not a text outside it.
constexpr float kScreenCheckSlack = 2.0f;

std::string ScreenCheckPath(eng::GameObject* object) {
    if (!object) return "(gone)";
    std::string path = object->name();
    for (eng::Transform* t = object->transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

bool ScreenCheckInside(const eng::Rect& inner, const eng::Rect& outer) {
    return inner.xMin() >= outer.xMin() - kScreenCheckSlack &&
           inner.yMin() >= outer.yMin() - kScreenCheckSlack &&
           inner.xMax() <= outer.xMax() + kScreenCheckSlack &&
           inner.yMax() <= outer.yMax() + kScreenCheckSlack;
}

std::string ScreenCheckBox(const eng::Rect& r) {
    // Far-off boxes are written clamped: a float past an int's range has no int.
    const auto px = [](float v) { return std::isnan(v) ? 0 : int(std::clamp(v, -1e6f, 1e6f)); };
    std::ostringstream out;
    out << "(" << px(r.xMin()) << ", " << px(r.yMin()) << ")-(" << px(r.xMax()) << ", " << px(r.yMax())
        << ")";
    return out.str();
}

eng::Rect ScreenCheckClip(const eng::Rect& a, const eng::Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return eng::Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// A canvas button's box on the screen; false off a screen canvas.
bool CanvasButtonBox(eng::GameObject* go, eng::Rect& screen) {
    auto* rt = eng::ui::RectTransform::Of(go);
    if (!rt) return false;
    eng::ui::Canvas* root = nullptr;
    for (eng::Transform* t = go->transform(); t && !root; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<eng::ui::Canvas>(); c && c->isRootCanvas()) root = c;
    if (!root || root->renderMode() == eng::ui::Canvas::RenderMode::WorldSpace) return false;
    const eng::Rect cr = rt->CanvasRect();
    const eng::Vector2 a = root->CanvasToScreen(cr.min()), b = root->CanvasToScreen(cr.max());
    screen =
        eng::Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    return true;
}

// Faults the check finds on purpose-made layouts, each with why it is not one: the kind of fault
// and a piece of the object's path.
struct KnownScreenFault {
    const char* kind;
    const char* path;
    const char* why;
};
constexpr KnownScreenFault kKnownScreenFaults[] = {
    {"text outside its frame: ", "/ActionButtonGUI/ActionButton",
     "a locked action button's unlock level is its caption, under the small lock"},
    {"text off the screen: ", "EquipWindow/OpenButton/CloseButton/Panel/",
     "the closed lure equip window is parked past the right edge, only its tab showing"},
    {"button off the screen: ", "EquipWindow/OpenButton/CloseButton/Panel/",
     "the closed lure equip window is parked past the right edge, only its tab showing"},
};

bool KnownScreenFaultOf(const std::string& fault) {
    for (const KnownScreenFault& k : kKnownScreenFaults)
        if (fault.rfind(k.kind, 0) == 0 && fault.find(k.path) != std::string::npos) return true;
    return false;
}

ScreenWatch*& CurrentWatch() {
    static ScreenWatch* current = nullptr;
    return current;
}

}  // namespace

bool LooksLikeTextKey(const std::string& text) {
    static const std::regex key("[a-z][a-z0-9_]*(/[A-Za-z0-9_]+)+");
    return std::regex_match(text, key);
}

std::vector<std::string> CheckScreen(const eng::sdl::LayerReport& report, int width, int height,
                                     const std::vector<std::string>& failedLookups) {
    std::vector<std::string> faults;
    for (const std::string& line : failedLookups) faults.push_back("text lookup failed: " + line);
    const eng::Rect screen(0, 0, float(width), float(height));
    std::unordered_map<const eng::GameObject*, eng::Rect> frames;
    for (const auto& box : report.boxes)
        if (box.object) frames.emplace(box.object.Get(), box.rect);

    for (const auto& text : report.texts) {
        eng::GameObject* owner = text.object.Get();
        const std::string where = ScreenCheckPath(owner) + " \"" + text.text + "\"";
        if (LooksLikeTextKey(text.text)) faults.push_back("raw text key: " + where);
        if (text.missingGlyphs > 0)
            faults.push_back("missing glyphs (" + std::to_string(text.missingGlyphs) + "): " + where);
        eng::Rect ink = text.ink;
        if (text.clipped) ink = ScreenCheckClip(ink, text.clip);
        if (ink.width <= 0 || ink.height <= 0) continue;
        if (!ScreenCheckInside(ink, screen)) {
            faults.push_back("text off the screen: " + where + " at " + ScreenCheckBox(ink));
            continue;
        }
        // A sprite's own label is fitted into its sprite; other texts sit in the nearest drawn box
        // above them that they are drawn on: the panel or button they belong to. A number beside
        // its small icon does not touch the icon, and its frame is the panel further up.
        if (text.label || !owner) continue;
        for (eng::Transform* t = owner->transform()->parent(); t; t = t->parent()) {
            auto it = frames.find(t->gameObject());
            if (it == frames.end()) continue;
            const eng::Rect on = ScreenCheckClip(ink, it->second);
            if (on.width <= 0 || on.height <= 0) continue;
            if (!ScreenCheckInside(ink, it->second))
                faults.push_back("text outside its frame: " + where + " at " + ScreenCheckBox(ink) +
                                 ", frame " + ScreenCheckPath(t->gameObject()) + " " +
                                 ScreenCheckBox(it->second));
            break;
        }
    }

    // Only buttons that show count: an unseen touch area (a tap beside a window closes it) may
    // reach past the edges.
    eng::World::ForEachActiveObject([&](eng::GameObject* go) {
        if (!frames.count(go)) return true;
        eng::Rect box;
        bool touchable = false;
        for (eng::SpriteButton* b : go->GetComponents<eng::SpriteButton>())
            if (b->isActiveAndEnabled() && b->ScreenBox(box)) touchable = true;
        if (!touchable)
            for (eng::ui::Button* b : go->GetComponents<eng::ui::Button>())
                if (b->isActiveAndEnabled() && b->interactable() && CanvasButtonBox(go, box))
                    touchable = true;
        // A touch-anywhere area covers the whole screen and is not a button off it.
        const bool wholeScreen =
            box.xMin() <= 0 && box.yMin() <= 0 && box.xMax() >= float(width) && box.yMax() >= float(height);
        if (touchable && box.width > 0 && box.height > 0 && !wholeScreen && !ScreenCheckInside(box, screen))
            faults.push_back("button off the screen: " + ScreenCheckPath(go) + " at " + ScreenCheckBox(box));
        return true;
    });
    return faults;
}

ScreenWatch::ScreenWatch() : m_Outer(CurrentWatch()) {
    CurrentWatch() = this;
    // The text layer logs each lookup that found no text; the lines still reach the terminal.
    m_Lookups->previous =
        eng::Log::SetSink([lookups = m_Lookups](eng::LogLevel level, std::string_view line) {
            if (lookups->watching && line.rfind("Missing:", 0) == 0) lookups->failed.emplace_back(line);
            if (lookups->previous) {
                lookups->previous(level, line);
            } else if (level >= eng::Log::ConsoleLevel()) {
                const char* prefix = level == eng::LogLevel::Error     ? "error: "
                                     : level == eng::LogLevel::Warning ? "warning: "
                                     : level == eng::LogLevel::Debug   ? "debug: "
                                                                       : "";
                std::fprintf(stderr, "%s%.*s\n", prefix, int(line.size()), line.data());
            }
        });
    if (auto* gl = dynamic_cast<eng::sdl::GlRenderer*>(&eng::RenderSystem::renderer()))
        gl->set_reportLayers(true);
}

ScreenWatch::~ScreenWatch() {
    m_Lookups->watching = false;
    eng::Log::SetSink(m_Lookups->previous);
    if (auto* gl = dynamic_cast<eng::sdl::GlRenderer*>(&eng::RenderSystem::renderer()))
        gl->set_reportLayers(false);
    CurrentWatch() = m_Outer;
}

ScreenWatch* ScreenWatch::Current() {
    return CurrentWatch();
}

std::vector<std::string> ScreenWatch::Check() {
    auto* gl = dynamic_cast<eng::sdl::GlRenderer*>(&eng::RenderSystem::renderer());
    if (!gl) return {};
    const eng::Image frame = eng::RenderSystem::ReadScreen();
    std::vector<std::string> faults =
        CheckScreen(gl->layerReport(), frame.width, frame.height, m_Lookups->failed);
    m_Lookups->failed.clear();
    std::erase_if(faults, KnownScreenFaultOf);
    return faults;
}

}  // namespace tarn::test
