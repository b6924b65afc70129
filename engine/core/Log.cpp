/*
 * Each line goes either to an installed sink or, when there is none, to stderr after a level
 * check. The sink and the console level are process-wide state. LogCapture installs itself as the
 * sink and puts the previous one back on destruction, so nested captures must end in reverse
 * order.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace eng {

namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
LogLevel& CurrentConsoleLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug: ";
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    if (auto& sink = CurrentSink()) {
        sink(level, line);
        return;
    }
    // Levels compare in declaration order, so at the default Info only Debug lines are dropped.
    if (level < CurrentConsoleLevel()) return;
    // The precision bounds the read, since a string_view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(line.size()), line.data());
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetConsoleLevel(LogLevel level) {
    CurrentConsoleLevel() = level;
}

LogLevel Log::ConsoleLevel() {
    return CurrentConsoleLevel();
}

LogCapture::LogCapture() {
    m_Previous = Log::SetSink([this](LogLevel level, std::string_view text) {
        // The text is copied because the view may point into a temporary, such as the string Guard
        // builds.
        m_Lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(m_Previous));
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (const auto& line : m_Lines) {
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

size_t LogCapture::Count(std::string_view fragment) const {
    size_t n = 0;
    for (const auto& line : m_Lines) {
        if (line.text.find(fragment) != std::string::npos) ++n;
    }
    return n;
}

}  // namespace eng
