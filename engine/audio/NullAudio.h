// The silent audio device: play positions move on with real time, nothing is heard.
#pragma once

#include "engine/audio/IAudio.h"

namespace eng {

class NullAudio final : public IAudio {
  public:
    void Update(float realDelta, const std::vector<AudioSource*>& sources) override;
};

}  // namespace eng
