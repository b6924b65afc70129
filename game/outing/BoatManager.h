// The outing's boat registry: through it the fish, the sonar, the map and the HUD reach the boat,
// and it dresses the boat model with the texture of a boat type.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/Singleton.h"

namespace tarn {

class Boat;

class BoatManager : public Singleton<BoatManager> {
  public:
    enum class BoatType { Boat00 = 0, Boat01, Boat02, Boat03, Boat04, Boat05, Num };

    // The first boat registered stays; later ones and null are ignored.
    void RegisterBoat(Boat* boat);
    Boat* getBoat() const;
    // The registered boat's world position; before one registers, this object's.
    eng::Vector3 getPosition() const;
    void setCasting(bool isFlag);
    // The angler stands: the boat holds still.
    bool IsCasting() const;
    void resetParam();
    // Puts "boat/boat_NN" on the child "Boat"'s material; false (model unchanged) when the type is
    // not one of the six or the texture does not exist.
    bool setBoatTextureChange(int boatType);

  private:
    eng::Ref<Boat> mBoat;
};

}  // namespace tarn
