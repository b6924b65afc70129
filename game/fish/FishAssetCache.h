// Parsed designer data of the fish side, kept by the engine for its run, per resource path: every
// fishing point asks for the same two assets, and parsing them again per point would cost a frame.
// Tests hand in their own data for a path with Provide.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace tarn {

template <typename T>
class FishAssetCache {
  public:
    using Loader = std::shared_ptr<const T> (*)(const std::string& path);
    // The data of the path, loaded the first time in this engine run.
    static std::shared_ptr<const T> Get(const std::string& path, Loader load) {
        auto& map = Entries();
        auto it = map.find(path);
        if (it != map.end()) return it->second;
        std::shared_ptr<const T> data = load(path);
        map[path] = data;
        return data;
    }
    static void Provide(const std::string& path, std::shared_ptr<const T> data) { Entries()[path] = data; }

  private:
    struct Run {
        std::map<std::string, std::shared_ptr<const T>> entries;
    };
    static std::map<std::string, std::shared_ptr<const T>>& Entries() {
        return eng::Engine::CurrentRunState<Run>().entries;
    }
};

}  // namespace tarn
