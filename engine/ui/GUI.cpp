#include "engine/ui/GUI.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace eng::ui {

Color GUI::color = Color::white();
Color GUI::contentColor = Color::white();
Color GUI::backgroundColor = Color::white();
Matrix4x4 GUI::matrix = Matrix4x4::identity();

namespace {

void ResetTints();

struct State {
    std::vector<GUICall> calls;
    int frame = -1;
    // Where the mouse went down, in GUI space, and whether it is still the same press.
    Vector2 pressPoint;
    bool pressing = false;
    int releaseFrame = -1;  // the frame the last press ended in
    GUISkin skin;
    bool ofRun = false;

    State() = default;
    explicit State(Engine& engine) : ofRun(true) {
        // Each pass starts with an empty record and the default tints, just before OnGUI.
        engine.AddHook(Engine::Phase::Render, [this] {
            calls.clear();
            frame = Time::frameCount();
            ResetTints();
        });
    }
    // The next engine starts from the default tints.
    ~State() {
        if (ofRun) ResetTints();
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;
};

void ResetTints() {
    GUI::color = GUI::contentColor = GUI::backgroundColor = Color::white();
    GUI::matrix = Matrix4x4::identity();
}

State& S() {
    return Engine::CurrentRunState<State>();
}

Vector2 MouseInGui() {
    const Vector3 m = Input::mousePosition();
    return Vector2(m.x, float(Screen::height()) - m.y);
}

// The first call of a frame notes a new press of the mouse.
void TrackPress(State& s) {
    if (s.frame != Time::frameCount()) {
        s.calls.clear();
        s.frame = Time::frameCount();
    }
    // A press that begins in a later frame than the last release is a new press, even when that
    // release's frame did not get to end the old one.
    if (Input::GetMouseButtonDown(0) && (!s.pressing || s.releaseFrame < Time::frameCount())) {
        s.pressing = true;
        s.pressPoint = MouseInGui();
    }
}

Rect Apply(const Matrix4x4& m, const Rect& r) {
    const Vector3 a = m.MultiplyPoint3x4(Vector3(r.xMin(), r.yMin(), 0));
    const Vector3 b = m.MultiplyPoint3x4(Vector3(r.xMax(), r.yMax(), 0));
    return Rect::MinMaxRect(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Max(a.x, b.x),
                            Mathf::Max(a.y, b.y));
}

}  // namespace

GUISkin& GUI::skin() {
    return S().skin;
}

const std::vector<GUICall>& GUI::Calls() {
    return S().calls;
}

bool GUI::Record(GUICall::Kind kind, const Rect& rect, const std::string& text, const GUIStyle& style) {
    State& s = S();
    TrackPress(s);
    GUICall call{kind, Apply(matrix, rect), text, style, color, contentColor, backgroundColor, false};
    if (kind == GUICall::Kind::Button || kind == GUICall::Kind::RepeatButton) {
        const bool began = s.pressing && call.rect.Contains(s.pressPoint);
        const bool over = call.rect.Contains(MouseInGui());
        if (kind == GUICall::Kind::Button) {
            call.result = began && over && Input::GetMouseButtonUp(0);
        } else {
            call.result = began && over && Input::GetMouseButton(0);
        }
    }
    s.calls.push_back(call);
    if (Input::GetMouseButtonUp(0)) s.releaseFrame = Time::frameCount();
    // The press ends with the release, once every control of this frame has seen it.
    if (!Input::GetMouseButton(0) && !Input::GetMouseButtonUp(0)) s.pressing = false;
    return call.result;
}

void GUI::Box(const Rect& r, const std::string& t) {
    Record(GUICall::Kind::Box, r, t, skin().box);
}
void GUI::Box(const Rect& r, const std::string& t, const GUIStyle& st) {
    Record(GUICall::Kind::Box, r, t, st);
}
void GUI::Label(const Rect& r, const std::string& t) {
    Record(GUICall::Kind::Label, r, t, skin().label);
}
void GUI::Label(const Rect& r, const std::string& t, const GUIStyle& st) {
    Record(GUICall::Kind::Label, r, t, st);
}
bool GUI::Button(const Rect& r, const std::string& t) {
    return Record(GUICall::Kind::Button, r, t, skin().button);
}
bool GUI::Button(const Rect& r, const std::string& t, const GUIStyle& st) {
    return Record(GUICall::Kind::Button, r, t, st);
}
bool GUI::RepeatButton(const Rect& r, const std::string& t) {
    return Record(GUICall::Kind::RepeatButton, r, t, skin().button);
}
bool GUI::RepeatButton(const Rect& r, const std::string& t, const GUIStyle& st) {
    return Record(GUICall::Kind::RepeatButton, r, t, st);
}

}  // namespace eng::ui
