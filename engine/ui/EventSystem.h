// Routes touches to the canvas. At the start of each frame (the input phase, before any Update) it
// hit-tests the screen canvases under every touch that begins. A touch that begins on a graphic
// that catches touches is CLAIMED for its whole life: sprite buttons ignore it, and the game's 3D
// touch handling asks IsPointerOverGameObject before acting. The topmost control under the touch
// gets its press and click; the nearest control that drags (a scroll view) takes it over once it
// moves past the drag threshold.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"

namespace eng::ui {

class Graphic;

class EventSystem {
  public:
    // Registers the per-frame pass with the current engine (once per engine).
    static void Ensure();

    // True while the pointer is over a canvas element that catches touches, and for the whole
    // life of a touch that began on one. -1 is the mouse (touch 0).
    static bool IsPointerOverGameObject(int pointerId = -1);
    // Whether a touch began on the canvas (and so belongs to it until it ends).
    static bool IsTouchClaimed(int fingerId);
    // The graphics that catch touches under a screen point, topmost first.
    static std::vector<Graphic*> RaycastAll(const Vector2& screen);

    // The control a touch beginning at this screen point would press (the nearest one that takes
    // presses on or above the topmost graphic there), or null.
    static Component* PressTargetAt(const Vector2& screen);

    // The selected control (a focused input field), or null.
    static GameObject* currentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* object);

    // Movement in screen pixels before a press becomes a drag.
    static float pixelDragThreshold();
    static void set_pixelDragThreshold(float px);

    // The pass itself (the engine calls it; tests with their own loop may too).
    static void Process();
};

}  // namespace eng::ui
