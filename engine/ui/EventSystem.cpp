/*
 * Turns the frame's touches into press, drag, click and deselect calls on canvas controls.
 * Process() walks the touch list and hands a touch to Began, Moved and Ended, which keep its
 * progress in a PointerState held per finger id in the run's State. The control to call is found
 * in two steps: RaycastAll orders the graphics under the point, then FindHandler climbs from the
 * topmost one. Controls are resolved again through AsHandler before a call, because an earlier
 * callback may have disabled or destroyed them.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/ScrollRect.h"

namespace eng::ui {

namespace {

struct PointerState {
    Ref<Component> press;
    Ref<Component> drag;
    Vector2 pressPosition;
    Vector2 lastPosition;
    bool claimed = false;
    bool dragging = false;
    // Set when a different control takes the drag: the pressed one still gets OnPointerUp, but no
    // click.
    bool pressCancelled = false;
    // The entry outlives the end of the touch while the finger is still listed, so claim queries
    // keep their answer and a second pass does not end it twice.
    bool finished = false;
    bool seen = false;
    int beganFrame = -1;
};

// The pointers of one run; each engine runs the pass in its input phase.
struct State {
    std::map<int, PointerState> pointers;
    Ref<GameObject> selected;
    float threshold = 10;
    bool processing = false;
    State() = default;
    explicit State(Engine& engine) {
        engine.AddHook(Engine::Phase::Input, [] { EventSystem::Process(); });
    }
};

State& S() {
    return Engine::CurrentRunState<State>();
}

IPointerHandler* AsHandler(Component* c) {
    if (!IsAlive(c)) return nullptr;
    if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) return nullptr;
    return dynamic_cast<IPointerHandler*>(c);
}

// The nearest control on the object or above it that takes presses (or drags).
Component* FindHandler(GameObject* from, bool drag) {
    for (Transform* t = from ? from->transform() : nullptr; t; t = t->parent()) {
        for (Component* c : t->gameObject()->Components()) {
            IPointerHandler* h = AsHandler(c);
            // A control that declines, or that a group has switched off, does not stop the search;
            // a control further up may still take the touch.
            if (h && (drag ? h->HandlesDrag() : h->HandlesPress()) &&
                CanvasGroup::InteractionAllowed(t->gameObject()))
                return c;
        }
    }
    return nullptr;
}

// Sibling indices from the root down: later in this order is drawn later, on top.
std::vector<int> HierarchyPath(Transform* t) {
    std::vector<int> path;
    for (; t; t = t->parent()) path.push_back(t->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

// The walk starts at the parent, so a scroll view on the graphic's own object does not clip it.
// Content scrolled out of a viewport above it cannot be hit.
bool InsideScrollViewports(const Graphic* g, const Vector2& canvasPoint) {
    for (Transform* t = g->transform()->parent(); t; t = t->parent()) {
        const ScrollRect* scroll = t->gameObject()->GetComponent<ScrollRect>();
        if (scroll && scroll->isActiveAndEnabled() && scroll->viewport() &&
            !scroll->viewport()->CanvasRect().Contains(canvasPoint))
            return false;
    }
    return true;
}

PointerEventData MakeData(int id, const PointerState& p, const Vector2& position) {
    PointerEventData d;
    d.pointerId = id;
    d.position = position;
    d.pressPosition = p.pressPosition;
    // Measured from the last handled position, so Moved updates lastPosition only after its
    // callbacks.
    d.delta = position - p.lastPosition;
    return d;
}

void Deselect(State& s) {
    GameObject* selected = s.selected.Get();
    // Cleared before the callbacks, so an OnDeselect that clears the selection again finds nothing
    // to do instead of recursing.
    s.selected.Reset();
    if (!selected) return;
    for (Component* c : selected->Components())
        if (IPointerHandler* h = AsHandler(c)) h->OnDeselect();
}

void Began(State& s, int id, const Vector2& pos) {
    PointerState p;
    p.pressPosition = p.lastPosition = pos;
    p.beganFrame = Time::frameCount();
    const std::vector<Graphic*> hits = EventSystem::RaycastAll(pos);
    // Any graphic hit claims the touch, even when no control is found above it.
    p.claimed = !hits.empty();
    GameObject* top = p.claimed ? hits.front()->gameObject() : nullptr;
    p.press = FindHandler(top, false);
    p.drag = FindHandler(top, true);
    GameObject* selected = s.selected.Get();
    // A press on empty space or on another object drops the selection; a press on the selected
    // object keeps it.
    if (selected && (!p.press || p.press->gameObject() != selected)) Deselect(s);
    // Stored before OnPointerDown, so a handler asking IsTouchClaimed about this finger already
    // gets the right answer.
    s.pointers[id] = p;
    if (IPointerHandler* h = AsHandler(p.press.Get())) h->OnPointerDown(MakeData(id, p, pos));
}

void Moved(int id, PointerState& p, const Vector2& pos, float threshold) {
    IPointerHandler* drag = AsHandler(p.drag.Get());
    // Distance counts from where the press began, so slow movement adds up: with a threshold of
    // 10, going from (100, 100) to (106, 108) is exactly 10 and starts the drag.
    if (!p.dragging && drag && (drag->DragsAtOnce() || (pos - p.pressPosition).magnitude() >= threshold)) {
        p.dragging = true;
        // A drag taken by another control (a scroll view under a button) ends the button's press.
        if (p.drag.Get() != p.press.Get()) p.pressCancelled = true;
        drag->OnBeginDrag(MakeData(id, p, pos));
    }
    if (p.dragging && drag) drag->OnDrag(MakeData(id, p, pos));
    p.lastPosition = pos;
}

// The order is end of drag, pointer up, then click. A canceled touch gets the first two but no
// click.
void Ended(int id, PointerState& p, const Vector2& pos, bool canceled) {
    p.finished = true;
    if (p.dragging)
        if (IPointerHandler* drag = AsHandler(p.drag.Get())) drag->OnEndDrag(MakeData(id, p, pos));
    IPointerHandler* press = AsHandler(p.press.Get());
    if (!press) return;
    const PointerEventData data = MakeData(id, p, pos);
    press->OnPointerUp(data);
    if (canceled || p.pressCancelled) return;
    // Hit-tested afresh, after OnEndDrag and OnPointerUp may have changed the canvas: the click
    // needs the release point to lead to the same component that was pressed.
    const std::vector<Graphic*> hits = EventSystem::RaycastAll(pos);
    if (!hits.empty() && FindHandler(hits.front()->gameObject(), false) == p.press.Get())
        if (IPointerHandler* again = AsHandler(p.press.Get())) again->OnPointerClick(data);
}

}  // namespace

void EventSystem::Ensure() {
    S();
}

float EventSystem::pixelDragThreshold() {
    return S().threshold;
}
void EventSystem::set_pixelDragThreshold(float px) {
    S().threshold = Mathf::Max(0.0f, px);
}

GameObject* EventSystem::currentSelectedGameObject() {
    return S().selected.Get();
}
void EventSystem::SetSelectedGameObject(GameObject* object) {
    State& s = S();
    if (s.selected.Get() == object) return;
    Deselect(s);
    s.selected = object;
}

std::vector<Graphic*> EventSystem::RaycastAll(const Vector2& screen) {
    struct Hit {
        Graphic* graphic;
        int order;
        std::vector<int> path;
    };
    std::vector<Hit> hits;
    for (Graphic* g : FindObjectsOfType<Graphic>()) {
        if (!g->raycastTarget() || !g->isActiveAndEnabled() || !CanvasGroup::RaycastsAllowed(g->gameObject()))
            continue;
        Canvas* canvas = g->rectTransform()->canvas();
        if (!canvas || !canvas->isActiveAndEnabled()) continue;
        // Render mode, sorting order and point conversion come from the outermost canvas, so
        // graphics in nested canvases are compared on the same terms.
        Canvas* root = canvas->rootCanvas();
        if (!root->isActiveAndEnabled() || root->renderMode() == Canvas::RenderMode::WorldSpace) continue;
        const Vector2 p = root->ScreenToCanvas(screen);
        if (!g->rectTransform()->CanvasRect().Contains(p) || !InsideScrollViewports(g, p)) continue;
        hits.push_back({g, root->sortingOrder(), HierarchyPath(g->transform())});
    }
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.order != b.order) return a.order > b.order;
        // Paths compare element by element and a longer path beats its own prefix, so a child lies
        // above its parent: {0, 2, 1} comes before {0, 2}, which comes before {0, 1, 5}.
        return a.path > b.path;
    });
    std::vector<Graphic*> out;
    out.reserve(hits.size());
    for (const Hit& h : hits) out.push_back(h.graphic);
    return out;
}

Component* EventSystem::PressTargetAt(const Vector2& screen) {
    const std::vector<Graphic*> hits = RaycastAll(screen);
    return hits.empty() ? nullptr : FindHandler(hits.front()->gameObject(), false);
}

bool EventSystem::IsTouchClaimed(int fingerId) {
    // Catches up first, so a touch that began this frame is already in the map. Called from inside
    // a handler, this returns at once and the map is read as it stands.
    Process();
    const State& s = S();
    auto it = s.pointers.find(fingerId);
    return it != s.pointers.end() && it->second.claimed;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    const int id = pointerId < 0 ? 0 : pointerId;
    if (IsTouchClaimed(id)) return true;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch t = Input::GetTouch(i);
        // An unclaimed touch counts only while it is over a graphic at this moment.
        if (t.fingerId == id) return !RaycastAll(t.position).empty();
    }
    // Only pointer 0 falls back to the mouse position when no such touch is listed.
    if (id != 0) return false;
    const Vector3 m = Input::mousePosition();
    return !RaycastAll(Vector2(m.x, m.y)).empty();
}

void EventSystem::Process() {
    State& s = S();
    // Runs in the input phase and again from any query, so touches fed after the pass (by a later
    // input hook) are still routed before the frame's Update; what was handled is not repeated.
    if (s.processing) return;
    s.processing = true;
    const int frame = Time::frameCount();
    for (auto& [id, p] : s.pointers) p.seen = false;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch t = Input::GetTouch(i);
        const bool ending = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        auto it = s.pointers.find(t.fingerId);
        // A known finger that reports Began in a later frame is a reused id and starts over. The
        // frame check keeps a second pass in the same frame, where the phase is still Began, from
        // pressing twice.
        const bool fresh =
            it == s.pointers.end() || (t.phase == TouchPhase::Began && it->second.beganFrame != frame);
        if (fresh) {
            if (ending) continue;
            Began(s, t.fingerId, t.position);
        } else if (!it->second.finished) {
            PointerState& p = it->second;
            // Movement goes before the end, so a last jump past the threshold can still turn the
            // press into a drag. A repeated pass finds the position unchanged and skips this.
            if (t.position != p.lastPosition) Moved(t.fingerId, p, t.position, s.threshold);
            if (ending) Ended(t.fingerId, p, t.position, t.phase == TouchPhase::Canceled);
        }
        // A handler may have changed the map; look the pointer up again.
        if (auto again = s.pointers.find(t.fingerId); again != s.pointers.end()) again->second.seen = true;
    }
    // Entries whose finger is no longer listed go; erase returns the next iterator, so the loop
    // header does not advance.
    for (auto it = s.pointers.begin(); it != s.pointers.end();) {
        if (it->second.seen)
            ++it;
        else
            it = s.pointers.erase(it);
    }
    s.processing = false;
}

}  // namespace eng::ui
