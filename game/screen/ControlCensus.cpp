/*
 * Builds a list of the controls a player could use right now and, while watching, logs it once a
 * period and raises an error after too long without any way on. Three gatherers append to one
 * list, in the order sprite buttons, canvas controls, held buttons, and share one helper that
 * clips a box to the screen. The settings, the counters and the back key hook sit in one state
 * object of the current engine run, so Start and SetBackKeyCheck may come in either order. Tick
 * does the periodic work and can also be called directly.
 */
#include "game/screen/ControlCensus.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/sprite/BaseSprite.h"
#include "engine/sprite/SpriteButton.h"
#include "engine/sprite/SpriteCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/screen/ButtonDown.h"
#include "game/screen/TouchBlocker.h"

namespace tarn {

namespace {

// lastLine is the clock time of the latest look, negative until the first one. withoutWayOn adds
// up the seconds with neither a control nor a back key, and reported holds the stuck error to one
// per such stretch.
struct CensusOfRun {
    ControlCensus::BackKeyCheck backKey;
    bool watching = false;
    float period = 1.0f;
    float stuckAfter = 60.0f;
    double lastLine = -1.0;
    float withoutWayOn = 0.0f;
    bool reported = false;
};
CensusOfRun& CensusRun() {
    return eng::Engine::CurrentRunState<CensusOfRun>();
}

// The part of a box on the screen; false when none of it is.
bool OnScreenPart(const eng::Rect& box, eng::Rect& part) {
    const float w = float(eng::Screen::width()), h = float(eng::Screen::height());
    const float x0 = std::max(box.xMin(), 0.0f), y0 = std::max(box.yMin(), 0.0f);
    const float x1 = std::min(box.xMax(), w), y1 = std::min(box.yMax(), h);
    // Less than one pixel in either direction counts as off the screen. On a screen 1080 wide, a
    // box from x 1000 to 1200 is kept as 1000 to 1080, while one from 1079.5 to 1200 leaves 0.5
    // and is refused. On refusal the caller's part is left untouched.
    if (x1 - x0 < 1.0f || y1 - y0 < 1.0f) return false;
    part = eng::Rect::MinMaxRect(x0, y0, x1, y1);
    return true;
}

void AddSpriteButtons(std::vector<ControlCensus::Control>& out) {
    for (eng::SpriteButton* b : eng::FindObjectsOfType<eng::SpriteButton>()) {
        eng::Rect box, part;
        // The order matters: ScreenBox fills the box that OnScreenPart then clips, and the part is
        // needed for the touch test below.
        if (!b->isActiveAndEnabled() || !b->HasReceivers() || !b->ScreenBox(box) || !OnScreenPart(box, part))
            continue;
        // A touch the canvas claims never reaches a sprite button, nor does one behind a window.
        if (!eng::ui::EventSystem::RaycastAll(part.center()).empty() || !TouchBlocker::AllowsPress(b))
            continue;
        out.push_back({b->gameObject()->name(), part, true});
    }
}

void AddCanvasControls(std::vector<ControlCensus::Control>& out) {
    // Several graphics can lead to the same press target, such as a button's picture and its
    // label. The set keeps that target to one entry, named after the target but boxed by the first
    // graphic that reached it.
    std::set<eng::Component*> seen;
    for (eng::ui::Graphic* g : eng::FindObjectsOfType<eng::ui::Graphic>()) {
        if (!g->raycastTarget() || !g->isActiveAndEnabled()) continue;
        eng::ui::Canvas* canvas = g->rectTransform()->canvas();
        if (!canvas) continue;
        const eng::Rect r = g->rectTransform()->CanvasRect();
        const eng::ui::Canvas* root = canvas->rootCanvas();
        const eng::Vector2 a = root->CanvasToScreen(r.min()), b = root->CanvasToScreen(r.max());
        eng::Rect part;
        // Sorting the converted corners gives a proper rectangle whichever way the canvas axes run
        // on the screen.
        if (!OnScreenPart(eng::Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                                std::max(a.y, b.y)),
                          part))
            continue;
        // The probe uses the centre of the visible part, not of the whole graphic, so a control
        // partly off the screen is tested at a point a finger can reach.
        eng::Component* target = eng::ui::EventSystem::PressTargetAt(part.center());
        if (!target || !seen.insert(target).second) continue;
        // A button leads somewhere only with a click listener; other controls take the press themselves.
        if (const auto* button = dynamic_cast<const eng::ui::Button*>(target);
            button && button->onClick.Count() == 0)
            continue;
        out.push_back({target->gameObject()->name(), part, true});
    }
}

void AddHeldButtons(std::vector<ControlCensus::Control>& out) {
    for (ButtonDown* b : eng::FindObjectsOfType<ButtonDown>()) {
        const eng::Collider* collider = b->GetComponent<eng::Collider>();
        if (!b->isActiveAndEnabled() || !b->targetObj || b->sendMessage.empty() || !collider ||
            !collider->enabled())
            continue;
        // An entry starts without a box and stays so for a world object or when there is no 2D
        // camera. It still counts as a way on, but LiveBoxes and the boxes in the log leave it
        // out.
        ControlCensus::Control c{b->gameObject()->name(), {}, false};
        // An interface object's box, as the first 2D camera shows it.
        const eng::SpriteCamera* camera = eng::SpriteCamera::Main();
        if (camera && b->GetComponent<eng::BaseSprite>()) {
            const eng::Bounds bounds = collider->bounds();
            const eng::Vector3 p = camera->WorldToScreenPoint(bounds.min());
            const eng::Vector3 q = camera->WorldToScreenPoint(bounds.max());
            c.hasBox = OnScreenPart(eng::Rect::MinMaxRect(std::min(p.x, q.x), std::min(p.y, q.y),
                                                          std::max(p.x, q.x), std::max(p.y, q.y)),
                                    c.box);
            // An interface object known to be off the screen is dropped, whereas a world object is
            // listed without its place being checked.
            if (!c.hasBox) continue;
        }
        out.push_back(std::move(c));
    }
}

// Object names in the line are single words, so the soak can split it.
std::string OneWord(std::string name) {
    // Replaces the separators of the log line as well as control characters: "Menu A;1" becomes
    // "Menu_A_1". An empty name becomes a single underscore, so the field is never missing.
    for (char& ch : name)
        if (ch == ' ' || ch == ';' || ch == '|' || ch < ' ') ch = '_';
    return name.empty() ? "_" : name;
}

void LogCensus(const std::vector<ControlCensus::Control>& controls, bool backKey) {
    std::string line;
    char buf[96];
    std::snprintf(buf, sizeof buf, "controls: t=%.1f scene=", eng::Time::realtimeAsDouble());
    line += buf;
    line += OneWord(eng::SceneManager::GetActiveScene().name());
    // The live figure includes controls without a box, so it can be larger than the number of
    // boxes after the bar.
    std::snprintf(buf, sizeof buf, " live=%zu back=%s |", controls.size(), backKey ? "on" : "off");
    line += buf;
    bool first = true;
    for (const ControlCensus::Control& c : controls) {
        if (!c.hasBox) continue;
        std::snprintf(buf, sizeof buf, "%s %.0f,%.0f,%.0f,%.0f ", first ? "" : ";", c.box.x, c.box.y,
                      c.box.width, c.box.height);
        line += buf;
        line += OneWord(c.name);
        first = false;
    }
    eng::Log::Info(line);
}

}  // namespace

