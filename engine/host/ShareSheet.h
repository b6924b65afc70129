// The system's share sheet: a text, a link and a picture file. A desktop has none, so its version
// writes a log line; the recording version keeps every request.
#pragma once

#include <string>
#include <vector>

namespace eng {

struct ShareRequest {
    std::string text;
    std::string link;
    std::string imagePath;  // empty: no picture
    friend bool operator==(const ShareRequest&, const ShareRequest&) = default;
};

class IShareSheet {
  public:
    virtual ~IShareSheet() = default;
    virtual void Share(const ShareRequest& request) = 0;
};

class DesktopShareSheet final : public IShareSheet {
  public:
    void Share(const ShareRequest& request) override;
};

class RecordingShareSheet final : public IShareSheet {
  public:
    void Share(const ShareRequest& request) override { requests.push_back(request); }
    std::vector<ShareRequest> requests;
};

}  // namespace eng
