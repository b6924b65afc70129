/*
 * Moves live sources through their clips without output, skipping any already destroyed.
 */
#include "engine/audio/NullAudio.h"

#include "engine/audio/AudioSource.h"

namespace eng {

void NullAudio::Update(float realDelta, const std::vector<AudioSource*>& sources) {
    for (AudioSource* s : sources)
        if (s->Object::IsAlive()) s->Advance(realDelta);
}

}  // namespace eng
