// The device's vibration motor. A desktop has none; the recording version says what it is told to and
// keeps every request.
#pragma once

#include <vector>

namespace eng {

class IVibrator {
  public:
    virtual ~IVibrator() = default;
    virtual bool HasVibrator() const = 0;
    // True when the device took the request.
    virtual bool Vibrate(int milliseconds) = 0;
};

class DesktopVibrator final : public IVibrator {
  public:
    bool HasVibrator() const override { return false; }
    bool Vibrate(int /*milliseconds*/) override { return false; }
};

class RecordingVibrator final : public IVibrator {
  public:
    explicit RecordingVibrator(bool hasVibrator = false) : hasVibrator(hasVibrator) {}
    bool HasVibrator() const override { return hasVibrator; }
    bool Vibrate(int milliseconds) override {
        calls.push_back(milliseconds);
        return hasVibrator;
    }

    bool hasVibrator;
    std::vector<int> calls;
};

}  // namespace eng
