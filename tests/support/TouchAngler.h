// The angler of the touch-fought catches: stands up, keeps the lure offered, aims with the stick at
// the nearest school within a cast, casts, works the lure and reels the fight, all by touches on the
// HUD's own buttons at 1280 x 720 and 30 frames a second.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/angler/Player.h"
#include "game/angler/PlayerManager.h"
#include "game/fish/FishManager.h"
#include "game/fish/ReelRotation.h"
#include "game/fish/SchoolController.h"
#include "game/hud/LandingGUI.h"
#include "tests/engine/ui/TouchFeed.h"

namespace tarn::test {

// A free-fishing player by touch alone, called in every frame's input phase with the seconds since
// the outing came on screen. It reads the world and answers with touches as a player would.
struct TouchAngler {
    // At 1280 x 720: STAND, the lure window's second row's first icon and its BACK, the stick's middle,
    // CAST, the action panel's reel switch and its second and third buttons, and the fight's REEL.
    static constexpr float kStick[2] = {256, 216}, kStickReach = 136;
    enum class Step { Opening, Aim, Work, Fight };
    Step step = Step::Opening;
    int casts = 0;
    double aimFrom = 0, castAt = 0, lastTap = -1;
    bool stickDown = false;
    std::vector<int> releases;  // taps end one frame after they start
    // Where the touches go: straight into the engine's input in this frame, or through a feed (a
    // window's mouse, say), which hands them on in the next.
    TouchFeed* feed = nullptr;

    void Down(int id, float x, float y) {
        if (feed)
            feed->Down(id, x, y);
        else
            eng::Input::PointerDown(id, x, y);
    }
    void Move(int id, float x, float y) {
        if (feed)
            feed->Move(id, x, y);
        else
            eng::Input::PointerMove(id, x, y);
    }
    void Up(int id) {
        if (feed)
            feed->Up(id);
        else
            eng::Input::PointerUp(id);
    }

    void TapAt(int id, float x, float y) {
        Down(id, x, y);
        releases.push_back(id);
    }
    void Stick(float dx, float dy) {
        if (!stickDown)
            Down(0, kStick[0], kStick[1]);
        else
            Move(0, kStick[0] + dx, kStick[1] + dy);
        stickDown = true;
    }
    void LetGo() {
        for (int id : releases) Up(id);
        releases.clear();
        if (stickDown) Up(0);
        stickDown = false;
    }
    // The school nearest to a cast's reach, and the angle (degrees, right positive) and distance to it.
    static bool Target(const Player& player, float& turn, float& distance) {
        const eng::Vector3 at = player.transform()->position();
        const eng::Vector3 forward = player.transform()->forward();
        float best = 1e9f;
        for (SchoolController* school : eng::FindObjectsOfType<SchoolController>()) {
            const eng::Vector3 p = school->transform()->position();
            const float dx = p.x - at.x, dz = p.z - at.z;
            const float d = std::sqrt(dx * dx + dz * dz);
            const float miss = d < 15.0f ? 15.0f - d : d > 35.0f ? d - 35.0f : 0.0f;
            const float angle =
                float(std::atan2(forward.x * dz - forward.z * dx, forward.x * dx + forward.z * dz) * 180.0 /
                      std::numbers::pi);
            // Left-handed, y up: a positive cross term is a turn to the left.
            const float score = miss + std::fabs(angle) * 0.2f;
            if (score < best) {
                best = score;
                turn = -angle;
                distance = std::clamp(d, 15.0f, 35.0f);
            }
        }
        return best < 1e9f;
    }

    void Act(double t) {
        for (int id : releases) Up(id);
        releases.clear();
        PlayerManager* pm = PlayerManager::Instance();
        Player* player = pm ? pm->Player() : nullptr;
        FishManager* fm = FishManager::Instance();
        if (!player || !fm) return;
        if (fm->IsFighting()) step = Step::Fight;
        switch (step) {
            case Step::Opening:
                if (t >= 1.6 && t < 1.6 + 1e-6 + 1.0 / 30) TapAt(4, 1126, 324);
                if (t >= 2.2 && t < 2.2 + 1e-6 + 1.0 / 30) TapAt(4, 805, 493);
                if (t >= 2.3 && t < 2.3 + 1e-6 + 1.0 / 30) TapAt(4, 604, 633);
                if (t >= 2.6) {
                    step = Step::Aim;
                    aimFrom = t;
                }
                break;
            case Step::Aim: {
                if (player->CurrentPhase != Player::Phase::CastPoint) break;
                float turn = 0, distance = 25;
                const bool seen = Target(*player, turn, distance);
                const float longer = distance - pm->CastingInfo().castPointDist;
                const bool aimed = !seen || (std::fabs(turn) < 2.0f && std::fabs(longer) < 1.0f);
                if (!aimed && t - aimFrom < 15.0) {
                    const float dx = std::fabs(turn) < 2.0f ? 0.0f : turn > 0 ? kStickReach : -kStickReach;
                    const float dy = std::fabs(longer) < 1.0f ? 0.0f
                                     : longer > 0             ? kStickReach
                                                              : -kStickReach;
                    Stick(dx, dy);
                    break;
                }
                if (stickDown) {
                    Up(0);
                    stickDown = false;
                    break;
                }
                TapAt(4, 1100, 122);  // CAST
                ++casts;
                castAt = t;
                step = Step::Work;
                break;
            }
            case Step::Work: {
                // Two seconds for the flight, then the second and third buttons in turn each second and
                // the reel switched on after twenty; back to aiming once the lure is home.
                const double since = t - castAt;
                if (since > 3.0 && player->CurrentPhase == Player::Phase::CastPoint) {
                    step = Step::Aim;
                    aimFrom = t;
                    break;
                }
                const double n = std::floor(since - 5.0);
                if (n >= 0 && n < 20 && since - 5.0 - n < 1.0 / 30 - 1e-6)
                    TapAt(4, int(n) % 2 == 0 ? 486 : 640, 93);
                if (since >= 26.0 && since < 26.0 + 1.0 / 30 - 1e-6) TapAt(4, 331, 93);
                break;
            }
            case Step::Fight: {
                if (!fm->IsFighting() && player->CurrentPhase == Player::Phase::CastPoint) {
                    step = Step::Aim;  // the fish threw the hook
                    aimFrom = t;
                    break;
                }
                ReelRotation* reel = eng::FindObjectOfType<ReelRotation>();
                if (!fm->IsFighting() || !reel || t - lastTap < 0.1 - 1e-6) break;
                const eng::Vector3 v = reel->FishViewport();
                if (ReelRotation::Grade(v.x, v.y, false, fm->IsRampageFlag()) ==
                    ReelRotation::Evaluation::bad)
                    break;
                TapAt(3, 1020, 130);  // REEL
                lastTap = t;
                break;
            }
        }
    }
};

// The catch's result panel is up: the end of a fight the angler won.
inline bool CatchResultOpen() {
    LandingGUI* landing = eng::FindObjectOfType<LandingGUI>();
    return landing && landing->IsOpen();
}

}  // namespace tarn::test
