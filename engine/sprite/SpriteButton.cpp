/*
 * Turns touches and the mouse position into button events and sprite swaps. Update runs a small
 * state machine around the held finger: with none held it looks for a touch that begins on the
 * box, and with one held it follows that finger alone until Release. Hit tests go from the screen
 * through the camera to the world rectangle of HitBox, and ScreenBox goes the other way. Events
 * leave through Raise, listeners first and the named target method after them. The press check
 * lives in the engine's run state, shared by the buttons of that run.
 */
#include "engine/sprite/SpriteButton.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/sprite/BaseSprite.h"
#include "engine/ui/EventSystem.h"

namespace eng {

namespace {
struct PressCheckOfRun {
    SpriteButton::PressCheck check;
};
SpriteButton::PressCheck& Check() {
    return Engine::CurrentRunState<PressCheckOfRun>().check;
}
}  // namespace

void SpriteButton::SetPressCheck(PressCheck check) {
    Check() = std::move(check);
}

void SpriteButton::SetTarget(Event event, GameObject* target, const std::string& method) {
    m_Targets[size_t(event)] = {target, method};
}

int SpriteButton::AddHandler(Event event, Handler handler) {
    // Ids start at 1 and keep counting up, so a removed listener's id is not handed to a later
    // one.
    m_Listeners.push_back({++m_NextListener, event, std::move(handler)});
    return m_NextListener;
}

void SpriteButton::RemoveHandler(int id) {
    for (auto it = m_Listeners.begin(); it != m_Listeners.end(); ++it) {
        if (it->id == id) {
            m_Listeners.erase(it);
            return;
        }
    }
}

bool SpriteButton::HitBox(Rect& worldRect) const {
    // The box collider decides (a disabled one switches the button off); a button without one
    // takes the drawn area of its sprite.
    if (const BoxCollider* box = GetComponent<BoxCollider>()) {
        if (!box->enabled()) return false;
        const Vector3 p = transform()->position();
        const Vector3 s = transform()->lossyScale();
        // A mirrored object has a negative scale: the size takes its absolute value while the
        // centre offset keeps the sign. At x 100 with scale -2, a box of centre 10 and size 30 is
        // centred on 80 and 60 wide, so it spans 50 to 110.
        const Vector2 size(Mathf::Abs(box->size().x * s.x), Mathf::Abs(box->size().y * s.y));
        const Vector2 center(p.x + box->center().x * s.x, p.y + box->center().y * s.y);
        worldRect = Rect(center - size * 0.5f, size);
        return true;
    }
    const BaseSprite* sprite = GetComponent<BaseSprite>();
    if (!sprite) return false;
    worldRect = sprite->WorldRect();
    return true;
}

bool SpriteButton::HitTest(const Vector2& screen) const {
    const SpriteCamera* camera = m_ViewCamera ? m_ViewCamera.Get() : SpriteCamera::Main();
    Rect box;
    if (!camera || !HitBox(box)) return false;
    const Vector3 world = camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0));
    return box.Contains(Vector2(world.x, world.y));
}

bool SpriteButton::ScreenBox(Rect& screen) const {
    const SpriteCamera* camera = m_ViewCamera ? m_ViewCamera.Get() : SpriteCamera::Main();
    Rect box;
    if (!camera || !HitBox(box)) return false;
    const Vector3 a = camera->WorldToScreenPoint(Vector3(box.xMin(), box.yMin(), 0));
    const Vector3 b = camera->WorldToScreenPoint(Vector3(box.xMax(), box.yMax(), 0));
    // The mapped corners are sorted again per axis, so the rectangle's minimum stays below its
    // maximum whichever way the camera maps them.
    screen = Rect::MinMaxRect(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Max(a.x, b.x),
                              Mathf::Max(a.y, b.y));
    return true;
}

void SpriteButton::ShowSprite(const std::string& name) {
    if (name.empty()) return;
    if (BaseSprite* sprite = GetComponent<BaseSprite>()) sprite->SetSprite(name);
}

