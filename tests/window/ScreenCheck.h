// The check every picture of a screen passes, made on the scene at the moment of the picture: no
// raw text name where a text should be, no character the fonts lack, no text past its frame or the
// screen's edge, no touchable button off the screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/sdl/LayerReport.h"

namespace tarn::test {

// A text that reads as a text's name ("common/ok", "data_takeover/title00"): a lookup that failed
// and left the name on screen.
bool LooksLikeTextKey(const std::string& text);

// The faults of the frame last drawn (its layer report) and of the scene's buttons, one line each
// naming the object; lookups that failed (their log lines) come in as they were logged.
std::vector<std::string> CheckScreen(const eng::sdl::LayerReport& report, int width, int height,
                                     const std::vector<std::string>& failedLookups);

// Turns the report on for the window's renderer and gathers the failed lookups logged since the
// last picture; Picture() checks each frame it writes while one is alive.
class ScreenWatch {
  public:
    ScreenWatch();
    ~ScreenWatch();
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;

    // The faults of the screen now (forgetting the lookups gathered so far).
    std::vector<std::string> Check();
    static ScreenWatch* Current();

  private:
    // What the log sink writes to. A capture made after the watch and dropped after it puts the
    // watch's sink back: the sink holds this block, so it stays safe once the watch is gone.
    struct Lookups {
        std::vector<std::string> failed;
        eng::Log::Sink previous;
        bool watching = true;
    };
    std::shared_ptr<Lookups> m_Lookups = std::make_shared<Lookups>();
    ScreenWatch* m_Outer = nullptr;
};

}  // namespace tarn::test
