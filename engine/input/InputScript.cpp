#include "engine/input/InputScript.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Storage.h"

namespace eng {

namespace {
bool ReadNumber(std::istringstream& in, double& out) {
    std::string word;
    if (!(in >> word)) return false;
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}
bool ReadInt(std::istringstream& in, int& out) {
    double v;
    if (!ReadNumber(in, v) || v != std::floor(v) || v < 0 || v > 1000) return false;
    out = int(v);
    return true;
}
bool AtEnd(std::istringstream& in) {
    std::string extra;
    return !(in >> extra);
}
bool ReadWhole(const std::string& text, long min, long max, int& out) {
    if (text.empty() || text.size() > 11) return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (errno || *end || v < min || v > max) return false;
    out = int(v);
    return true;
}
// A "#!" line: a run setting. False with the reason when it names none or its value is bad.
bool ReadSetting(const std::string& line, size_t first, InputScript::RunSettings& settings,
                 std::string& why) {
    std::istringstream in(line.substr(first + 2));
    std::string name, value;
    if (!(in >> name >> value) || !AtEnd(in)) {
        why = "a \"#!\" line takes a setting and its value";
        return false;
    }
    int n = 0;
    if (name == "seed") {
        if (!ReadWhole(value, -2147483647L - 1, 2147483647L, n)) {
            why = "seed takes a whole number";
            return false;
        }
        settings.seed = n;
    } else if (name == "size") {
        const size_t x = value.find('x');
        int w = 0, h = 0;
        if (x == std::string::npos || !ReadWhole(value.substr(0, x), 1, 16384, w) ||
            !ReadWhole(value.substr(x + 1), 1, 16384, h)) {
            why = "size takes WIDTHxHEIGHT in pixels";
            return false;
        }
        settings.width = w;
        settings.height = h;
    } else if (name == "fps") {
        if (!ReadWhole(value, 1, 1000, n)) {
            why = "fps takes a frame rate from 1 to 1000";
            return false;
        }
        settings.fps = n;
    } else if (name == "start-scene") {
        settings.startScene = value;
    } else {
        why = "unknown setting \"" + name + "\"";
        return false;
    }
    return true;
}
}  // namespace

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(number) + ": " + what;
        return std::nullopt;
    };
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos) continue;
        if (line.compare(first, 2, "#!") == 0) {
            std::string why;
            if (!ReadSetting(line, first, script.m_Settings, why)) return fail(why);
            continue;
        }
        if (line[first] == '#') continue;
        std::istringstream in(line);
        Command c;
        c.line = number;
        if (!ReadNumber(in, c.time) || c.time < 0)
            return fail("expected a time in seconds, got \"" + line + "\"");
        std::string cmd;
        if (!(in >> cmd)) return fail("expected a command after the time");
        double x = 0, y = 0;
        if (cmd == "down" || cmd == "move") {
            c.kind = cmd == "down" ? Command::Kind::Down : Command::Kind::Move;
            if (!ReadInt(in, c.id) || !ReadNumber(in, x) || !ReadNumber(in, y) || !AtEnd(in))
                return fail(cmd + " takes a touch id (0-1000) and a position X Y");
        } else if (cmd == "up") {
            c.kind = Command::Kind::Up;
            if (!ReadInt(in, c.id) || !AtEnd(in)) return fail("up takes a touch id (0-1000)");
        } else if (cmd == "tap") {
            c.kind = Command::Kind::Tap;
            if (!ReadNumber(in, x) || !ReadNumber(in, y) || !AtEnd(in))
                return fail("tap takes a position X Y");
        } else if (cmd == "key" || cmd == "keydown" || cmd == "keyup") {
            c.kind = cmd == "key"       ? Command::Kind::Key
                     : cmd == "keydown" ? Command::Kind::KeyDown
                                        : Command::Kind::KeyUp;
            if (!(in >> c.arg) || !AtEnd(in)) return fail(cmd + " takes one key name");
            if (Input::KeyFromName(c.arg) == KeyCode::None) return fail("unknown key \"" + c.arg + "\"");
        } else if (cmd == "text") {
            c.kind = Command::Kind::Text;
            size_t at = line.find("text", first);
            std::string rest = line.substr(at + 4);
            if (!rest.empty() && (rest[0] == ' ' || rest[0] == '\t')) rest.erase(0, 1);
            if (rest.empty()) return fail("text takes the text to type");
            c.arg = rest;
        } else if (cmd == "quit") {
            c.kind = Command::Kind::Quit;
            if (!AtEnd(in)) return fail("quit takes nothing");
        } else {
            return fail("unknown command \"" + cmd + "\"");
        }
        c.x = float(x);
        c.y = float(y);
        script.m_Commands.push_back(c);
    }
    std::stable_sort(script.m_Commands.begin(), script.m_Commands.end(),
                     [](const Command& a, const Command& b) { return a.time < b.time; });
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& file, std::string& error) {
    // A script is a few lines typed by hand; anything near the limit is not one.
    constexpr size_t kLimit = size_t(16) << 20;
    Storage::ReadResult read = Storage::ReadFile(file, kLimit);
    if (!read.ok()) {
        error = "cannot read the script " + file + ": " +
                (read.error == EISDIR ? std::string("it is a folder, not a file") : read.Reason());
        return std::nullopt;
    }
    try {
        return Parse(std::string(read.bytes.begin(), read.bytes.end()), error);
    } catch (const std::exception& e) {
        error = "cannot read the script " + file + ": " + e.what();
        return std::nullopt;
    }
}

void InputScript::Attach(Engine& engine) {
    engine.AddHook(Engine::Phase::Input, [this] { Apply(Time::realtimeAsDouble()); });
}

void InputScript::Apply(double now) {
    for (const Release& r : m_Releases) {
        if (r.key)
            Input::KeyUp(KeyCode(r.keyCode));
        else
            Input::PointerUp(r.id);
    }
    m_Releases.clear();
    // A small tolerance: a command at 1.0 s is due in the frame whose clock reads 0.99999.
    while (m_Next < m_Commands.size() && m_Commands[m_Next].time <= now + 1e-6) {
        const Command& c = m_Commands[m_Next++];
        switch (c.kind) {
            case Command::Kind::Down:
                Input::PointerDown(c.id, c.x, c.y);
                break;
            case Command::Kind::Move:
                Input::PointerMove(c.id, c.x, c.y);
                break;
            case Command::Kind::Up:
                Input::PointerUp(c.id);
                break;
            case Command::Kind::Tap:
                Input::PointerDown(0, c.x, c.y);
                m_Releases.push_back({false, 0, 0});
                break;
            case Command::Kind::Key: {
                KeyCode k = Input::KeyFromName(c.arg);
                Input::KeyDown(k);
                m_Releases.push_back({true, 0, int(k)});
                break;
            }
            case Command::Kind::KeyDown:
                Input::KeyDown(Input::KeyFromName(c.arg));
                break;
            case Command::Kind::KeyUp:
                Input::KeyUp(Input::KeyFromName(c.arg));
                break;
            case Command::Kind::Text:
                Input::TypeText(c.arg);
                break;
            case Command::Kind::Quit:
                Application::Quit();
                break;
        }
    }
}

}  // namespace eng
