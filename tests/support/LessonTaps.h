// The first lesson played by taps on the screen alone, as a player plays it: one tap a second where
// a step asks for one, on the middle of the screen, on the cast button in the cast step and on the
// reel button in the free fight (three a second there), until the lesson leaves its outing or 400 s
// of game time have passed.
#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/math/Vector2.h"
#include "engine/sprite/SpriteCamera.h"
#include "game/core/GameManager.h"
#include "game/hud/InGameGUIManager.h"

namespace tarn::test {

// `tapAt` taps a screen point; `frames` runs that many frames.
inline void PlayLessonByTaps(const std::function<void(const eng::Vector2&)>& tapAt,
                             const std::function<void(int)>& frames) {
    using Lesson = InGameGUIManager::TutorialMainState;
    auto screenOf = [](eng::GameObject* go) {
        const eng::Vector3 p = eng::SpriteCamera::Main()->WorldToScreenPoint(go->transform()->position());
        return eng::Vector2{p.x, p.y};
    };
    const eng::Vector2 middle{float(eng::Screen::width()) * 0.5f, float(eng::Screen::height()) * 0.5f};
    const double end = eng::Time::realtimeAsDouble() + 400.0;
    while (eng::Time::realtimeAsDouble() < end && eng::SceneManager::GetActiveScene().name() == "Game") {
        InGameGUIManager* hud = InGameGUIManager::Instance();
        const auto step = Lesson(hud->getTutorialMainState());
        if (step == Lesson::TutorialCastingStandby && hud->mCastingButton &&
            hud->mCastingButton->activeInHierarchy()) {
            tapAt(screenOf(hud->mCastingButton.Get()));
            frames(30);
        } else if (step == Lesson::TutorialFishing && hud->mReelButton) {
            tapAt(screenOf(hud->mReelButton.Get()));
            frames(8);
        } else {
            tapAt(middle);
            frames(28);
        }
        if (!GameManager::Instance()->IsTutorialStartFlag &&
            hud->getTutorialMainState() == int(Lesson::TutorialEnd))
            break;
    }
}

}  // namespace tarn::test