void SpriteButton::Raise(Event event) {
    // Handlers are copied out first, because one may add or remove listeners while it runs and so
    // change m_Listeners under the loop.
    std::vector<Handler> handlers;
    for (const Listener& l : m_Listeners)
        if (l.event == event) handlers.push_back(l.handler);
    for (const Handler& h : handlers) h(this);
    const EventTarget& t = m_Targets[size_t(event)];
    GameObject* target = t.object.Get();
    if (!target || t.method.empty()) return;
    // The check is asked only for Pressed and only once a target and a method are known; by then
    // the listeners have already run.
    if (event == Event::Pressed && Check() && !Check()(this)) return;
    target->SendMessage(t.method);
}

void SpriteButton::Release(bool over) {
    // The finger is cleared before any event goes out, so handlers see isPressed() as false and an
    // OnDisable they cause does not release a second time.
    m_Finger = -1;
    m_Over = false;
    if (!m_DownSprite.empty() && !m_RestSprite.empty()) ShowSprite(m_RestSprite);
    Raise(Event::Up);
    // An Up handler may have closed the screen the button was on.
    if (over && IsAlive()) Raise(Event::Pressed);
}

void SpriteButton::Update() {
    if (m_Finger >= 0) {
        for (int i = 0; i < Input::touchCount(); ++i) {
            const Touch t = Input::GetTouch(i);
            if (t.fingerId != m_Finger) continue;
            if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
                // A cancelled touch counts as released off the box: it raises Up but not Pressed.
                Release(t.phase == TouchPhase::Ended && HitTest(t.position));
                return;
            }
            m_Over = HitTest(t.position);
            if (m_AutoFire && m_Over) {
                // Time spent off the box adds nothing, yet what was gathered before stays. At rate
                // 0.1 a timer of 0.35 fires once and keeps 0.05; at rate 0 it fires each frame the
                // finger is over the box.
                m_RepeatTimer += Time::unscaledDeltaTime();
                if (m_RepeatTimer >= m_AutoFireRate) {
                    // At most one repeat a frame, so a long frame does not fire a burst.
                    m_RepeatTimer = m_AutoFireRate > 0 ? std::fmod(m_RepeatTimer, m_AutoFireRate) : 0;
                    Raise(Event::AutoFire);
                }
            }
            return;
        }
        Release(false);  // the touch went away without an end (input reset)
        return;
    }
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch t = Input::GetTouch(i);
        // Only a touch in its Began phase can press, so a finger that slides onto the button from
        // elsewhere does nothing.
        if (t.phase != TouchPhase::Began || ui::EventSystem::IsTouchClaimed(t.fingerId) ||
            !HitTest(t.position))
            continue;
        m_Finger = t.fingerId;
        m_Over = true;
        m_RepeatTimer = 0;
        if (!m_DownSprite.empty()) {
            // While the hover sprite shows, m_RestSprite already holds the image from before it;
            // reading the current name here would make the hover image the one restored on
            // release.
            if (!m_ShowingHover) {
                const BaseSprite* sprite = GetComponent<BaseSprite>();
                m_RestSprite = sprite ? sprite->CurrentSpriteName().value_or("") : "";
            }
            m_ShowingHover = false;
            ShowSprite(m_DownSprite);
        }
        Raise(Event::Down);
        return;
    }
    if (!m_HoverSprite.empty()) {
        const Vector3 m = Input::mousePosition();
        const bool over = HitTest(Vector2(m.x, m.y)) && !ui::EventSystem::IsPointerOverGameObject(-1);
        // The rest sprite is recorded only on entering the hover, since on later frames the
        // current sprite is already the hover one.
        if (over && !m_ShowingHover) {
            const BaseSprite* sprite = GetComponent<BaseSprite>();
            m_RestSprite = sprite ? sprite->CurrentSpriteName().value_or("") : "";
            m_ShowingHover = true;
            ShowSprite(m_HoverSprite);
        } else if (!over && m_ShowingHover) {
            m_ShowingHover = false;
            ShowSprite(m_RestSprite);
        }
    }
}

void SpriteButton::OnDisable() {
    m_ShowingHover = false;
    // A button disabled while held still raises Up, so listeners that saw Down get its
    // counterpart, but no Pressed.
    if (m_Finger >= 0) Release(false);
}

}  // namespace eng
