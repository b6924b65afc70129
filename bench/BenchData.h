// A data folder of its own for each benchmark run, under the system's temporary folder and removed
// afterwards, so that no benchmark leaves save files or a store in the folder it was started from.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Engine.h"

namespace tarn::bench {

class BenchDataFolder {
  public:
    BenchDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tarn-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::fprintf(stderr, "bench: cannot make a data folder under %s\n", pattern.c_str());
            std::exit(1);
        }
        m_Path = pattern;
    }
    ~BenchDataFolder() {
        std::error_code ec;
        if (!m_Path.empty()) std::filesystem::remove_all(m_Path, ec);
    }
    BenchDataFolder(const BenchDataFolder&) = delete;
    BenchDataFolder& operator=(const BenchDataFolder&) = delete;

    const std::string& path() const { return m_Path; }
    // An engine set-up that saves into this folder.
    eng::EngineConfig Config(eng::EngineConfig config = {}) const {
        config.dataFolder = m_Path;
        return config;
    }
    // The same, headless on a fixed seed: the same run every time.
    eng::EngineConfig HeadlessConfig(int32_t seed = 1) const {
        eng::EngineConfig config = Config();
        config.headless = true;
        config.seed = seed;
        return config;
    }

  private:
    std::string m_Path;
};

}  // namespace tarn::bench
