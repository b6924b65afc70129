// The audio device. Once a frame it gets the real time that passed and every source; it plays (mixes)
// what is playing and advances each playing source by the time it played. The null device of
// headless runs only advances.
#pragma once

#include <vector>

namespace eng {

class AudioSource;

class IAudio {
  public:
    virtual ~IAudio() = default;
    virtual void Update(float realDelta, const std::vector<AudioSource*>& sources) = 0;
};

}  // namespace eng
