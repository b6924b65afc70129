// Finding a scene manager that may be missing without walking every object for every fish: a
// manager already known is returned at once; one that is not there is looked for again only in the
// next frame.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace tarn {

template <typename T>
T* SceneLookup() {
    if (T::IsAlive()) return T::Instance();
    static int s_MissFrame = -1;
    static const eng::Engine* s_MissEngine = nullptr;
    const int frame = eng::Time::frameCount();
    if (s_MissEngine == eng::Engine::Current() && s_MissFrame == frame) return nullptr;
    if (T::IsCreateAlive()) return T::Instance();
    s_MissFrame = frame;
    s_MissEngine = eng::Engine::Current();
    return nullptr;
}

}  // namespace tarn
