/*
 * Loads the current course's spots once and hands them to rivals by random draw, keeping a record
 * of which rival holds which spot. SetUp runs from Awake or the first request, whichever comes
 * first, and SetUpSpots makes it run again.
 */
#include "game/rivals/NPCMoveManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/angler/Player.h"
#include "game/angler/PlayerManager.h"
#include "game/core/GameManager.h"
#include "game/core/tables/DesignerTable.h"

namespace tarn {

bool NPCMoveManager::InPlayerView(const eng::Vector3& position) {
    PlayerManager* players = PlayerManager::Find();
    Player* player = players ? players->Player() : nullptr;
    if (!player) return false;
    const eng::Transform* t = player->transform();
    // Only direction matters, not distance: a spot straight ahead is at 0° and in view, one
    // directly to the side is at 90° and out of it.
    return eng::Vector3::Angle(position - t->position(), t->forward()) <= ViewAngle;
}

void NPCMoveManager::Awake() {
    SetUp();
}

void NPCMoveManager::SetUpSpots(std::shared_ptr<const NPCMovePosTbl::Courses> table) {
    mNPCMovePosTbl = std::move(table);
    mReady = false;
    SetUp();
}

void NPCMoveManager::SetUp() {
    if (mReady) return;
    mReady = true;
    if (!mNPCMovePosTbl) mNPCMovePosTbl = LoadSharedTable<NPCMovePosTbl::Courses>();
    int course = int(GameManager::Instance()->getCourseType());
    if (course < 0 || size_t(course) >= mNPCMovePosTbl->courses.size()) {
        eng::Log::Error(eng::Format("NPCMoveManager: no spots for course {0}; course 0's are used", course));
        course = 0;
    }
    // Stands in when the table has no courses at all; each row then comes back as the origin.
    static const NPCMovePosTbl kNone{};
    const NPCMovePosTbl& table =
        size_t(course) < mNPCMovePosTbl->courses.size() ? mNPCMovePosTbl->courses[size_t(course)] : kNone;
    mPosNum = PosNum;
    for (int i = 0; i < PosNum; ++i) {
        const NPCMovePosTbl::NPCMovePos row = table.getNPCMovePos(i);
        mMovePos[size_t(i)] = row.mPos;
        mRotation[size_t(i)] = eng::Quaternion::Euler(row.mRotation);
        mIsUsedPos[size_t(i)] = -1;
    }
    mIndexNum = 0;
}

// The rival number must not be -1, which marks a free spot. All callers share the returned
// transform, so read it before the next call moves it.
eng::Transform* NPCMoveManager::GetMovePos(int rival) {
    SetUp();
    int held = -1;
    for (int i = 0; i < mPosNum; ++i)
        if (mIsUsedPos[size_t(i)] == rival) held = i;
    for (int n = 0; n < DrawNum; ++n) {
        const int a = eng::Random::Range(0, mPosNum);
        if (InPlayerView(mMovePos[size_t(a)])) {
            eng::Log::Debug(eng::Format("NPCMoveManager: spot {0} is in view", a));
            continue;
        }
        if (mIsUsedPos[size_t(a)] != -1) continue;  // another's, or the rival's own
        mIndexNum = a;
        // The old spot is released only once a new one is found, so a rival whose draws all fail
        // keeps its claim.
        if (held >= 0) mIsUsedPos[size_t(held)] = -1;
        mIsUsedPos[size_t(a)] = rival;
        break;
    }
    transform()->set_position(mMovePos[size_t(mIndexNum)]);
    transform()->set_rotation(mRotation[size_t(mIndexNum)]);
    return transform();
}

}  // namespace tarn
