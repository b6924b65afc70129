// One registered cue of the sound manager, made from an entry of the cue list.
#pragma once

#include <string>
#include <utility>

#include "game/sound/SetAudioClipInfo.h"

namespace tarn {

class AudioClipInfo {
  public:
    AudioClipInfo(std::string resourceName, std::string name, bool isLoop, SoundObjectPrehab audioprehab)
        : resourceName(std::move(resourceName)),
          name(std::move(name)),
          isLoop(isLoop),
          audioSourcePrehab(std::move(audioprehab)) {}

    std::string resourceName;
    std::string name;
    bool isLoop;
    SoundObjectPrehab audioSourcePrehab;
};

}  // namespace tarn
