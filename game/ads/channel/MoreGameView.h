// The more-games page in the system's browser: the scene's start of the address, the platform's word
// and the language's suffix.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"

namespace tarn {

class MoreGameView : public eng::Behaviour {
  public:
    std::string targetURL;

    // "iphone", "android", and "ipad" for any other platform.
    static const char* PlatformWord(eng::Application::Platform platform);
    static std::string PageURL(const std::string& start, eng::Application::Platform platform, bool japanese);
    void OpenURL();

  private:
    TARN_METHODS(MoreGameView, OpenURL);
};

}  // namespace tarn