std::vector<ControlCensus::Control> ControlCensus::LiveControls() {
    std::vector<Control> out;
    AddSpriteButtons(out);
    AddCanvasControls(out);
    AddHeldButtons(out);
    return out;
}

std::vector<eng::Rect> ControlCensus::LiveBoxes() {
    std::vector<eng::Rect> boxes;
    for (const Control& c : LiveControls())
        if (c.hasBox) boxes.push_back(c.box);
    return boxes;
}

void ControlCensus::SetBackKeyCheck(BackKeyCheck check) {
    CensusRun().backKey = std::move(check);
}

bool ControlCensus::BackKeyLeadsOn() {
    const BackKeyCheck& check = CensusRun().backKey;
    return check && check();
}

void ControlWatch::Start(float period, float stuckAfter) {
    CensusOfRun& run = CensusRun();
    // The floor keeps the period above zero whatever the caller passes.
    run.period = std::max(period, 0.01f);
    run.stuckAfter = stuckAfter;
    // A second Start changes the period and the stuck time but adds no second hook, and the
    // seconds counted so far carry on.
    if (run.watching) return;
    run.watching = true;
    // After the frame's updates, when the screens have settled what they show.
    eng::Engine::Current()->AddHook(eng::Engine::Phase::EndOfFrame, [] { Tick(); });
}

void ControlWatch::Tick() {
    CensusOfRun& run = CensusRun();
    const double now = eng::Time::realtimeAsDouble();
    // A look once a period: the census walks every object, too much for every frame of an outing.
    if (run.lastLine >= 0 && now - run.lastLine < run.period - 1e-6) return;
    // The first look has no earlier one to measure from and adds nothing. With looks at 5, 6 and 7
    // s and no way on, withoutWayOn goes 0, 1, 2.
    const float since = run.lastLine < 0 ? 0.0f : float(now - run.lastLine);
    run.lastLine = now;
    const std::vector<ControlCensus::Control> controls = ControlCensus::LiveControls();
    const bool backKey = ControlCensus::BackKeyLeadsOn();
    LogCensus(controls, backKey);
    if (!controls.empty() || backKey) {
        // One control or a working back key ends the stretch, so the next one counts from zero and
        // can log its own error.
        run.withoutWayOn = 0.0f;
        run.reported = false;
        return;
    }
    run.withoutWayOn += since;
    // The small tolerance lets steps whose rounded sum falls just short of the limit, say 59.9995
    // of 60, still reach it.
    if (!run.reported && run.withoutWayOn >= run.stuckAfter - 1e-3f) {
        run.reported = true;
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.0f", double(run.stuckAfter));
        eng::Log::Error(std::string("stuck screen: no control has led anywhere for ") + buf + " s (scene " +
                        OneWord(eng::SceneManager::GetActiveScene().name()) + ")");
    }
}

float ControlWatch::SecondsWithoutWayOn() {
    return CensusRun().withoutWayOn;
}

}  // namespace tarn
