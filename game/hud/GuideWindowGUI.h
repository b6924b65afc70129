// The guide's windows of the fishing scene: a text picture and the veteran angler's picture beside it.
// GuideWindowGUI sits on a window of the scene; GuideManager is the scene's one manager of the same.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

namespace eng {
class BaseSprite;
}

namespace tarn {

class GuideWindowGUI : public eng::Behaviour {
  public:
    static constexpr const char* GuideIconSprite = "gude_veteran";
    eng::Ref<eng::BaseSprite> guideText, guideIcon;

    // Shows the picture of that name as the guide's text.
    void SetGuideText(const std::string& str);
    // Shows the veteran as the guide's picture.
    void SetGuideText();
};

class GuideManager : public Singleton<GuideManager> {
  public:
    eng::Ref<eng::BaseSprite> guideText, guideIcon;

    void SetGuideText(const std::string& str);
    // Whatever it is given, the guide's picture is the veteran.
    void SetGuideIcon(const std::string& str);

    TARN_METHODS(GuideManager, SetGuideText, SetGuideIcon);
};

}  // namespace tarn
