/*
 * Reads an input script from text and plays it into Input by the clock. Parse checks each line and
 * builds a list of commands sorted by time, so bad names and ranges are refused before anything
 * plays. Attach hooks Apply into the engine's Input phase; each call feeds the commands that have
 * come due, m_Next marking the first not yet played. Tap, control and key are whole presses: Apply
 * feeds the press and queues the release in m_Releases for its next call. Control also asks a
 * finder, set for the run, where the controls are.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <limits>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Storage.h"

namespace eng {

namespace {
// A number as the script writes it: decimal digits with an optional sign, point and exponent. No
// spaces, no hexadecimal, no "inf" or "nan": what strtod would also take is not a script's number.
bool DecimalText(const std::string& w) {
    size_t i = 0;
    if (i < w.size() && (w[i] == '+' || w[i] == '-')) ++i;
    // Counted on both sides of the point, so "5." and ".5" pass while "." and "-" do not.
    size_t digits = 0;
    while (i < w.size() && w[i] >= '0' && w[i] <= '9') ++i, ++digits;
    if (i < w.size() && w[i] == '.') {
        ++i;
        while (i < w.size() && w[i] >= '0' && w[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < w.size() && (w[i] == 'e' || w[i] == 'E')) {
        ++i;
        if (i < w.size() && (w[i] == '+' || w[i] == '-')) ++i;
        size_t exp = 0;
        while (i < w.size() && w[i] >= '0' && w[i] <= '9') ++i, ++exp;
        // An exponent mark needs digits: "1e3" passes, "1e" and "1e+" do not.
        if (exp == 0) return false;
    }
    return i == w.size();
}
bool ReadNumber(std::istringstream& in, double& out) {
    std::string word;
    if (!(in >> word) || !DecimalText(word)) return false;
    out = std::strtod(word.c_str(), nullptr);
    // Well-formed text can still overflow: "1e999" becomes infinity and is refused here.
    return std::isfinite(out);
}
// A position: finite in single precision too, as the touches carry it.
bool ReadPosition(std::istringstream& in, double& out) {
    return ReadNumber(in, out) && std::fabs(out) <= double(std::numeric_limits<float>::max());
}
// Takes a touch id, read as a number first, so "1e2" is 100 while "1.5" and "1001" are refused.
bool ReadInt(std::istringstream& in, int& out) {
    double v;
    if (!ReadNumber(in, v) || v != std::floor(v) || v < 0 || v > 1000) return false;
    out = int(v);
    return true;
}
// Consumes a word when there is one, so it belongs after the last read of a line.
bool AtEnd(std::istringstream& in) {
    std::string extra;
    return !(in >> extra);
}
bool ReadWhole(const std::string& text, long min, long max, int& out) {
    // Eleven characters are enough for the longest int, "-2147483648".
    if (text.empty() || text.size() > 11) return false;
    // Digits alone (after a minus): strtol would also pass over leading spaces and a plus.
    for (size_t i = text[0] == '-' ? 1 : 0; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    if (text == "-") return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 10);
    // The callers pass limits within int, so the cast below keeps the value.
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
        // For "1280x720" the x is at 4, giving 1280 and 720. In "10x20x30" the second part is
        // "20x30", which fails on its x.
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
    } else if (name == "clock") {
        // Digits alone, up to the year 2286.
        if (value.empty() || value.size() > 13 ||
            value.find_first_not_of("0123456789") != std::string::npos) {
            why = "clock takes the server time in milliseconds since 1970";
            return false;
        }
        // Thirteen digits at most, checked above, cannot overflow, so stoll does not throw.
        settings.clock = std::stoll(value);
    } else {
        why = "unknown setting \"" + InputScript::Escaped(name) + "\"";
        return false;
    }
    return true;
}
}  // namespace

std::string InputScript::Escaped(std::string_view text) {
    // Shown on a terminal: no byte of it may move the cursor, clear the screen or set a colour.
    constexpr size_t kShown = 120;
    std::string out;
    size_t i = 0;
    // The limit counts bytes written, not read, and is tested before each piece, so a four-byte
    // piece added at 119 ends at 123.
    for (; i < text.size() && out.size() < kShown; ++i) {
        const auto c = uint8_t(text[i]);
        // Sequence length from the lead byte: 0xe3 shifted right by 4 is 0xe, so 3 bytes. A stray
        // continuation byte gives 0 and falls through to the hex escape.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
        if (n > 1) {
            // A whole UTF-8 sequence stands as it is (Japanese text); a broken one is escaped.
            bool whole = i + n <= text.size();
            for (size_t k = 1; whole && k < n; ++k) whole = (uint8_t(text[i + k]) & 0xc0) == 0x80;
            if (whole) {
                out.append(text.substr(i, n));
                i += n - 1;
                continue;
            }
        }
        if (c == '\\') {
            out += "\\\\";
        } else if (c >= 0x20 && c < 0x7f) {
            out += char(c);
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            static const char* hex = "0123456789abcdef";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 0xf];
        }
    }
    if (i < text.size()) out += "...";
    return out;
}

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    // Line numbers start at 1 and include blank and comment lines, so they match a text editor's.
    // Returning nullopt drops the commands read so far.
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(number) + ": " + what;
        return std::nullopt;
    };
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A line break of CR alone would run every later line into this one: said, not guessed at.
        if (line.find('\r') != std::string::npos)
            return fail("a carriage return without a line feed: the script's lines must end in LF or CR LF");
        for (char ch : line) {
            const auto c = uint8_t(ch);
            if ((c < 0x20 && c != '\t') || c == 0x7f)
                return fail("a control character (" + Escaped(std::string_view(&ch, 1)) + ") in \"" +
                            Escaped(line) + "\"");
        }
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos) continue;
        // Tested before the plain "#" comment below, which would otherwise swallow every setting.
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
            return fail("expected a time in seconds, got \"" + Escaped(line) + "\"");
        std::string cmd;
        if (!(in >> cmd)) return fail("expected a command after the time");
        double x = 0, y = 0;
        if (cmd == "down" || cmd == "move") {
            c.kind = cmd == "down" ? Command::Kind::Down : Command::Kind::Move;
            if (!ReadInt(in, c.id) || !ReadPosition(in, x) || !ReadPosition(in, y) || !AtEnd(in))
                return fail(cmd + " takes a touch id (0-1000) and a position X Y");
        } else if (cmd == "up") {
            c.kind = Command::Kind::Up;
            if (!ReadInt(in, c.id) || !AtEnd(in)) return fail("up takes a touch id (0-1000)");
        } else if (cmd == "tap") {
            c.kind = Command::Kind::Tap;
            if (!ReadPosition(in, x) || !ReadPosition(in, y) || !AtEnd(in))
                return fail("tap takes a position X Y");
        } else if (cmd == "control") {
            c.kind = Command::Kind::Control;
            double r = 0;
            // Fractions, not pixels: the range can be checked here, but the position is worked out
            // in Apply, once the control's box is known.
            auto unit = [&](double& v) { return ReadNumber(in, v) && v >= 0 && v <= 1; };
            if (!unit(r) || !unit(x) || !unit(y) || !AtEnd(in))
                return fail("control takes three numbers from 0 to 1: which control, and where across it");
            c.pick = float(r);
        } else if (cmd == "key" || cmd == "keydown" || cmd == "keyup") {
            c.kind = cmd == "key"       ? Command::Kind::Key
                     : cmd == "keydown" ? Command::Kind::KeyDown
                                        : Command::Kind::KeyUp;
            if (!(in >> c.arg) || !AtEnd(in)) return fail(cmd + " takes one key name");
            if (Input::KeyFromName(c.arg) == KeyCode::None)
                return fail("unknown key \"" + Escaped(c.arg) + "\"");
        } else if (cmd == "text") {
            c.kind = Command::Kind::Text;
            // The text is cut from the raw line because reading it word by word would lose its
            // spacing. The time before it holds no letter but an exponent's e, so the first "text"
            // found is the command itself.
            size_t at = line.find("text", first);
            std::string rest = line.substr(at + 4);
            // Only one separator goes: two spaces after the command type one space and then the
            // words.
            if (!rest.empty() && (rest[0] == ' ' || rest[0] == '\t')) rest.erase(0, 1);
            if (rest.empty()) return fail("text takes the text to type");
            c.arg = rest;
        } else if (cmd == "quit") {
            c.kind = Command::Kind::Quit;
            if (!AtEnd(in)) return fail("quit takes nothing");
        } else {
            return fail("unknown command \"" + Escaped(cmd) + "\"");
        }
        // Within float's range, as ReadPosition or the 0 to 1 check made sure; commands without a
        // position keep 0.
        c.x = float(x);
        c.y = float(y);
        script.m_Commands.push_back(c);
    }
    // Apply walks the list forwards and stops at the first command not yet due, so it must be in
    // time order. The sort is stable so that commands with equal times play as written, a down
    // before its up.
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
        // A script error already carries its line number; only an exception, such as running out
        // of memory, is worded here.
        return Parse(std::string(read.bytes.begin(), read.bytes.end()), error);
    } catch (const std::exception& e) {
        error = "cannot read the script " + file + ": " + e.what();
        return std::nullopt;
    }
}

namespace {
// A type of its own, under which SetControlFinder stores the finder in the run's state and Apply
// finds it again.
struct ControlFinderOfRun {
    InputScript::ControlFinder finder;
};
}  // namespace

void InputScript::SetControlFinder(ControlFinder finder) {
    Engine::CurrentRunState<ControlFinderOfRun>().finder = std::move(finder);
}

// The hook keeps a pointer to this script, so attach it once it is at its final address and keep
// it alive as long as the engine may run the hook.
void InputScript::Attach(Engine& engine) {
    engine.AddHook(Engine::Phase::Input, [this] { Apply(Time::realtimeAsDouble()); });
}

void InputScript::Apply(double now) {
    // Presses queued by the previous call are let go before any new command plays, so a tap or key
    // press lasts from one call to the next.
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
            case Command::Kind::Control: {
                const ControlFinder& finder = Engine::CurrentRunState<ControlFinderOfRun>().finder;
                // Asked only when the command is due, so the finder answers for the current frame.
                // With no finder or no boxes the command does nothing.
                const std::vector<Rect> boxes = finder ? finder() : std::vector<Rect>();
                if (boxes.empty()) break;
                // With 4 boxes a pick of 0.5 gives 2; a pick of 1 gives 4, which min brings back
                // to the last index, 3.
                const size_t i = std::min(boxes.size() - 1, size_t(double(c.pick) * double(boxes.size())));
                const Rect& box = boxes[i];
                // A box at x 100, 40 wide, pressed at 0.25 gives 110.
                Input::PointerDown(0, box.x + c.x * box.width, box.y + c.y * box.height);
                m_Releases.push_back({false, 0, 0});
                break;
            }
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
                // Does not leave the loop: later commands due in the same frame still play.
                Application::Quit();
                break;
        }
    }
}

}  // namespace eng
