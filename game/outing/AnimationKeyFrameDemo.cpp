/*
 * Passes animation events on to the demo, scene and sound managers, with DemoManager's end flag
 * deciding whether a new sound may still start.
 */
#include "game/outing/AnimationKeyFrameDemo.h"

#include "game/core/GameManager.h"
#include "game/outing/DemoManager.h"
#include "game/sound/SoundManager.h"

namespace tarn {

void AnimationKeyFrameDemo::callDemoEnd() {
    DemoManager* demo = DemoManager::Instance();
    // The flag is tested first, so a repeated event does not end the demo twice.
    if (!demo->DemoEnd()) demo->DemoEnd(true);
}

void AnimationKeyFrameDemo::callDemoEnd_Menu() {
    DemoManager::Instance()->DemoEnd_Single(true);
    GameManager::Instance()->LoadNextScene("MainMenu");
}

void AnimationKeyFrameDemo::callPlaySe(const std::string& seName) {
    if (DemoManager::Instance()->DemoEnd()) return;
    if (SoundManager::IsCreateAlive()) SoundManager::Instance()->PlaySE(seName);
}

// Not held back by the demo's end, so a sound still playing then can be stopped.
void AnimationKeyFrameDemo::callStopSe(const std::string& seName) {
    if (SoundManager::IsCreateAlive()) SoundManager::Instance()->StopSE(seName);
}

}  // namespace tarn
