// Records the input a run receives (touches, keys, typed text, each at the real time of its frame) as
// an input script, with the run's seed, screen size, frame rate, start scene and server clock in "#!"
// lines, so that `--script` plays the same run again. One recorder listens at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

enum class KeyCode;

class InputRecorder {
  public:
    struct RunSettings {
        int seed = 0;
        int width = 1280, height = 720;
        int fps = 30;
        std::string startScene;
        // The server clock at the start, in milliseconds since 1970 UTC; written when known.
        std::optional<int64_t> clock;
    };

    explicit InputRecorder(RunSettings settings);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Starts or stops listening to the input fed to Input (by the platform or a script player).
    void Start();
    void Stop();

    // The script so far; it ends with a quit at the last frame recorded, so a replay stops there.
    std::string Text() const;
    // Writes the script to the file (whole or not at all); false with the reason in error.
    bool Save(const std::string& file, std::string& error) const;

    // Called by Input as it is fed.
    void OnPointerDown(int id, float x, float y);
    void OnPointerMove(int id, float x, float y);
    void OnPointerUp(int id);
    void OnKeyDown(KeyCode key);
    void OnKeyUp(KeyCode key);
    void OnText(const std::string& text);

  private:
    struct Line {
        double time;
        std::string command;  // "down 0 10 20", "key back", ...
    };
    struct HeldKey {
        KeyCode key;
        size_t line;  // its keydown line
        int frame;
    };
    void Add(std::string command);

    RunSettings m_Settings;
    std::vector<Line> m_Lines;
    std::vector<HeldKey> m_Held;
    bool m_Listening = false;
    double m_LastTime = 0;
};

}  // namespace eng
