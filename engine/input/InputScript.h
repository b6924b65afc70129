// Plays a script of input, one command per line: "<seconds> <command> <args>".
//   down ID X Y | move ID X Y | up ID | tap X Y | key NAME | keydown NAME | keyup NAME | text STRING | quit
//   control R U V: a tap on one of the controls on screen, the one at R (0 to 1) along the list the
//   installed control finder gives, at U, V (0 to 1) across its box; nothing when there are none.
// Times are real seconds since the start; positions screen pixels from the lower-left corner; lines
// starting with "#" and blank lines are skipped, except "#! seed N", "#! size WxH", "#! fps N" and
// "#! start-scene NAME" and "#! clock MS" (the server clock at the start, in milliseconds since 1970
// UTC), which a recording writes so that it replays with the run's own settings.
// Numbers are plain decimals, finite; lines end in LF or CR LF and hold no other control bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"

namespace eng {

class Engine;

class InputScript {
  public:
    struct Command {
        enum class Kind { Down, Move, Up, Tap, Control, Key, KeyDown, KeyUp, Text, Quit };
        double time = 0;
        Kind kind = Kind::Quit;
        int id = 0;
        float x = 0, y = 0;
        float pick = 0;  // control: R
        std::string arg;
        int line = 0;
    };

    // The run settings a recorded script names; unset ones are the command line's.
    struct RunSettings {
        std::optional<int> seed;
        std::optional<int> width, height;
        std::optional<int> fps;
        std::string startScene;
        std::optional<int64_t> clock;  // milliseconds since 1970 UTC
    };

    // Parses a whole script; on a bad line returns nullopt and sets error to "line N: what".
    static std::optional<InputScript> Parse(const std::string& text, std::string& error);
    static std::optional<InputScript> Load(const std::string& file, std::string& error);
    // Bad input as an error line shows it: control bytes and broken UTF-8 as escapes, cut at a
    // readable length.
    static std::string Escaped(std::string_view text);

    // The boxes (screen pixels) of the controls on screen, in a fixed order, for "control"; one for
    // the running engine's run, none by default.
    using ControlFinder = std::function<std::vector<Rect>()>;
    static void SetControlFinder(ControlFinder finder);

    // Feeds the commands that are due at the start of each frame.
    void Attach(Engine& engine);
    // Applies every command due by the given real time (the engine's input phase calls this).
    void Apply(double now);
    bool Finished() const { return m_Next >= m_Commands.size() && m_Releases.empty(); }
    const std::vector<Command>& Commands() const { return m_Commands; }
    const RunSettings& Settings() const { return m_Settings; }

  private:
    std::vector<Command> m_Commands;  // in time order; equal times keep file order
    RunSettings m_Settings;
    size_t m_Next = 0;
    struct Release {
        bool key;
        int id;
        int keyCode;
    };
    std::vector<Release> m_Releases;  // taps and key presses end one frame after they start
};

}  // namespace eng
