// The pre-outing demo's rig: three boats, each with its angler (0 the player, 1 and 2 the rivals),
// placed for the course and the number of rivals, dressed and painted at start.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/types/SaveEnums.h"

namespace tarn {

class DemoAnimeParentTbl;
class DemoPlayer;

class DemoAnimeParent : public eng::Behaviour {
  public:
    static constexpr int PlayerNum = 3;

    eng::Ref<DemoAnimeParentTbl> m_ParentInfoTable;
    // The parent object of each angler carries its boat's mesh.
    std::array<eng::Ref<DemoPlayer>, PlayerNum> m_DemoPlayer;

    void Start() override;

    // Paints boat `index` with "boat/boat_NN"; false, leaving the boat as it is, when there is no such
    // boat or texture.
    bool setBoatTextureChange(int index, int boatType);
    // The rig's world place for the course and the number of rivals.
    void updateParentPosition(CourseType course, int npcNum);
};

}  // namespace tarn
