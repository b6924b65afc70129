#include "engine/host/Browser.h"

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace eng {

bool DesktopBrowser::IsOpenable(const std::string& url) {
    const bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    if (!web || url.size() > 4096) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

bool DesktopBrowser::OpenURL(const std::string& url) {
    if (!IsOpenable(url)) {
        Log::Error("not opening the address \"" + url + "\": only http and https addresses are opened");
        return false;
    }
    Log::Info("opening " + url);
    // Forked twice so that the browser helper is never left as our child, and we never wait on it.
    const pid_t child = fork();
    if (child < 0) {
        Log::Error("cannot start xdg-open for " + url);
        return false;
    }
    if (child == 0) {
        if (fork() == 0) {
            execlp("xdg-open", "xdg-open", url.c_str(), static_cast<char*>(nullptr));
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return true;
}

}  // namespace eng
