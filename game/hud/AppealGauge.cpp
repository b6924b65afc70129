/*
 * Paints a row of sprites from the angler's appeal, then fades that appeal for the next frame. The
 * value lives in the player; Update passes it through two static functions that hold no state of
 * their own.
 */
#include "game/hud/AppealGauge.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/angler/PlayerManager.h"
#include "game/fish/SceneLookup.h"

namespace tarn {

namespace {
eng::Color Bytes(int r, int g, int b, int a) {
    return eng::Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}
}  // namespace

const std::array<eng::Color, 5> AppealGauge::mColorType = {Bytes(253, 255, 0, 255), Bytes(255, 192, 0, 255),
                                                           Bytes(255, 126, 0, 255), Bytes(255, 54, 0, 255),
                                                           Bytes(255, 0, 0, 255)};
const eng::Color AppealGauge::mDefaultColor = Bytes(198, 198, 198, 255);

eng::Color AppealGauge::SegmentColor(int i, int n, float a) {
    if (n <= 0 || a <= float(i) * MaxAppealPoint / float(n)) return mDefaultColor;
    // More than ten segments would run past the five colours: the last colour holds.
    const int per = std::max(1, int(MaxAppealPoint) / n);
    // With ten segments each spans 2 points and two share a colour: at appeal 5, segments 0 to 2
    // are lit, in colours 0, 0 and 1.
    return mColorType[size_t(std::min(i / per, 4))];
}

float AppealGauge::Decay(float a, float dt) {
    // From 10 up the loss is proportional, 6 points a second at 10; below that it is a flat 4.
    const float d = a >= 10.0f ? -0.6f * a * dt : -SubAppealPoint * dt;
    return eng::Mathf::Clamp(a + d, MinAppealPoint, MaxAppealPoint);
}

void AppealGauge::Update() {
    Player* player = ScenePlayer();
    if (!player) return;
    const int n = int(m_ColorBarSprite.size());
    for (int i = 0; i < n; ++i)
        if (eng::Sprite* s = m_ColorBarSprite[size_t(i)].Get())
            s->set_color(SegmentColor(i, n, player->AppealPoint));
    player->AppealPoint = Decay(player->AppealPoint, eng::Time::deltaTime());
}

}  // namespace tarn
