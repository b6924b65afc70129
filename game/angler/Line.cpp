/*
 * Keeps the two line ends and the sag in the player's LineInfo and turns them each frame into
 * points measured from the rod tip. Start registers the ends; LateUpdate then refreshes their
 * positions, moves the sag by the line mode, shapes the curve and passes it to the renderer. The
 * stored points leave out the rod tip's position, which Draw adds, so UpdateLine has to come
 * first.
 */
#include "game/angler/Line.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "game/angler/PlayerManager.h"
#include "game/fish/FightInput.h"
#include "game/fish/FishManager.h"

namespace tarn {

namespace {
// Raise a value at or below the lower bound to it, then pull one at or above 0 down to 0.
float ClampSag(float value, float lower) {
    // With a negative lower bound the result lies between that bound and 0. The resting sag of 0.5
    // is above this range, so the first reeling or fighting frame after a rest drops it straight
    // to 0.
    if (value <= lower) value = lower;
    if (value >= 0.0f) value = 0.0f;
    return value;
}

bool RodButtonsPulled() {
    if (!FishManager::IsCreateAlive()) return false;
    const RodButtonInfo* rod = FishManager::Instance()->getRodButtonInfo();
    return rod && (rod->IsLeftPressedEvent || rod->IsRightPresseEvent || rod->IsUpLeftButtonPress);
}

bool FishJumping() {
    return FishManager::IsCreateAlive() && FishManager::Instance()->IsJump();
}
}  // namespace

eng::LineRenderer* Line::Renderer() const {
    return GetComponent<eng::LineRenderer>();
}

void Line::Start() {
    if (!_Material) eng::Log::Error(gameObject()->name() + ": _Material is not found");
    if (!_RodTip) eng::Log::Error(gameObject()->name() + ": _RodTip is not found");
    if (eng::LineRenderer* renderer = Renderer()) {
        renderer->set_positionCount(LinePoints);
        if (_Material) renderer->set_sharedMaterial(_Material);
    }
    setLineObj(0, _RodTip.Get(), {});
    setLineObj(1, gameObject(), {});
}

void Line::setLineObj(int no, eng::GameObject* obj, const eng::Vector3& pos) {
    if (!PlayerManager::IsCreateAlive() || no < 0 || no > 1) return;
    LineInfo::LinePos& end = PlayerManager::Instance()->LineInfo().line[size_t(no)];
    end.obj = obj;
    // A null obj leaves the last position standing; UpdateLine then stops at its check of both
    // ends.
    if (obj) end.pos = obj->transform()->position();
    end.pos2 = pos;
}

void Line::LateUpdate() {
    if (!PlayerManager::IsCreateAlive()) return;
    LineInfo& info = PlayerManager::Instance()->LineInfo();
    UpdateLine(info);
    // Runs even when UpdateLine returned early: the last shape is then drawn from the stored rod
    // tip position.
    Draw(info);
    if (eng::LineRenderer* renderer = Renderer()) {
        eng::GameObject* casting = mCastingGUI.Get();
        renderer->set_enabled(!(casting && casting->activeInHierarchy()));
    }
}

void Line::UpdateLine(LineInfo& info) {
    PlayerManager* pm = PlayerManager::Instance();
    const Player* player = pm->Player();
    if (!player || player->CurrentPhase == Player::Phase::Init) {
        info.isVisible = false;
        return;
    }
    eng::GameObject* tip = info.line[0].obj.Get();
    eng::GameObject* lure = info.line[1].obj.Get();
    if (!tip || !lure) return;
    info.isVisible = true;
    if (eng::LineRenderer* renderer = Renderer()) renderer->SetWidth(_Width, _Width);
    info.line[0].pos = tip->transform()->position();
    info.line[1].pos = lure->transform()->position();

    const float dt = eng::Time::deltaTime();
    float& sag = info.hari.y;
    switch (info.mode) {
        case Mode::Wait:
            sag = WaitStretch;
            break;
        case Mode::Ritriave: {
            const bool pulled = player->ReelIn || pm->getLureStateInfo().IsAction;
            // A pull raises the sag towards 0, the taut end; at 2 per second the whole range from
            // -2 takes one second.
            sag += (pulled ? RitriaveStretchSpeed : -RitriaveStretchSpeed) * dt;
            sag = ClampSag(sag, RitriaveMinStretch);
            break;
        }
        case Mode::Fishing:
            // Pulling wins over a jump, and a jump without pulling holds the sag. From -0.3 the
            // line tightens in 0.1 s at 3 per second, but needs 2 s to slacken back at 0.15.
            if (player->ReelIn || RodButtonsPulled())
                sag += FishingTightenSpeed * dt;
            else if (!FishJumping())
                sag -= FishingStretchSpeed * dt;
            sag = ClampSag(sag, FishingMinStretch);
            break;
        default:  // Casting and the modes nothing sets keep their sag
            break;
    }

    const eng::Vector3 d = info.line[1].pos - info.line[0].pos;
    mLinePos[LinePoints - 1] = d;
    if (player->CurrentPhase == Player::Phase::WaitRitriave ||
        player->CurrentPhase == Player::Phase::Ritriave)
        pm->CastingInfo().tension = sag;
    mRise = info.mode == Mode::Fishing ? FishingRise
                                       : (player->CurrentPhase == Player::Phase::Wait ? WaitRise : OtherRise);
    const float quarter = 90.0f * eng::Mathf::Deg2Rad;
    mLinePos[0] = {};
    for (int k = 1; k < LinePoints - 1; ++k) {
        const float along = float(k) / float(LinePoints);
        // The weight of the sag climbs a quarter sine up to point mRise and falls by another
        // quarter after it; both give 1 at that point. With a rise of 6, point 3 gets sin 45 =
        // 0.71 and so does point 18, since 12 * 90 / 24 = 45.
        const float s = k < mRise ? std::sin(float(k) * quarter / float(mRise))
                                  : std::sin(float(LinePoints - k) * quarter / float(LinePoints - mRise));
        mLinePos[size_t(k)] = d * along + info.hari * s;
    }
    info.trans = info.line[0].pos;
    transform()->set_localPosition({});
}

void Line::Draw(const LineInfo& info) {
    eng::LineRenderer* renderer = Renderer();
    if (!renderer) return;
    if (renderer->positionCount() != LinePoints) renderer->set_positionCount(LinePoints);
    for (int k = 0; k < LinePoints; ++k) renderer->SetPosition(k, info.line[0].pos + mLinePos[size_t(k)]);
}

}  // namespace tarn
