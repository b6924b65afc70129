// The engine log: debug, info, warning and error lines. Debug lines are the developers' traces (a
// touch, a size): a normal run leaves them off the terminal. Tests capture lines through a sink.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view line) { Write(LogLevel::Debug, line); }
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    static void Write(LogLevel level, std::string_view line);

    // Replaces the output (stderr by default); an empty sink restores it. Returns the previous one.
    static Sink SetSink(Sink sink);
    // Lines at or above this level (Info by default) reach stderr; the sink, when set, sees every line.
    static void SetConsoleLevel(LogLevel level);
    static LogLevel ConsoleLevel();
};

// Collects every log line while alive, for tests; restores the previous sink when destroyed.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return m_Lines; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    size_t Count(std::string_view fragment) const;
    void Clear() { m_Lines.clear(); }

  private:
    std::vector<Line> m_Lines;
    Log::Sink m_Previous;
};

}  // namespace eng
