// The tutorial prompt at the end of the first-launch setup: Yes plays the lesson outing, Skip goes
// to the main menu. Either answer marks the first launch as done and saves before the scene changes.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "game/core/save/SaveData.h"
#include "game/core/types/SaveEnums.h"

namespace tarn {

class TitleTutorialGUI : public eng::Behaviour {
  public:
    // The course the lesson runs on; its fish placement is made for it.
    static constexpr CourseType LessonCourse = CourseType::CircleLake;

    // Bound to the prompt's Yes button.
    void ButtonTouchYes();
    // Bound to the prompt's Skip button.
    void ButtonTouchSkip();

    // Writes the first-launch setup's gifts into the record before the prompt's save.
    static void CommitFirstStartGifts(SaveData::PlayerData& player);

    TARN_METHODS(TitleTutorialGUI, ButtonTouchYes, ButtonTouchSkip);
};

}  // namespace tarn
