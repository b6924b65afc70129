// Opens a web address in the system's browser. The desktop version hands http and https addresses to
// xdg-open (never through a shell); anything else is refused with a log line. The recording version
// only keeps the addresses.
#pragma once

#include <string>
#include <vector>

namespace eng {

class IBrowser {
  public:
    virtual ~IBrowser() = default;
    // True when the address was handed on.
    virtual bool OpenURL(const std::string& url) = 0;
};

class DesktopBrowser final : public IBrowser {
  public:
    bool OpenURL(const std::string& url) override;
    // http:// or https://, with no spaces or control characters.
    static bool IsOpenable(const std::string& url);
};

class RecordingBrowser final : public IBrowser {
  public:
    bool OpenURL(const std::string& url) override {
        urls.push_back(url);
        return true;
    }
    std::vector<std::string> urls;
};

}  // namespace eng
