/*
 * Gives each child boat of this object a numbered placement point in Start, puts the boats there
 * on the first Update, and from then on tries to move each one about once per NextPositionTimer.
 * mNpcInfo and mCompTimer run in parallel: entry i of both belongs to child i. UseIndex is a
 * boat's claim on a point, and Held reads these claims for the first draw and for later ones, so
 * it has to change together with the boat's position.
 */
#include "game/rivals/NPCPlacementManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/angler/Player.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"

namespace tarn {

namespace {
Player* PlacementPlayer() {
    PlayerManager* players = PlayerManager::Find();
    return players ? players->Player() : nullptr;
}
}  // namespace

void NPCPlacementManager::Start() {
    eng::GameObject* table = GameManager::Instance()->getNpcPlaceTable();
    // With no points, or one (the draws run from 0 to count - 2), there is nowhere to move to.
    if (!table || table->transform()->childCount() < 2) {
        eng::Log::Info("NPCPlacementManager: no placement points (two are needed); the scenery boats stay");
        set_enabled(false);
        return;
    }
    mNpcPlaceTblTrans = table->transform();
    mChildCount = table->transform()->childCount();
    eng::Transform* own = transform();
    for (int i = 0; i < own->childCount(); ++i) {
        NpcInfo info{own->GetChild(i)->gameObject(), 0};
        if (i == 0) {
            info.UseIndex = eng::Random::Range(0, mChildCount - 1);
        } else {
            // Up to LoopMaxNum draws look for a point that no earlier boat holds; the cap ends the
            // search when all are taken. The fallback reads the boat before, which is why child 0,
            // with an empty list, is handled apart.
            int r = -1;
            for (int n = 0; n < LoopMaxNum; ++n) {
                const int a = eng::Random::Range(0, mChildCount - 1);
                if (!Held(a)) {
                    r = a;
                    break;
                }
            }
            info.UseIndex = r >= 0 ? r : mNpcInfo.back().UseIndex;
        }
        mNpcInfo.push_back(info);
    }
    mCompTimer.assign(mNpcInfo.size(), 0.0f);
}

bool NPCPlacementManager::Held(int point) const {
    for (const NpcInfo& b : mNpcInfo)
        if (b.UseIndex == point) return true;
    return false;
}

int NPCPlacementManager::DrawFreePoint() const {
    int r = 0;
    for (int n = 0; n < LoopMaxNum; ++n) {
        r = eng::Random::Range(0, mChildCount - 1);
        if (!Held(r)) break;
    }
    return r;
}

// Points are found by name, not by child order: index 7 means the child PlacementTransform_7. The
// result is null when the table is gone or has no such child, and both callers check for that.
eng::Transform* NPCPlacementManager::Point(int index) const {
    eng::Transform* root = mNpcPlaceTblTrans.Get();
    return root ? root->Find(PointPrefix + std::to_string(index)) : nullptr;
}

void NPCPlacementManager::Update() {
    if (mPhase == Phase::GameInit) {
        for (const NpcInfo& b : mNpcInfo) {
            eng::Transform* p = Point(b.UseIndex);
            if (eng::GameObject* boat = b.NpcGameObject.Get(); boat && p) {
                boat->transform()->set_position(p->position());
                boat->transform()->set_rotation(p->rotation());
            }
        }
        mPhase = Phase::Running;
        return;
    }
    Player* player = PlacementPlayer();
    for (size_t i = 0; i < mNpcInfo.size(); ++i) {
        NpcInfo& b = mNpcInfo[i];
        eng::GameObject* boat = b.NpcGameObject.Get();
        // While the boat or the player is missing the timer just keeps growing, so the attempt
        // comes on the first frame that has both.
        if (mCompTimer[i] >= NextPositionTimer && boat && player) {
            const int r = DrawFreePoint();
            mTargetName = PointPrefix + std::to_string(r);
            eng::Transform* point = Point(r);
            mTargetTransform = point;
            const eng::Transform* pt = player->transform();
            auto inView = [&](const eng::Vector3& at) {
                return eng::Vector3::Angle(at - pt->position(), pt->forward()) <= ViewAngle;
            };
            bool move = false;
            const char* why = "";
            const eng::Vector3 boatPos = boat->transform()->position();
            // The order of these tests matters. A boat out of view and at least 100 away takes a
            // point 320 away even straight ahead; a point 200 away must be out of view, and one 40
            // away is refused either way.
            if (!point) {
                why = "no such point";
            } else if (inView(boatPos)) {
                why = "the boat is in view";
            } else if (eng::Vector3::Distance(boatPos, pt->position()) < NearPlayerDist) {
                why = "the boat is near the player";
            } else if (eng::Vector3::Distance(point->position(), pt->position()) >= FarPointDist) {
                move = true, why = "the point is far";
            } else if (inView(point->position())) {
                why = "the point is in view";
            } else if (eng::Vector3::Distance(point->position(), pt->position()) >= UnmovableDist) {
                move = true, why = "the point is out of view";
            } else {
                why = "the point is near the player";
            }
            eng::Log::Info(eng::Format("NPCPlacementManager: boat {0} to {1}: {2}", i, mTargetName, why));
            if (move) {
                {
                    boat->transform()->set_position(point->position());
                    boat->transform()->set_rotation(point->rotation());
                }
                // The claim moves only with the boat. After a refusal the old point stays held,
                // and the timer restarts in both cases.
                b.UseIndex = r;
            }
            mCompTimer[i] = 0;
        }
        mCompTimer[i] += eng::Time::deltaTime();
    }
}

}  // namespace tarn
