/*
 * Stands in for a share sheet with one log line: text, link and picture path, noting when that
 * picture file does not exist.
 */
#include "engine/host/ShareSheet.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/Storage.h"

namespace eng {

void DesktopShareSheet::Share(const ShareRequest& r) {
    std::string picture = r.imagePath.empty() ? "no picture" : r.imagePath;
    if (!r.imagePath.empty() && !Storage::Exists(r.imagePath)) picture += " (missing)";
    Log::Info(Format("share sheet (not on this platform): \"{0}\" {1}, {2}", r.text, r.link, picture));
}

}  // namespace eng
