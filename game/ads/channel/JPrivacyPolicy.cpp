/*
 * Start hides the consent view, gives the canvas the values FitFor picks and requests the next
 * scene last, whether or not a canvas was found.
 */
#include "game/ads/channel/JPrivacyPolicy.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace tarn {

JPrivacyPolicy::Fit JPrivacyPolicy::FitFor(int width, int height) {
    // 1920 x 1080 gives match 1 with 1280 x 720; 1080 x 1920 gives match 0 with 720 x 1280.
    if (width > height) return {1.0f, {1280, 720}};
    return {0.0f, {720, 1280}};
}

void JPrivacyPolicy::Start() {
    if (eng::GameObject* consent = view.Get()) consent->SetActive(false);
    if (auto* canvas = GetComponent<eng::ui::Canvas>()) {
        const Fit fit = FitFor(eng::Screen::width(), eng::Screen::height());
        canvas->set_uiScaleMode(eng::ui::Canvas::ScaleMode::ScaleWithScreenSize);
        canvas->set_matchWidthOrHeight(fit.match);
        canvas->set_referenceResolution(fit.reference);
    }
    // The next scene is found by position, so this one needs a successor in the build order.
    eng::SceneManager::LoadScene(eng::SceneManager::GetActiveScene().buildIndex() + 1);
}

}  // namespace tarn
