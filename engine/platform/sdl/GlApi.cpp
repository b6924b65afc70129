/*
 * Fills the one shared table of OpenGL function pointers by asking SDL for each name in the list.
 */
#include "engine/platform/sdl/GlApi.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace eng::sdl {

bool GlApi::Load() {
// The return inside the macro leaves Load itself, so nothing after the first missing function is
// looked up.
#define TARN_GL_LOAD(type, name)                                                     \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));                \
    if (!name) {                                                                     \
        Log::Error("OpenGL: the driver has no gl" #name "; the window cannot draw"); \
        return false;                                                                \
    }
    TARN_GL_FUNCTIONS(TARN_GL_LOAD)
#undef TARN_GL_LOAD
    return true;
}

GlApi& gl() {
    static GlApi api;
    return api;
}

}  // namespace eng::sdl
