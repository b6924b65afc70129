// The resource paths of the fish's own assets, as tools/make_assets.py writes them; the asset checks
// use the same spelling.
#pragma once

#include <string>
#include <string_view>

namespace tarn {

struct FishAssetPaths {
    // A fish kind's model ("LargeMouthBass" .., "SmallFish"), authored at the kind's middle length.
    static std::string FishModel(std::string_view kind) { return "Fish/" + std::string(kind); }
};

}  // namespace tarn
