// The fishing scene's fish registry: every fish registers at its creation, and its registry index is
// its place in registration order. This holds what the population needs of it (the kinds, the
// registry and the placement's root); the lure, appeal and sonar services grow here later.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/FishTypes.h"
#include "game/core/Singleton.h"

namespace tarn {

class Fish;

class FishManager : public Singleton<FishManager> {
  public:
    using FishType = tarn::FishType;
    static constexpr int GameFishKinds = 12;

    FishManager() { m_FishList.reserve(512); }

    // Registers a fish; its index is the number of fish registered before it.
    void addFishList(Fish* fish);
    const std::vector<eng::Ref<Fish>>& FishList() const { return m_FishList; }
    int FishCount() const { return int(m_FishList.size()); }

    // The root object of the course's fish placement, named "Summary".
    eng::GameObject* Summary() const { return m_Summary.Get(); }
    void set_Summary(eng::GameObject* summary) { m_Summary = summary; }

  private:
    std::vector<eng::Ref<Fish>> m_FishList;
    eng::Ref<eng::GameObject> m_Summary;
};

}  // namespace tarn
