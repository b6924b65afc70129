// The base of every in-game panel: its root object (open while active) and the steps that run after
// it opens and closes. Exactly one panel of the HUD manager's set is open at a time.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tarn {

class GUIBase : public eng::Behaviour {
  public:
    eng::Ref<eng::GameObject> GUI;

    virtual void OpenStart() {}
    virtual void CloseStart() {}
    // Makes this panel the open one.
    virtual void ChangeGUIMySelf();

    // Nothing happens on an open panel; otherwise it shows, runs OpenStart and logs "OPEN <name>".
    void Open();
    // Only an open panel hides, runs CloseStart and logs "CLOSE <name>".
    void Close();
    bool IsOpen() const { return GUI && GUI->activeSelf(); }
};

}  // namespace tarn
