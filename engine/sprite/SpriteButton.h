// A button of the 2D kit. Touches are tested against its box collider (or, without one, its
// sprite's drawn area) through its view camera (the scene's first 2D camera while none is set). A touch that
// begins on the box presses it (Down); releasing it anywhere raises Up, and over the box also Pressed (a
// completed press); while held over the box it repeats (AutoFire) at its rate. Each event has listeners and a
// target object with a method name called by name. Touches that a canvas claimed never reach it, and a
// disabled box ignores touches, which is how screens switch their buttons off.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/sprite/SpriteCamera.h"

namespace eng {

class SpriteButton : public Behaviour {
  public:
    enum class Event { Down, Up, AutoFire, Pressed, Count };
    using Handler = std::function<void(SpriteButton*)>;
    // Asked before a completed press calls its target; false keeps the call from being made (the
    // button's own listeners, sprites and other events run either way). One for the running
    // engine's run; the next run has none.
    using PressCheck = std::function<bool(SpriteButton*)>;
    static void SetPressCheck(PressCheck check);

    // The camera touches are tested through: as set, or null.
    SpriteCamera* viewCamera() const { return m_ViewCamera.Get(); }
    void set_viewCamera(SpriteCamera* camera) { m_ViewCamera = camera; }

    // The completed press's target and method, as screens set them.
    GameObject* targetObject() const { return m_Targets[size_t(Event::Pressed)].object.Get(); }
    void set_targetObject(GameObject* target) { m_Targets[size_t(Event::Pressed)].object = target; }
    const std::string& messageName() const { return m_Targets[size_t(Event::Pressed)].method; }
    void set_messageName(const std::string& method) { m_Targets[size_t(Event::Pressed)].method = method; }
    // The target and method of any event.
    void SetTarget(Event event, GameObject* target, const std::string& method);
    GameObject* Target(Event event) const { return m_Targets[size_t(event)].object.Get(); }
    const std::string& TargetMethod(Event event) const { return m_Targets[size_t(event)].method; }

    // Returns an id for RemoveHandler.
    int AddHandler(Event event, Handler handler);
    void RemoveHandler(int id);

    bool autoFire() const { return m_AutoFire; }
    void set_autoFire(bool on) { m_AutoFire = on; }
    // Seconds between repeats while held (real time, so a paused game's buttons still repeat).
    float autoFireRate() const { return m_AutoFireRate; }
    void set_autoFireRate(float seconds) { m_AutoFireRate = Mathf::Max(0.0f, seconds); }

    // Sprites shown on the object's sprite while pressed and while the mouse hovers (empty: none).
    const std::string& downSpriteName() const { return m_DownSprite; }
    void set_downSpriteName(const std::string& name) { m_DownSprite = name; }
    const std::string& hoverSpriteName() const { return m_HoverSprite; }
    void set_hoverSpriteName(const std::string& name) { m_HoverSprite = name; }

    bool isPressed() const { return m_Finger >= 0; }
    // Whether a screen point falls on the button's box.
    bool HitTest(const Vector2& screen) const;
    // The box touches land on, in screen pixels from the lower left; false while it takes none (no
    // enabled box, no camera).
    bool ScreenBox(Rect& screen) const;

    void Update() override;
    void OnDisable() override;

  private:
    struct EventTarget {
        Ref<GameObject> object;
        std::string method;
    };
    struct Listener {
        int id;
        Event event;
        Handler handler;
    };
    // The box on the camera's plane (rotation ignored), or false when the button has no enabled box.
    bool HitBox(Rect& worldRect) const;
    void Raise(Event event);
    void Release(bool over);
    void ShowSprite(const std::string& name);

    Ref<SpriteCamera> m_ViewCamera;
    std::array<EventTarget, size_t(Event::Count)> m_Targets;
    std::vector<Listener> m_Listeners;
    int m_NextListener = 0;
    bool m_AutoFire = false;
    float m_AutoFireRate = 0.1f;
    std::string m_DownSprite;
    std::string m_HoverSprite;
    std::string m_RestSprite;  // what the sprite showed before a press or hover
    bool m_ShowingHover = false;
    int m_Finger = -1;
    bool m_Over = false;
    float m_RepeatTimer = 0;
};

}  // namespace eng
