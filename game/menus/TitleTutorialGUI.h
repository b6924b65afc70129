// The tutorial prompt at the end of the first-launch setup: Yes plays the lesson outing.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/MethodTable.h"
#include "game/core/types/SaveEnums.h"

namespace tarn {

class TitleTutorialGUI : public eng::Behaviour {
  public:
    // The course the lesson runs on; its fish placement is made for it.
    static constexpr CourseType LessonCourse = CourseType::CircleLake;

    // Bound to the prompt's Yes button.
    void ButtonTouchYes();

    TARN_METHODS(TitleTutorialGUI, ButtonTouchYes);
};

}  // namespace tarn
