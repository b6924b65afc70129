// Hands a rival boat a free relocation spot that the player cannot see, so that no boat is seen to
// jump.
#pragma once

#include <array>
#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/core/Singleton.h"
#include "game/rivals/NPCMovePosTbl.h"

namespace eng {
class Transform;
}

namespace tarn {

class NPCMoveManager : public Singleton<NPCMoveManager> {
  public:
    static constexpr float ViewAngle = 70.0f;
    static constexpr int PosNum = NPCMovePosTbl::PosNum;
    static constexpr int DrawNum = 100;

    // The spot tables by course; the asset's when none is handed in.
    std::shared_ptr<const NPCMovePosTbl::Courses> mNPCMovePosTbl;

    // Takes a free spot out of the player's view for the rival (freeing the one it held) and returns
    // this manager's transform placed on it; when no draw finds one, the spot chosen last.
    eng::Transform* GetMovePos(int rival);

    int indexNum() const { return mIndexNum; }
    int UsedBy(int spot) const { return spot >= 0 && spot < PosNum ? mIsUsedPos[size_t(spot)] : -1; }
    const eng::Vector3& MovePos(int spot) const { return mMovePos[size_t(spot)]; }

    // True when `position` lies within the player's view cone (70 degrees either side of where the
    // player faces). No player: nothing is in view.
    static bool InPlayerView(const eng::Vector3& position);

    // Takes the spots of the current course from `table` (all spots free again).
    void SetUpSpots(std::shared_ptr<const NPCMovePosTbl::Courses> table);

    void Awake() override;

  private:
    void SetUp();
    bool mReady = false;
    int mPosNum = PosNum;
    std::array<eng::Vector3, PosNum> mMovePos{};
    std::array<eng::Quaternion, PosNum> mRotation{};
    std::array<int, PosNum> mIsUsedPos{};
    int mIndexNum = 0;
};

}  // namespace tarn
