// Light colours of the fish views per course: the ambient sky colour set while the casting camera or
// the underwater fight camera is active. "Data/FishLightTbl".
#pragma once

#include <array>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"

namespace tarn {

class TableJsonReader;

class FishLightTbl {
  public:
    static constexpr const char* AssetPath = "Data/FishLightTbl";
    static constexpr const char* UnreadableText = "the fish light colours could not be read; they are black";
    struct FishLightParam {
        std::array<eng::Color, 6> FishJumpLightColor{};   // no reader
        std::array<eng::Color, 6> FishFightLightColor{};  // by course
    };
    FishLightParam m_FishLightParam;

    const FishLightParam& getFishLightParam() const { return m_FishLightParam; }

    // Colours are [r, g, b, a] in 0..1; a bad one is an error line and black.
    void Read(TableJsonReader& r, const nlohmann::json& json);
};

}  // namespace tarn
