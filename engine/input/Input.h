// Touches, mouse, keys and typed text, as the game reads them each frame. The platform (or an input
// script) feeds events; phases advance at the start of every frame. Positions are screen pixels from
// the lower-left corner. Touch 0 also drives the mouse, so desktop and touch code read the same.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

class InputRecorder;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

// The keys the game and its tools use. The Android back key arrives as Escape.
enum class KeyCode {
    None,
    Escape,
    Backspace,
    Return,
    Space,
    Tab,
    Delete,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    F1,
    F2,
    F3,
    F4,
    // Letters the desktop steers with.
    W,
    A,
    S,
    D,
    Count
};

class Input {
  public:
    static int touchCount();
    static Touch GetTouch(int index);
    static bool multiTouchEnabled() { return s_MultiTouch; }
    static void set_multiTouchEnabled(bool on) { s_MultiTouch = on; }
    static bool touchSupported() { return s_TouchSupported; }

    static Vector3 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Text typed this frame (for input fields).
    static const std::string& inputString();

    // Feeding, from the platform or the script player -----------------------------------------
    static void BeginFrame();
    static void PointerDown(int id, float x, float y);
    static void PointerMove(int id, float x, float y);
    static void PointerUp(int id);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    static void TypeText(const std::string& text);
    static void SetMousePosition(float x, float y);
    static void SetTouchSupported(bool supported) { s_TouchSupported = supported; }
    static void Reset();
    // "back", "escape", "return", … to a key; None when unknown.
    static KeyCode KeyFromName(const std::string& name);
    // The script name of a key ("back" for Escape); null for None.
    static const char* KeyName(KeyCode key);
    // The recorder hears every event fed from here on; null stops it.
    static void SetRecorder(InputRecorder* recorder) { s_Recorder = recorder; }

  private:
    static inline InputRecorder* s_Recorder = nullptr;
    static inline bool s_MultiTouch = false;
    static inline bool s_TouchSupported = true;
};

}  // namespace eng
