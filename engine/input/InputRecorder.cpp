#include "engine/input/InputRecorder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Storage.h"

namespace eng {

namespace {
// Times to the microsecond: the player's tolerance is a microsecond, so each command lands in the
// frame it was recorded in. Positions with nine digits read back as the same float.
std::string TimeText(double t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6f", t);
    return buf;
}
std::string NumberText(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", double(v));
    return buf;
}
// The script player takes touch ids 0 to 1000; the platform hands out small ones.
bool RecordableId(int id) {
    if (id >= 0 && id <= 1000) return true;
    Log::Warning(Format("input recorder: touch id {0} cannot be written to a script and is left out", id));
    return false;
}
// A position the script can hold: "nan" or "inf" would make the whole recording unplayable.
bool RecordablePosition(int id, float x, float y) {
    if (std::isfinite(x) && std::isfinite(y)) return true;
    Log::Warning(Format("input recorder: touch {0} at a position that is not a number is left out", id));
    return false;
}
}  // namespace

InputRecorder::InputRecorder(RunSettings settings) : m_Settings(std::move(settings)) {}

InputRecorder::~InputRecorder() {
    Stop();
}

void InputRecorder::Start() {
    Input::SetRecorder(this);
    m_Listening = true;
}

void InputRecorder::Stop() {
    if (!m_Listening) return;
    Input::SetRecorder(nullptr);
    m_Listening = false;
    m_LastTime = std::max(m_LastTime, Time::realtimeAsDouble());
}

void InputRecorder::Add(std::string command) {
    const double now = Time::realtimeAsDouble();
    m_LastTime = std::max(m_LastTime, now);
    m_Lines.push_back({now, std::move(command)});
}

void InputRecorder::OnPointerDown(int id, float x, float y) {
    if (RecordableId(id) && RecordablePosition(id, x, y))
        Add(Format("down {0} {1} {2}", id, NumberText(x), NumberText(y)));
}
void InputRecorder::OnPointerMove(int id, float x, float y) {
    if (RecordableId(id) && RecordablePosition(id, x, y))
        Add(Format("move {0} {1} {2}", id, NumberText(x), NumberText(y)));
}
void InputRecorder::OnPointerUp(int id) {
    if (RecordableId(id)) Add(Format("up {0}", id));
}

void InputRecorder::OnKeyDown(KeyCode key) {
    const char* name = Input::KeyName(key);
    if (!name) return;
    for (const HeldKey& h : m_Held)
        if (h.key == key) return;  // a repeat of a held key changes nothing
    Add(std::string("keydown ") + name);
    m_Held.push_back({key, m_Lines.size() - 1, Time::frameCount()});
}

void InputRecorder::OnKeyUp(KeyCode key) {
    const char* name = Input::KeyName(key);
    if (!name) return;
    auto held = std::find_if(m_Held.begin(), m_Held.end(), [&](const HeldKey& h) { return h.key == key; });
    if (held == m_Held.end()) return;
    // A press let go in the next frame is what the script's "key" plays; longer holds keep their length.
    if (Time::frameCount() == held->frame + 1)
        m_Lines[held->line].command = std::string("key ") + name;
    else
        Add(std::string("keyup ") + name);
    m_Held.erase(held);
}

void InputRecorder::OnText(const std::string& text) {
    // One script line holds one text; a line break would end it and the player refuses other
    // control bytes, so those typed are left out (a tab is kept).
    std::string line;
    for (char c : text)
        if ((uint8_t(c) >= 0x20 && c != 0x7f) || c == '\t') line += c;
    if (line.size() != text.size())
        Log::Warning(
            "input recorder: line breaks and control characters in typed text cannot be written to a script "
            "and are left out");
    if (!line.empty()) Add("text " + line);
}

std::string InputRecorder::Text() const {
    std::string out = "# Recorded by tarn --record; play it back with --script.\n";
    out += Format("#! seed {0}\n", m_Settings.seed);
    out += Format("#! size {0}x{1}\n", m_Settings.width, m_Settings.height);
    out += Format("#! fps {0}\n", m_Settings.fps);
    if (!m_Settings.startScene.empty()) out += "#! start-scene " + m_Settings.startScene + "\n";
    if (m_Settings.clock) out += Format("#! clock {0}\n", *m_Settings.clock);
    std::vector<Line> lines = m_Lines;
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line& a, const Line& b) { return a.time < b.time; });
    for (const Line& l : lines) out += TimeText(l.time) + " " + l.command + "\n";
    const double end = m_Listening ? std::max(m_LastTime, Time::realtimeAsDouble()) : m_LastTime;
    out += TimeText(end) + " quit\n";
    return out;
}

bool InputRecorder::Save(const std::string& file, std::string& error) const {
    if (!Storage::WriteAllText(file, Text())) {
        error = "cannot write the recording " + file;
        return false;
    }
    return true;
}

}  // namespace eng
