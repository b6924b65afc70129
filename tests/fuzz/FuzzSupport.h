// Shared by the fuzz targets: quiet logs and a scratch folder of the process's own.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"

namespace tarn::fuzz {

// Log lines are the expected answer to bad input; printing each would slow the run a hundredfold.
inline void QuietLog() {
    static const bool once = [] {
        eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
        return true;
    }();
    (void)once;
}

// A folder under the temp directory for this process, made once and reused by every input.
inline const std::filesystem::path& ScratchDir() {
    static const std::filesystem::path dir = [] {
        std::filesystem::path d =
            std::filesystem::temp_directory_path() / ("tarn-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

inline void WriteBytes(const std::filesystem::path& file, const uint8_t* data, size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

}  // namespace tarn::fuzz
