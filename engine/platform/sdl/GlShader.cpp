/*
 * Turns two GLSL sources into a linked program, checking each stage's compile status and then the
 * link status. It needs a current OpenGL context and keeps nothing, so the caller owns the program
 * and must delete it. The name serves only to label the log lines.
 */
#include "engine/platform/sdl/GlShader.h"

#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace eng::sdl {

namespace {
GLuint Compile(const std::string& name, GLenum stage, const std::string& source) {
    GLuint s = gl().CreateShader(stage);
    const char* text = source.c_str();
    gl().ShaderSource(s, 1, &text, nullptr);
    gl().CompileShader(s);
    GLint ok = 0;
    gl().GetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // A longer log is cut to fit, still zero-terminated.
        std::vector<char> log(4096);
        gl().GetShaderInfoLog(s, GLsizei(log.size()), nullptr, log.data());
        Log::Error(Format("OpenGL: shader {0} does not compile: {1}", name, log.data()));
        gl().DeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

GLuint BuildProgram(const std::string& name, const std::string& vertex, const std::string& fragment) {
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertex);
    GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragment);
    // Tested only after both stages have compiled, so one run logs the errors of both.
    if (!vs || !fs) return 0;
    GLuint p = gl().CreateProgram();
    gl().AttachShader(p, vs);
    gl().AttachShader(p, fs);
    gl().LinkProgram(p);
    // Attached shaders are only marked here; OpenGL frees them along with the program.
    gl().DeleteShader(vs);
    gl().DeleteShader(fs);
    GLint ok = 0;
    gl().GetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::vector<char> log(4096);
        gl().GetProgramInfoLog(p, GLsizei(log.size()), nullptr, log.data());
        Log::Error(Format("OpenGL: shader {0} does not link: {1}", name, log.data()));
        gl().DeleteProgram(p);
        return 0;
    }
    return p;
}

}  // namespace eng::sdl
