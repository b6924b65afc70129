// Compiles and links one GLSL program from its two stages; 0 (with the compiler's log) on failure.
#pragma once

#include <string>

#include "engine/platform/sdl/GlApi.h"

namespace eng::sdl {

GLuint BuildProgram(const std::string& name, const std::string& vertex, const std::string& fragment);

}  // namespace eng::sdl
