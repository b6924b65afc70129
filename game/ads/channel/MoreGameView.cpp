/*
 * Joins the page address from its parts and hands it to the host's browser. Platform and language
 * are read at each call, so a language change shows at the next opening.
 */
#include "game/ads/channel/MoreGameView.h"

#include "engine/host/Host.h"
#include "game/language/LanguageManager.h"

namespace tarn {

const char* MoreGameView::PlatformWord(eng::Application::Platform platform) {
    switch (platform) {
        case eng::Application::Platform::IPhone:
            return "iphone";
        case eng::Application::Platform::Android:
            return "android";
        default:
            return "ipad";
    }
}

std::string MoreGameView::PageURL(const std::string& start, eng::Application::Platform platform,
                                  bool japanese) {
    // The start "more_" on Android in Japanese gives "more_android_jp.html". Nothing is put
    // between the start and the word, so the start must bring its own separator.
    return start + PlatformWord(platform) + (japanese ? "_jp" : "_en") + ".html";
}

void MoreGameView::OpenURL() {
    // The browser refuses anything but http and https, with a log line.
    eng::Host::Browser().OpenURL(
        PageURL(targetURL, eng::Host::Device().platform(), LanguageManager::Instance().IsJapanese()));
}

}  // namespace tarn
