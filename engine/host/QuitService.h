// Ends the application. The desktop version asks the frame loop to stop after this frame; the
// recording version only counts the requests, so a test's loop goes on.
#pragma once

#include "engine/core/Time.h"

namespace eng {

class IQuitService {
  public:
    virtual ~IQuitService() = default;
    virtual void Quit() = 0;
};

class DesktopQuitService final : public IQuitService {
  public:
    void Quit() override { Application::Quit(); }
};

class RecordingQuitService final : public IQuitService {
  public:
    void Quit() override { ++requests; }
    int requests = 0;
};

}  // namespace eng
