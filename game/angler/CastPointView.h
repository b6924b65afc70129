// What the angler's aim reads of the cast-point view: the view's camera above implements it and the
// scene set-up registers it beside the stage cameras' own, so the aim never names a camera class.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/fish/FightInput.h"

namespace eng {
class Camera;
}

namespace tarn {

class CastPointView {
  public:
    // The view is locked on a chosen fish, this one of the fish manager's.
    virtual bool FishFlag() const = 0;
    virtual int FishArrayIndex() const = 0;
    // The turn that looks from the cast point at the view's target.
    virtual eng::Quaternion getTargetQuaternion() const = 0;
    // The view's engine camera, or null.
    virtual eng::Camera* getCastPointCamera() const = 0;
    // Where the view's rig stands.
    virtual eng::Vector3 ViewPosition() const = 0;

    // The scene's view, or null without one; held by the running engine.
    static RecordLink<CastPointView>& Link();
    static const CastPointView* Scene() { return Link().Get(); }

  protected:
    ~CastPointView() = default;
};

}  // namespace tarn
