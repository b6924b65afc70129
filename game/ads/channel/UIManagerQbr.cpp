/*
 * Opens and closes a panel with tweens while a mask behind it fades separately. Init must supply
 * the two objects before Show or Hide can have an effect. An opening activates the object, sets
 * its starting look and then tweens; a closing tweens first and deactivates the object in the
 * completion callback, since an earlier switch would hide the motion. The callbacks hold
 * references, not raw pointers, and check them when they run.
 */
#include "game/ads/channel/UIManagerQbr.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/sprite/BaseSprite.h"
#include "engine/tween/Tween.h"

namespace tarn {

namespace {
// Shared settings for the tweens here: linear unless told otherwise, and in local space, so the
// panel's parent may sit anywhere.
eng::TweenArgs QbrTimed(float seconds, eng::EaseType ease = eng::EaseType::linear) {
    eng::TweenArgs args;
    args.time = seconds;
    args.easeType = ease;
    args.isLocal = true;
    return args;
}

// Gives every sprite found the same alpha, replacing any transparency of its own.
void QbrSetAlpha(eng::GameObject* go, float alpha) {
    for (eng::BaseSprite* sprite : go->GetComponentsInChildren<eng::BaseSprite>(true)) {
        eng::Color c = sprite->color();
        c.a = alpha;
        sprite->set_color(c);
    }
}

// Fades the panel out, then hides it at full alpha, ready for the next opening.
void QbrFadeOutAndHide(eng::GameObject* panel, eng::TweenArgs args) {
    eng::Ref<eng::GameObject> ref(panel);
    // Replaces any completion action the caller put in args.
    args.onCompleteAction = [ref] {
        if (eng::GameObject* go = ref.Get()) {
            QbrSetAlpha(go, 1);
            go->SetActive(false);
        }
    };
    eng::Tween::FadeTo(panel, 0, args);
}

// The panel's open and close steps are chained so the last size is exactly 1.
void QbrZoomStep(eng::Ref<eng::GameObject> panel, int step) {
    static constexpr float kScales[] = {1.1f, 0.95f, 1.0f};
    static constexpr float kTimes[] = {0.2f, 0.1f, 0.05f};
    eng::GameObject* go = panel.Get();
    if (!go || step >= 3) return;
    eng::TweenArgs args = QbrTimed(kTimes[step]);
    args.onCompleteAction = [panel, step] { QbrZoomStep(panel, step + 1); };
    eng::Tween::ScaleTo(go, eng::Vector3(kScales[step], kScales[step], 1), args);
}
}  // namespace

void UIManagerQbr::Init(eng::GameObject* panel, eng::GameObject* maskBg) {
    eng::Log::Info("执行？？？");
    canvasGroup = panel;
    _MaskBg = maskBg;
}

void UIManagerQbr::Show(Jtran type) {
    switch (type) {
        case Jtran::Fade:
            PanelFadeIn();
            break;
        case Jtran::Zoom:
            PanelZoomIn();
            break;
        case Jtran::Move:
            PanelMoveIn();
            break;
    }
    // The mask fades the same way for all three transitions, even when the panel is missing.
    MaskBgTweenr(true);
}

void UIManagerQbr::Hide(Jtran type) {
    switch (type) {
        case Jtran::Fade:
            PanelFadeOut();
            break;
        case Jtran::Zoom:
            PanelZoomOut();
            break;
        case Jtran::Move:
            PanelMoveOut();
            break;
    }
    MaskBgTweenr(false);
}

void UIManagerQbr::PanelFadeIn() {
    eng::GameObject* panel = canvasGroup.Get();
    if (!panel) {
        eng::Log::Error("a channel panel fades in without its panel");
        return;
    }
    panel->SetActive(true);
    // Set before the tween so the fade starts from nothing, whatever alpha the panel had.
    QbrSetAlpha(panel, 0);
    eng::Tween::FadeTo(panel, 1, QbrTimed(0.25f));
}

void UIManagerQbr::PanelFadeOut() {
    eng::GameObject* panel = canvasGroup.Get();
    if (!panel) return;
    QbrSetAlpha(panel, 1);
    QbrFadeOutAndHide(panel, QbrTimed(0.25f));
}

void UIManagerQbr::PanelZoomIn() {
    eng::GameObject* panel = canvasGroup.Get();
    if (!panel) return;
    // A closing zoom may still be running; left alone it would go on shrinking the panel that is
    // now opening.
    eng::Tween::Stop(panel, eng::TweenKind::Scale);
    panel->SetActive(true);
    // Only x and y grow from 0; z stays at 1 throughout.
    panel->transform()->set_localScale({0, 0, 1});
    QbrZoomStep(eng::Ref<eng::GameObject>(panel), 0);
}

void UIManagerQbr::PanelZoomOut() {
    eng::GameObject* panel = canvasGroup.Get();
    if (!panel) return;
    // Ends a running scale tween, so that the opening steps and the shrink do not drive the same
    // scale.
    eng::Tween::Stop(panel, eng::TweenKind::Scale);
    panel->transform()->set_localScale({1, 1, 1});
    eng::TweenArgs args = QbrTimed(0.15f);
    eng::Ref<eng::GameObject> ref(panel);
    // Back to full size once hidden, ready for the next opening.
    args.onCompleteAction = [ref] {
        if (eng::GameObject* go = ref.Get()) {
            go->transform()->set_localScale({1, 1, 1});
            go->SetActive(false);
        }
    };
    eng::Tween::ScaleTo(panel, eng::Vector3(0, 0, 1), args);
}

void UIManagerQbr::PanelMoveIn() {
    eng::GameObject* panel = canvasGroup.Get();
    if (!panel) return;
    panel->SetActive(true);
    QbrSetAlpha(panel, 0);
    // The panel starts 1000 units below its resting place at 0, 0 and keeps its depth.
    panel->transform()->set_localPosition({0, -1000, panel->transform()->localPosition().z});
    // The empty third axis leaves z out of the move. The slide takes 0.8 s but the panel is fully
    // opaque after 0.3 s.
    eng::Tween::MoveTo(panel, eng::Axes{0.0f, 0.0f, {}}, QbrTimed(0.8f, eng::EaseType::easeOutElastic));
    eng::Tween::FadeTo(panel, 1, QbrTimed(0.3f));
}

void UIManagerQbr::PanelMoveOut() {
    eng::GameObject* panel = canvasGroup.Get();
    if (!panel) return;
    QbrSetAlpha(panel, 1);
    panel->transform()->set_localPosition({0, 0, panel->transform()->localPosition().z});
    eng::Tween::MoveTo(panel, eng::Axes{0.0f, -1000.0f, {}}, QbrTimed(0.3f, eng::EaseType::easeInOutQuint));
    // The fade's completion hides the panel, not the slide's, so both last 0.3 s; a longer slide
    // would be cut off.
    QbrFadeOutAndHide(panel, QbrTimed(0.3f));
}

void UIManagerQbr::MaskBgTweenr(bool shown) {
    eng::GameObject* mask = _MaskBg.Get();
    if (!mask) return;
    eng::TweenArgs args = QbrTimed(0.2f);
    if (shown) {
        mask->SetActive(true);
        QbrSetAlpha(mask, 0);
        eng::Tween::FadeTo(mask, MaskAlpha, args);
        return;
    }
    // Starts from the full dimming of 0.5 even if the mask was still fading in.
    QbrSetAlpha(mask, MaskAlpha);
    eng::Ref<eng::GameObject> ref(mask);
    // Alpha is not restored here as it is for a faded panel, because the next opening sets the
    // mask to 0 first.
    args.onCompleteAction = [ref] {
        if (eng::GameObject* go = ref.Get()) go->SetActive(false);
    };
    eng::Tween::FadeTo(mask, 0, args);
}

}  // namespace tarn
