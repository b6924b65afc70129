/*
 * Sizes and colours the hooked fish's life bar each frame and turns the gauge into a warning while
 * the fish rampages. Update scales the bar by the ratio of the two life values and picks its
 * state; the rampage branch then overrides the colours, flashes the frame and cycles the icon, and
 * the other branch puts all of that back.
 */
#include "game/hud/FishLifeGauge.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/fish/FishLifeGaugeTbl.h"
#include "game/fish/FishManager.h"
#include "game/fish/SceneLookup.h"

namespace tarn {

const std::array<eng::Color, 3> FishLifeGauge::ColorTable = {
    eng::Color(0, 1, 0, 1), eng::Color(1, 0.92f, 0.016f, 1), eng::Color(1, 0, 0, 1)};

FishLifeGauge::ColorBarState FishLifeGauge::State(float r) {
    // Both tests are strict, so a ratio exactly on a limit falls to the next state down.
    if (r > GreenRate) return ColorBarState::Green;
    if (r > YellowRate) return ColorBarState::Yellow;
    return ColorBarState::Red;
}

float FishLifeGauge::Ratio(float current, float max) {
    // A maximum of zero or less reads as a full bar and avoids the division.
    return max > 0.0f ? current / max : 1.0f;
}

void FishLifeGauge::OnEnable() {
    mColorBarState = ColorBarState::Green;
    if (eng::Sprite* bar = m_FishLifeGaugeBar.Get()) bar->set_color(ColorTable[0]);
}

void FishLifeGauge::Update() {
    FishManager* fm = FishManager::Find();
    if (!fm) return;
    // No hooked fish reads -1 for both, which is a full bar.
    const float cur = fm->getFightFishCurrentLife(), max = fm->getFightFishMaxLife();
    const float r = (cur < 0.0f && max < 0.0f) ? 1.0f : Ratio(cur, max);
    eng::Sprite* bar = m_FishLifeGaugeBar.Get();
    if (bar) bar->transform()->set_localScale({r, 1.0f, 1.0f});
    mColorBarState = State(r);
    eng::Sprite* frame = m_FishLifeGaugeFrame.Get();
    eng::Sprite* icon = m_FishLifeGaugeFishIcon.Get();
    if (fm->IsRampageFlag()) {
        const FishLifeGaugeTbl* tbl =
            GameManager::IsAlive() ? GameManager::Instance()->FishLifeGaugeTbl() : nullptr;
        const FishLifeGaugeTbl::FishLifeGaugeInitTbl settings =
            tbl ? tbl->getFishLifeGaugeTbl() : FishLifeGaugeTbl::FishLifeGaugeInitTbl{};
        alpha += mColorChange;
        if (frame) {
            const eng::Color c = frame->color();
            // Red is kept while green and blue follow the sine together, so the frame swings
            // between white and red.
            const float s = settings.IsColorAnimation ? std::sin(alpha) : 1.0f;
            frame->set_color(eng::Color(c.r, s, s, c.a));
        }
        if (m_DontReel) m_DontReel->gameObject()->SetActive(true);
        mFrameTime += eng::Time::deltaTime() * settings.IconChangeTime;
        if (mFrameTime >= settings.IconChangeWaitTime) {
            // The index runs 0, 1, 2, 3 and back to 0, which names the sprites icon00 to icon03.
            mAnimeTextureIndex = (mAnimeTextureIndex + 1) % 4;
            mFrameTime = 0.0f;
            char name[32];
            std::snprintf(name, sizeof name, "g_fish_hp_gage_icon%02d", mAnimeTextureIndex);
            if (icon) icon->SetSprite(name);
        }
        if (icon) icon->set_color(ColorTable[2]);
        if (bar) bar->set_color(ColorTable[2]);
    } else {
        // Clearing the phase, index and timer makes the next rampage start its animation from the
        // beginning.
        alpha = 0.0f;
        if (frame) frame->set_color(eng::Color::white());
        if (m_DontReel) m_DontReel->gameObject()->SetActive(false);
        mAnimeTextureIndex = 0;
        mFrameTime = 0.0f;
        if (icon) {
            // The sprite is set only when it differs, not on every calm frame.
            if (icon->CurrentSpriteName() != std::optional<std::string>("g_fish_hp_gage_icon00"))
                icon->SetSprite("g_fish_hp_gage_icon00");
            icon->set_color(eng::Color::white());
        }
        if (bar) bar->set_color(ColorTable[size_t(mColorBarState)]);
    }
}

}  // namespace tarn
