#include "game/modes/MissionResultSequence.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/sound/SoundManager.h"

namespace tarn {

void MissionResultSequence::OnEnable() {
    ++mShownCount;
    StartCoroutine(Sequence());
}

eng::Coroutine MissionResultSequence::Sequence() {
    if (SoundManager::IsCreateAlive()) SoundManager::Instance()->PlaySE(mJingle);
    co_await eng::WaitForSeconds{ShowSeconds};
    if (OpenEndLog) {
        OpenEndLog();
    } else {
        eng::Log::Error(eng::Format("{0}: no catch list to end the outing with", gameObject()->name()));
    }
    // The list is what the player sees from here; the sign would sit over it.
    gameObject()->SetActive(false);
}

}  // namespace tarn
