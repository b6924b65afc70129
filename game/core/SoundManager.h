// The sound manager. For now only the two volumes that the launch applies from the system record;
// the cue list and the channels come with the sound work.
#pragma once

#include "engine/math/Mathf.h"
#include "game/core/Singleton.h"

namespace tarn {

class SoundManager : public Singleton<SoundManager> {
  public:
    void Awake() override { KeepPersistentInstance(); }
    float BGMVolume() const { return m_BGMVolume; }
    void BGMVolume(float v) { m_BGMVolume = eng::Mathf::Clamp01(v); }
    float SEVolume() const { return m_SEVolume; }
    void SEVolume(float v) { m_SEVolume = eng::Mathf::Clamp01(v); }

  private:
    float m_BGMVolume = 1;
    float m_SEVolume = 1;
};

}  // namespace tarn
