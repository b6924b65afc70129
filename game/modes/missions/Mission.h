// The mission side of a course's game scene: it holds the course's map and registers itself with the
// scene's mission manager when it is made, so the outing knows when a mission can begin.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tarn {

class Map;

class Mission : public eng::Behaviour {
  public:
    // Set in the scene; no rule reads it.
    std::string _MapName;

    // The registered map of the course (may be none).
    tarn::Map* Map() const;
    // The last map registered wins; an earlier one's object is switched off. A missing map changes
    // nothing.
    void RegisterMap(tarn::Map* map);
    // A map is registered and its object is active.
    bool isCompletePreparation() const;

    void Awake() override;

  private:
    eng::Ref<tarn::Map> mMap;
};

}  // namespace tarn
