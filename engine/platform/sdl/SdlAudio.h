// The window build's sound: every frame mixes the playing sources for exactly the real time that
// passed and queues it on the SDL audio device, then moves each source on by that time, so what is
// heard and what the game reads as the play position agree.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/IAudio.h"

namespace eng::sdl {

class SdlAudio final : public IAudio {
  public:
    // The device, or null (with one log line) when there is none: the caller keeps the null device.
    static std::unique_ptr<SdlAudio> Open();
    ~SdlAudio() override;

    void Update(float realDelta, const std::vector<AudioSource*>& sources) override;

    // Mixes frames of stereo output at the device's rate from one source starting at its position;
    // exposed for tests of the mixing.
    static void MixSource(const AudioSource& source, int rate, int frames, std::vector<int32_t>& accumulator);

  private:
    SdlAudio(uint32_t device, int rate) : m_Device(device), m_Rate(rate) {}

    uint32_t m_Device;
    int m_Rate;
    double m_Carry = 0;
    std::vector<int32_t> m_Mix;
    std::vector<int16_t> m_Out;
};

}  // namespace eng::sdl
