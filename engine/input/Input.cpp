/*
 * Turns fed pointer, key and text events into state the game can poll frame by frame. All of it
 * lives in one static State behind S(): the feeding methods write it, the getters read it, and
 * BeginFrame clears what lasts a single frame. BeginFrame has to run before a frame's events are
 * fed, or it would wipe their down and up flags unseen. A press and release fed in the same frame
 * are spread over two, the release waiting in upPending until the next BeginFrame. Pointer 0 is
 * also mirrored into mouse button 0.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/input/InputRecorder.h"

namespace eng {

namespace {
// Script names of keys; the first name of a key is the one a recording writes.
const std::pair<const char*, KeyCode> kNames[] = {
    {"back", KeyCode::Escape},
    {"escape", KeyCode::Escape},
    {"backspace", KeyCode::Backspace},
    {"return", KeyCode::Return},
    {"enter", KeyCode::Return},
    {"space", KeyCode::Space},
    {"tab", KeyCode::Tab},
    {"delete", KeyCode::Delete},
    {"up", KeyCode::UpArrow},
    {"down", KeyCode::DownArrow},
    {"left", KeyCode::LeftArrow},
    {"right", KeyCode::RightArrow},
    {"f1", KeyCode::F1},
    {"f2", KeyCode::F2},
    {"f3", KeyCode::F3},
    {"f4", KeyCode::F4},
    {"w", KeyCode::W},
    {"a", KeyCode::A},
    {"s", KeyCode::S},
    {"d", KeyCode::D},
};
struct TouchState {
    Touch touch;
    bool upPending = false;  // released in the frame it began: ends next frame so Began is seen
};
struct State {
    std::vector<TouchState> touches;
    Vector3 mouse;
    std::array<bool, 3> mouseHeld{}, mouseDown{}, mouseUp{};
    std::array<bool, size_t(KeyCode::Count)> held{}, down{}, up{}, upPending{};
    std::string text;
};
State& S() {
    static State s;
    return s;
}
TouchState* FindTouch(int id) {
    for (auto& t : S().touches)
        if (t.touch.fingerId == id) return &t;
    return nullptr;
}
}  // namespace

// Without multi-touch at most one touch is reported, though the others are still tracked. A touch
// that ended this frame still counts.
int Input::touchCount() {
    int n = int(S().touches.size());
    return s_MultiTouch ? n : std::min(n, 1);
}

Touch Input::GetTouch(int index) {
    auto& touches = S().touches;
    if (index < 0 || index >= touchCount()) return Touch{};
    return touches[size_t(index)].touch;
}

Vector3 Input::mousePosition() {
    return S().mouse;
}
bool Input::GetMouseButton(int b) {
    return b >= 0 && b < 3 && S().mouseHeld[size_t(b)];
}
bool Input::GetMouseButtonDown(int b) {
    return b >= 0 && b < 3 && S().mouseDown[size_t(b)];
}
bool Input::GetMouseButtonUp(int b) {
    return b >= 0 && b < 3 && S().mouseUp[size_t(b)];
}
// The key is itself the array index, so it must be below Count. None reads as false because
// KeyDown refuses it.
bool Input::GetKey(KeyCode k) {
    return S().held[size_t(k)];
}
bool Input::GetKeyDown(KeyCode k) {
    return S().down[size_t(k)];
}
bool Input::GetKeyUp(KeyCode k) {
    return S().up[size_t(k)];
}
const std::string& Input::inputString() {
    return S().text;
}

// Ended touches are removed first and waiting releases become Ended after that, so each end is
// readable for a full frame. For a key pressed and released in frame 1, frame 1 reads held and
// down; frame 2 reads up and no longer held.
void Input::BeginFrame() {
    State& s = S();
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                   [](const TouchState& t) {
                                       return t.touch.phase == TouchPhase::Ended ||
                                              t.touch.phase == TouchPhase::Canceled;
                                   }),
                    s.touches.end());
    for (auto& t : s.touches) {
        t.touch.deltaPosition = Vector2();
        if (t.upPending) {
            t.upPending = false;
            t.touch.phase = TouchPhase::Ended;
        } else {
            t.touch.phase = TouchPhase::Stationary;
        }
    }
    s.mouseDown.fill(false);
    s.mouseUp.fill(false);
    s.down.fill(false);
    s.up.fill(false);
    // Has to follow the fills above, which would clear the up flag set here.
    for (size_t k = 0; k < s.upPending.size(); ++k) {
        if (s.upPending[k]) {
            s.upPending[k] = false;
            s.held[k] = false;
            s.up[k] = true;
        }
    }
    // The erase above removed the older Ended touches, so one found here is a release that waited,
    // and the mouse button follows it.
    for (auto& t : s.touches) {
        if (t.touch.fingerId == 0 && t.touch.phase == TouchPhase::Ended) {
            s.mouseHeld[0] = false;
            s.mouseUp[0] = true;
        }
    }
    s.text.clear();
}

void Input::PointerDown(int id, float x, float y) {
    State& s = S();
    if (s_Recorder) s_Recorder->OnPointerDown(id, x, y);
    // A second down of a held touch ends it first; the recording replays that from the down alone.
    if (FindTouch(id)) {
        InputRecorder* recorder = std::exchange(s_Recorder, nullptr);
        PointerUp(id);
        s_Recorder = recorder;
    }
    TouchState t;
    t.touch.fingerId = id;
    t.touch.position = Vector2(x, y);
    t.touch.phase = TouchPhase::Began;
    s.touches.push_back(t);
    if (id == 0) {
        s.mouse = Vector3(x, y, 0);
        s.mouseHeld[0] = true;
        s.mouseDown[0] = true;
    }
}

void Input::PointerMove(int id, float x, float y) {
    if (s_Recorder) s_Recorder->OnPointerMove(id, x, y);
    State& s = S();
    if (id == 0) s.mouse = Vector3(x, y, 0);
    TouchState* t = FindTouch(id);
    if (!t || t->touch.phase == TouchPhase::Ended) return;
    // Adds up over the frame: moves from x 10 to 13 and then 18 leave a delta of 8, not 5.
    t->touch.deltaPosition = t->touch.deltaPosition + (Vector2(x, y) - t->touch.position);
    t->touch.position = Vector2(x, y);
    // Began outlasts a move in the same frame, so the game still sees the touch start.
    if (t->touch.phase != TouchPhase::Began) t->touch.phase = TouchPhase::Moved;
}

void Input::PointerUp(int id) {
    State& s = S();
    TouchState* t = FindTouch(id);
    if (!t) return;
    if (s_Recorder) s_Recorder->OnPointerUp(id);
    if (t->touch.phase == TouchPhase::Began) {
        t->upPending = true;
        return;
    }
    t->touch.phase = TouchPhase::Ended;
    if (id == 0) {
        s.mouseHeld[0] = false;
        s.mouseUp[0] = true;
    }
}

void Input::KeyDown(KeyCode k) {
    State& s = S();
    // A repeat of a held key returns before the recorder and the down flag, so GetKeyDown reports
    // one press per hold.
    if (k == KeyCode::None || s.held[size_t(k)]) return;
    if (s_Recorder) s_Recorder->OnKeyDown(k);
    s.held[size_t(k)] = true;
    s.down[size_t(k)] = true;
}

void Input::KeyUp(KeyCode k) {
    State& s = S();
    if (k == KeyCode::None || !s.held[size_t(k)]) return;
    if (s_Recorder) s_Recorder->OnKeyUp(k);
    if (s.down[size_t(k)]) {
        s.upPending[size_t(k)] = true;  // pressed this frame: let the press be seen first
        return;
    }
    s.held[size_t(k)] = false;
    s.up[size_t(k)] = true;
}

void Input::TypeText(const std::string& text) {
    if (s_Recorder) s_Recorder->OnText(text);
    S().text += text;
}
void Input::SetMousePosition(float x, float y) {
    S().mouse = Vector3(x, y, 0);
}

// Leaves the recorder and the touch-supported flag as they are.
void Input::Reset() {
    S() = State{};
    s_MultiTouch = false;
}

KeyCode Input::KeyFromName(const std::string& name) {
    std::string n;
    for (char c : name) n += char(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [text, key] : kNames)
        if (n == text) return key;
    return KeyCode::None;
}

// Takes the first match in table order: Escape gives "back", not "escape", and Return gives
// "return", not "enter".
const char* Input::KeyName(KeyCode key) {
    for (const auto& [text, k] : kNames)
        if (k == key) return text;
    return nullptr;
}

}  // namespace eng
