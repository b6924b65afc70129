/*
 * Draws a frame in two steps: cameras are first recorded as plain data, and the OpenGL calls
 * follow at the frame's end. Between BeginFrame and EndFrame, each DrawCamera culls, sorts and
 * batches its renderers into shared lists of draws, instances and coloured vertices, plus a key of
 * the values used. EndFrame compares those with the frame before and either copies the old picture
 * back or issues the recorded passes, then paints the 2D layers on top. ShowFrame adds the debug
 * overlay and, if asked, keeps a copy that ReadPixels can return later.
 */
#include "engine/platform/sdl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/sdl/DebugGui.h"
#include "engine/platform/sdl/GlShader.h"
#include "engine/platform/sdl/ScreenLayers.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLod.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace eng::sdl {

namespace {
// Fog as the scene settings describe it, shared by every program that draws in the world. The mode
// (FOG_MODE: 0 off, 1 linear, 2 exponential, 3 exponential squared) is built into each program, as a
// software rasteriser works out every branch of a choice for every pixel.
const char* const kFog = R"(
uniform vec4 uFogColor;
uniform vec3 uFog;     // start, end, density
float FogVisible(float d) {
#if FOG_MODE == 0
    return 1.0;
#elif FOG_MODE == 1
    return uFog.y > uFog.x ? clamp((uFog.y - d) / (uFog.y - uFog.x), 0.0, 1.0) : (d < uFog.y ? 1.0 : 0.0);
#elif FOG_MODE == 2
    return clamp(exp(-uFog.z * d), 0.0, 1.0);
#else
    float e = uFog.z * d;
    return clamp(exp(-e * e), 0.0, 1.0);
#endif
}
)";

// Lights shared by both stages: land and models are lit per vertex, which a software rasteriser
// shades many times faster than per pixel and the low-poly look cannot tell apart; the water is
// lit per pixel for its swells and glints. Each kind (WATER, TEXTURED, MATFOG) is a program of its
// own: a software rasteriser runs both sides of a branch for every pixel. For the same reason a
// light's direction and fall-off are one formula for both sorts: w is 0 for a sun (the light comes
// from -xyz, undimmed) and 1 for a lamp at xyz. With suns alone (SUNS_ONLY, the outing by day) the
// fall-off is left out: the water pays for it at every pixel.
const char* const kLights = R"(
uniform vec3 uAmbient; uniform vec3 uEye;
uniform int uLightCount; uniform vec4 uLightPos[4]; uniform vec4 uLightColor[4];
// x^90 by squaring (x^64 x^16 x^8 x^2): nine products, where pow costs a logarithm and an exponential
// for every pixel of the water.
float Pow90(float x) {
    float x2 = x * x, x4 = x2 * x2, x8 = x4 * x4, x16 = x8 * x8, x32 = x16 * x16;
    return x32 * x32 * x16 * x8 * x2;
}
vec3 LightAt(vec3 world, vec3 n, vec3 V, out vec3 specular) {
    vec3 light = uAmbient;
    specular = vec3(0.0);
    for (int i = 0; i < uLightCount; ++i) {
#if SUNS_ONLY
        vec3 d = -uLightPos[i].xyz;
        vec3 L = d / max(length(d), 1e-4);
        float att = 1.0;
#else
        float point = uLightPos[i].w;
        vec3 d = uLightPos[i].xyz * (2.0 * point - 1.0) - world * point;
        float ld = length(d);
        vec3 L = d / max(ld, 1e-4);
        float near = clamp(1.0 - ld / max(uLightColor[i].w, 1e-4), 0.0, 1.0);
        float att = mix(1.0, near * near, point);
#endif
        light += uLightColor[i].rgb * max(dot(n, L), 0.0) * att;
#if WATER
        specular += uLightColor[i].rgb * Pow90(max(dot(n, normalize(L + V)), 0.0)) * att;
#endif
    }
    return light;
}
)";

// Per instance: the model matrix (4-7), the normal matrix (8-10), the colour (11) and the main
// texture's offset and scale (12); drawn in batches of the same mesh and look.
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec3 iNormal0;
layout(location = 9) in vec3 iNormal1;
layout(location = 10) in vec3 iNormal2;
layout(location = 11) in vec4 iColor;
layout(location = 12) in vec4 iUvRect;
uniform mat4 uViewProj;
out vec3 vWorld; out vec3 vNormal; out vec4 vColor; out vec2 vUv; out vec3 vLight; out float vFog; out float vDist;
void main() {
    vec4 w = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
    vColor = aColor * iColor;
    vUv = aUv * iUvRect.zw + iUvRect.xy;
    vec3 toEye = uEye - w.xyz;
    vDist = length(toEye);
    vFog = FogVisible(vDist);
    vLight = vec3(0.0);
#if !WATER
    vec3 n = length(vNormal) > 1e-4 ? normalize(vNormal) : vec3(0.0, 1.0, 0.0);
    vec3 specular;
    vLight = LightAt(w.xyz, n, toEye / max(vDist, 1e-4), specular);
#endif
    gl_Position = uViewProj * w;
}
)";

// Water is lit here at each pixel, anything else takes the light worked out per vertex. The
// water's normal is tilted by two moving cosines, then sky colour is mixed in by the viewing
// angle: 0.15 of it looking straight down, up to 0.75 at a grazing angle. A material's own fog
// uses f twice, for its colour and its strength: half way through the range, half of the surface
// shows under the midpoint of the two fog colours. The scene's fog comes last and covers both.
const char* const kLitFragment = R"(
in vec3 vWorld; in vec3 vNormal; in vec4 vColor; in vec2 vUv; in vec3 vLight; in float vFog; in float vDist;
uniform float uTime; uniform vec4 uWave; uniform vec3 uSky;
uniform vec4 uMatFog0; uniform vec4 uMatFog1; uniform vec2 uMatFogRange;
uniform sampler2D uTex;
out vec4 oColor;
void main() {
    vec4 base = vColor;
#if TEXTURED
    base *= texture(uTex, vUv);
#endif
    vec3 col;
    float fog = vFog;
#if WATER
    {
        vec3 n = length(vNormal) > 1e-4 ? normalize(vNormal) : vec3(0.0, 1.0, 0.0);
        vec3 toEye = uEye - vWorld;
        float dist = length(toEye);
        vec3 V = toEye / max(dist, 1e-4);
        // Two crossing swells; WaveSpeed (x, y) speeds them up.
        vec2 p = vWorld.xz;
        float a = p.x * 0.9 + uTime * (0.8 + uWave.x);
        float b = p.y * 1.3 + uTime * (0.6 + uWave.y);
        n = normalize(n + vec3(0.07 * cos(a), 0.0, 0.07 * cos(b)));
        vec3 specular;
        col = base.rgb * LightAt(vWorld, n, V, specular);
        float facing = 1.0 - max(dot(n, V), 0.0);
        float fresnel = facing * facing * facing;
        col = mix(col, uSky, 0.15 + 0.6 * fresnel) + specular * 0.9;
        fog = FogVisible(dist);
    }
#else
    col = base.rgb * vLight;
#endif
#if MATFOG
    {
        float f = clamp((vDist - uMatFogRange.x) / max(uMatFogRange.y - uMatFogRange.x, 1e-4), 0.0, 1.0);
        col = mix(col, mix(uMatFog0.rgb, uMatFog1.rgb, f), f);
    }
#endif
    col = mix(uFogColor.rgb, col, fog);
    oColor = vec4(col, base.a);
}
)";

// Lines and particles arrive already in world space, so there is no model matrix and vertices of
// many objects can share one draw.
const char* const kColorVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec3 vWorld; out vec2 vUv; out vec4 vColor;
void main() {
    vWorld = aPos; vUv = aUv; vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// With uSoft at 1 a square becomes a soft disc: full alpha up to 0.55 of the half width, none from
// 1.0 outwards, so the corners vanish. Lines carry the coordinates 0, 0 at each vertex, which lie
// at a corner of that square, so they need uSoft at 0 or they would be invisible.
const char* const kColorFragment = R"(
in vec3 vWorld; in vec2 vUv; in vec4 vColor;
uniform vec3 uEye; uniform int uSoft;
out vec4 oColor;
void main() {
    vec4 c = vColor;
    if (uSoft == 1) c.a *= 1.0 - smoothstep(0.55, 1.0, length(vUv * 2.0 - 1.0));
    c.rgb = mix(uFogColor.rgb, c.rgb, FogVisible(length(uEye - vWorld)));
    oColor = c;
}
)";

// A stage of a program that draws in the world: the version line, its defines and the fog, then its body.
std::string Stage(const std::string& body, const std::string& defines) {
    // GLSL wants the version before anything else, and FOG_MODE must be defined before the fog
    // code tests it.
    return "#version 330 core\n" + defines + kFog + body;
}

// Farther than anything a camera draws, for boxes the eye is inside.
constexpr float kAroundTheEye = 1e6f;

// No material counts as opaque. Either sign is enough: a queue from 3000 up, or an alpha below
// 0.999, which leaves room for rounding near 1.
bool IsTransparent(const Material* m) {
    return m && (m->renderQueue() >= 3000 || m->color().a < 0.999f);
}

// A box wholly outside one of the view's planes (a sphere test around it, cheap and safe).
bool Outside(const Vector4 (&planes)[6], const Bounds& b) {
    // The planes are not normalised, so the radius is multiplied by the normal's length instead of
    // dividing the distance by it. With a normal of length 2, a value of -12 means 6 units behind
    // the plane: a box of radius 5 is dropped (-12 < -10), one of radius 7 is kept. The sphere
    // holds the whole box, so the test errs only towards drawing.
    const float radius = b.extents.magnitude();
    for (const Vector4& p : planes) {
        const float len = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
        if (p.x * b.center.x + p.y * b.center.y + p.z * b.center.z + p.w < -radius * len) return true;
    }
    return false;
}

Matrix4x4 ModelOf(const Transform* t) {
    return Matrix4x4::TRS(t->position(), t->rotation(), t->lossyScale());
}
}  // namespace

// One built program and its uniform locations. A uniform that the variant compiles out has
// location -1, which OpenGL ignores on upload, so the callers need not know which variant uses
// what. LitProgram fills the struct by position, so the order of the fields must match the list
// there.
struct GlRenderer::Lit {
    GLuint program = 0;
    GLint viewProj, ambient, eye, lightCount, lightPos, lightColor, time, wave, sky, matFog0, matFog1,
        matFogRange, tex;
};

namespace {
// Model matrix 16, normal matrix 9, colour 4, texture offset and scale 4.
constexpr int kInstanceFloats = 33;
// Matches the layout locations in kLitVertex: 0 to 3 are read per vertex, 4 to 12 per instance.
constexpr GLuint kFirstInstanceAttribute = 4;
}  // namespace

GlRenderer::GlRenderer() : m_Painter(m_Fonts) {}

// Defined here because deleting the m_Lits array needs the complete Lit type. The context must
// still be current, and objects that were never made are skipped, so a renderer whose Init failed
// or never ran can be destroyed too.
GlRenderer::~GlRenderer() {
    for (auto& [_, m] : m_Meshes) FreeMesh(m);
    if (m_InstanceVbo) gl().DeleteBuffers(1, &m_InstanceVbo);
    if (m_Kept.fbo) gl().DeleteFramebuffers(1, &m_Kept.fbo);
    if (m_Kept.color) gl().DeleteRenderbuffers(1, &m_Kept.color);
    if (m_WorldCopy.fbo) gl().DeleteFramebuffers(1, &m_WorldCopy.fbo);
    if (m_WorldCopy.color) gl().DeleteRenderbuffers(1, &m_WorldCopy.color);
    if (m_ColorVbo) gl().DeleteBuffers(1, &m_ColorVbo);
    if (m_ColorVao) gl().DeleteVertexArrays(1, &m_ColorVao);
    if (m_Lits)
        for (int v = 0; v < kLitVariants; ++v)
            if (m_Lits[v].program) gl().DeleteProgram(m_Lits[v].program);
    for (GLuint p : m_ColorPrograms)
        if (p) gl().DeleteProgram(p);
}

int GlRenderer::FogModeNow() {
    return RenderSettings::fog() ? std::clamp(int(RenderSettings::fogMode()), 1, 3) : 0;
}

// Builds a variant the first time it is drawn with and keeps it. A failed build gives nullptr and
// leaves program at 0, so the next draw with that look tries again.
GlRenderer::Lit* GlRenderer::LitProgram(int variant) {
    Lit& lit = m_Lits[variant];
    if (lit.program) return &lit;
    // Takes apart the number that RecordBatch puts together. For 45 = 32 + 8 + 4 + 1: 45 % 4 is 1,
    // textured and no water; 11 % 2 is 1, own fog; 5 % 4 is 1, linear fog; 45 / 32 is 1, suns
    // only.
    const int kind = variant % 4, matFog = (variant / 4) % 2, fogMode = (variant / 8) % 4,
              suns = variant / 32;
    const bool water = kind & 2, textured = kind & 1;
    const std::string defines =
        Format("#define WATER {0}\n#define TEXTURED {1}\n#define MATFOG {2}\n#define FOG_MODE {3}\n",
               water ? 1 : 0, textured ? 1 : 0, matFog, fogMode) +
        Format("#define SUNS_ONLY {0}\n", suns);
    const std::string name = std::string(water ? "water" : "lit") + (textured ? " textured" : "") +
                             (matFog ? " own fog" : "") + Format(" fog {0}", fogMode) + (suns ? " suns" : "");
    const GLuint program = BuildProgram(name, Stage(std::string(kLights) + kLitVertex, defines),
                                        Stage(std::string(kLights) + kLitFragment, defines));
    if (!program) return nullptr;
    auto loc = [program](const char* n) { return gl().GetUniformLocation(program, n); };
    lit = Lit{program,          loc("uViewProj"),   loc("uAmbient"),     loc("uEye"),  loc("uLightCount"),
              loc("uLightPos"), loc("uLightColor"), loc("uTime"),        loc("uWave"), loc("uSky"),
              loc("uMatFog0"),  loc("uMatFog1"),    loc("uMatFogRange"), loc("uTex")};
    return &lit;
}

GLuint GlRenderer::ColorProgram(int fogMode) {
    GLuint& program = m_ColorPrograms[fogMode];
    if (!program) {
        const std::string defines = Format("#define FOG_MODE {0}\n", fogMode);
        program = BuildProgram(Format("color fog {0}", fogMode), Stage(kColorVertex, defines),
                               Stage(kColorFragment, defines));
    }
    return program;
}

bool GlRenderer::Init() {
    m_Lits = std::make_unique<Lit[]>(kLitVariants);
    // One program is built now, as the check that this context can draw at all; the others when a
    // look first needs one, so that the window opens without compiling what its first screens never use.
    const int fogMode = FogModeNow();
    // The variant checked is the plain one, untextured and lit by suns alone, in the present fog:
    // 40 for linear fog. On failure none of the buffers, fonts or layers below are made.
    if (!LitProgram(32 + 8 * fogMode) || !ColorProgram(fogMode)) return false;
    // This buffer must exist before the first mesh is uploaded, because each mesh's vertex array
    // records it as the source of its instance attributes.
    gl().GenBuffers(1, &m_InstanceVbo);
    m_WorldInstances.reserve(size_t(kInstanceFloats) * 256);

    gl().GenVertexArrays(1, &m_ColorVao);
    gl().GenBuffers(1, &m_ColorVbo);
    gl().BindVertexArray(m_ColorVao);
    // The vertex array remembers the buffer that is bound when each pointer is set. IssueDraw can
    // therefore refill the same buffer and bind only the array.
    gl().BindBuffer(GL_ARRAY_BUFFER, m_ColorVbo);
    const GLsizei stride = sizeof(ColorVertex);
    gl().EnableVertexAttribArray(0);
    gl().VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                             reinterpret_cast<void*>(offsetof(ColorVertex, x)));
    gl().EnableVertexAttribArray(1);
    gl().VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                             reinterpret_cast<void*>(offsetof(ColorVertex, u)));
    gl().EnableVertexAttribArray(2);
    gl().VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                             reinterpret_cast<void*>(offsetof(ColorVertex, r)));
    gl().BindVertexArray(0);

    m_Fonts.Init();
    m_Painter.Init();
    m_Layers = std::make_unique<ScreenLayers>(m_Painter, m_Textures);
    // The report may have been asked for before the layers existed, so it is passed on now.
    if (m_ReportLayers) m_Layers->set_report(&m_LayerReport);
    return true;
}

void GlRenderer::EnsureKept(int width, int height) {
    EnsureCopy(m_Kept, width, height, "the kept frame is incomplete; screenshots will be black");
}

// Copies the colour of the whole frame, pixel for pixel. The scissor test is off because a blit
// obeys it and would copy only the last camera's rectangle. Depth is not copied, so after a reused
// world the depth buffer says nothing about it.
void GlRenderer::CopyFrame(GLuint from, GLuint to) {
    gl().Disable(GL_SCISSOR_TEST);
    gl().BindFramebuffer(GL_READ_FRAMEBUFFER, from);
    gl().BindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    gl().BlitFramebuffer(0, 0, m_Width, m_Height, 0, 0, m_Width, m_Height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl().BindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::EnsureCopy(Kept& k, int width, int height, const char* what) {
    if (k.fbo && k.width == width && k.height == height) return;
    if (!k.fbo) {
        gl().GenFramebuffers(1, &k.fbo);
        gl().GenRenderbuffers(1, &k.color);
    }
    k.width = width;
    k.height = height;
    // New storage has no picture in it yet, so the old frame number must not vouch for it.
    k.frame = -1;
    gl().BindRenderbuffer(GL_RENDERBUFFER, k.color);
    gl().RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    gl().BindFramebuffer(GL_FRAMEBUFFER, k.fbo);
    gl().FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, k.color);
    if (gl().CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error(std::string("OpenGL: the buffer for ") + what);
    gl().BindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::BeginFrame(int width, int height) {
    // A finished frame that was never shown still gets its overlay, and it must do so before the
    // size and frame number change.
    if (m_GuiPending) FinishFrame();
    m_Width = std::max(1, width);
    m_Height = std::max(1, height);
    ++m_FrameNumber;
    gl().BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl().Disable(GL_SCISSOR_TEST);
    gl().Viewport(0, 0, m_Width, m_Height);
    m_FrameCleared = false;
    m_Shown = false;
    m_Fonts.BeginFrame();
    m_InFrame = true;
}

// Clears the whole frame to black at most once per frame. IssuePass calls it before a camera that
// does not cover everything, EndFrame when no camera drew. Scissor and depth mask are reset first
// because a clear obeys both.
void GlRenderer::ClearFrameOnce() {
    if (m_FrameCleared) return;
    m_FrameCleared = true;
    gl().Disable(GL_SCISSOR_TEST);
    gl().Viewport(0, 0, m_Width, m_Height);
    gl().ClearColor(0, 0, 0, 1);
    gl().DepthMask(GL_TRUE);
    gl().Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Takes the first four active lights with an intensity above 0. A sun stores its direction and w =
// 0, a lamp its position and w = 1, which is what LightAt in the shader tells them apart by.
// Unused slots stay zero, since all four are uploaded and compared in the key. Without any light
// sunsOnly stays true.
void GlRenderer::CollectLights(CameraPass& pass) {
    pass.lightCount = 0;
    pass.sunsOnly = true;
    std::fill(std::begin(pass.lightPos), std::end(pass.lightPos), 0.0f);
    std::fill(std::begin(pass.lightColor), std::end(pass.lightColor), 0.0f);
    for (Light* l : FindObjectsOfType<Light>()) {
        if (pass.lightCount == 4) break;
        if (!l->isActiveAndEnabled() || l->intensity() <= 0) continue;
        const Transform* t = l->transform();
        const Vector3 p = l->type() == LightType::Directional ? t->forward() : t->position();
        float* pos = &pass.lightPos[pass.lightCount * 4];
        pos[0] = p.x;
        pos[1] = p.y;
        pos[2] = p.z;
        pos[3] = l->type() == LightType::Directional ? 0.0f : 1.0f;
        if (pos[3] != 0) pass.sunsOnly = false;
        const Color c = l->color() * l->intensity();
        float* col = &pass.lightColor[pass.lightCount * 4];
        col[0] = c.r;
        col[1] = c.g;
        col[2] = c.b;
        col[3] = l->range();
        ++pass.lightCount;
    }
}

// Uniform values stay in a program until they are set again, so a lit program needs this once per
// pass. The colour programs have no lights, sky or clock and pass a null lit.
void GlRenderer::SetFrameUniforms(GLuint program, const Lit* lit, const CameraPass& pass) {
    gl().UseProgram(program);
    gl().UniformMatrix4fv(gl().GetUniformLocation(program, "uViewProj"), 1, GL_FALSE, pass.viewProj.m);
    gl().Uniform3f(gl().GetUniformLocation(program, "uEye"), pass.eye.x, pass.eye.y, pass.eye.z);
    const Color fc = pass.fogColor;
    gl().Uniform4f(gl().GetUniformLocation(program, "uFogColor"), fc.r, fc.g, fc.b, 1);
    gl().Uniform3f(gl().GetUniformLocation(program, "uFog"), pass.fog.x, pass.fog.y, pass.fog.z);
    if (!lit) return;
    gl().Uniform3f(lit->ambient, pass.ambient.r, pass.ambient.g, pass.ambient.b);
    const Color sky = pass.background;
    gl().Uniform3f(lit->sky, sky.r, sky.g, sky.b);
    gl().Uniform1f(lit->time, pass.time);
    gl().Uniform1i(lit->lightCount, pass.lightCount);
    gl().Uniform4fv(lit->lightPos, 4, pass.lightPos);
    gl().Uniform4fv(lit->lightColor, 4, pass.lightColor);
}

// Records one camera without drawing it: collects what is in view, sorts it, and appends draws in
// the order they must be issued, which is opaque batches, transparent items, lines, particles. An
// empty view rectangle records nothing. The one case in which drawing happens here is a changed
// mesh, when Upload first issues the passes of earlier cameras.
void GlRenderer::DrawCamera(const Camera& camera, const std::vector<Renderer*>& renderers) {
    const Rect pr = camera.pixelRect();
    const GLint x = GLint(std::lround(pr.x)), y = GLint(std::lround(pr.y));
    const GLsizei w = GLsizei(std::lround(pr.width)), h = GLsizei(std::lround(pr.height));
    if (w <= 0 || h <= 0) return;
    m_View = camera.worldToCameraMatrix();
    m_Proj = camera.projectionMatrix();
    const Matrix4x4 toWorld = camera.cameraToWorldMatrix();
    m_Eye = toWorld.GetPosition();
    const Vector3 forward = toWorld.MultiplyVector(Vector3::forward()).normalized();

    // The view's planes (from the combined matrix's rows), for skipping what lies outside it.
    const Matrix4x4 vp = m_Proj * m_View;
    // A point is in view when -w <= x <= w in clip space, and the same for y and z. Row 3 plus row
    // i is then at least 0 on one side, row 3 minus row i on the other, so a negative value means
    // outside.
    Vector4 planes[6];
    for (int i = 0; i < 3; ++i) {
        planes[i * 2] = vp.GetRow(3) + vp.GetRow(i);
        planes[i * 2 + 1] = vp.GetRow(3) - vp.GetRow(i);
    }

    m_Opaque.clear();
    m_Transparent.clear();
    std::vector<const LineRenderer*> lines;
    m_DrawCalls = 0;
    for (Renderer* r : renderers) {
        std::shared_ptr<Mesh> mesh;
        if (auto* mr = dynamic_cast<MeshRenderer*>(r)) {
            if (auto* f = mr->gameObject()->GetComponent<MeshFilter>()) mesh = f->sharedMesh();
        } else if (auto* sr = dynamic_cast<SkinnedMeshRenderer*>(r)) {
            mesh = sr->sharedMesh();
        } else if (auto* lr = dynamic_cast<LineRenderer*>(r)) {
            lines.push_back(lr);
            continue;
        }
        if (!mesh || mesh->triangles().empty()) continue;
        const Bounds wb = r->bounds();
        // Culling comes before Upload, so a mesh out of view costs no upload. Its last use is not
        // renewed either, and EndFrame may free its buffers in time.
        if (Outside(planes, wb)) continue;
        GpuMesh* g = Upload(mesh);
        if (g->parts.size() == 1) {
            AddPart(g->parts[0], wb, r, camera, h);
            continue;
        }
        const Matrix4x4 model = ModelOf(r->transform());
        for (const GpuPart& part : g->parts) {
            // The part's box through the model matrix: the centre moved, the extents by |M|.
            Bounds pw;
            // For a quarter turn about y, extents (4, 1, 2) become (2, 1, 4). The absolute values
            // keep a turned or mirrored part from giving a negative size.
            pw.center = model.MultiplyPoint3x4(part.bounds.center);
            const Vector3 e = part.bounds.extents;
            for (int row = 0; row < 3; ++row)
                pw.extents[row] = std::fabs(model(row, 0)) * e.x + std::fabs(model(row, 1)) * e.y +
                                  std::fabs(model(row, 2)) * e.z;
            if (!Outside(planes, pw)) AddPart(part, pw, r, camera, h);
        }
    }
    // The pass takes copies of the scene's settings, because it is issued later, when the camera
    // or the fog may have changed.
    CameraPass pass{};
    pass.x = x;
    pass.y = y;
    pass.w = w;
    pass.h = h;
    pass.clear = camera.clearFlags();
    pass.background = camera.backgroundColor();
    pass.viewProj = m_Proj * m_View;
    pass.eye = m_Eye;
    pass.fogMode = FogModeNow();
    pass.fogColor = RenderSettings::fogColor();
    pass.fog = {RenderSettings::fogStartDistance(), RenderSettings::fogEndDistance(),
                RenderSettings::fogDensity()};
    pass.ambient = RenderSettings::ambientSkyColor() * RenderSettings::ambientIntensity();
    pass.time = Time::time();
    CollectLights(pass);
    pass.firstDraw = m_WorldDraws.size();
    // The first three keys bring items of the same look side by side, which is all the batching
    // below checks. Colour and texture offset are not among them, as they travel with each
    // instance.
    std::sort(m_Opaque.begin(), m_Opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.level != b.level) return a.level < b.level;
        if (a.texture != b.texture) return a.texture < b.texture;
        if (a.fogMaterial != b.fogMaterial) return a.fogMaterial < b.fogMaterial;
        // Near first within a batch: hidden pixels then fail the depth test before they are shaded.
        return a.distance < b.distance;
    });
    m_Batches.clear();
    // Each run of equal look becomes the range [i, j) with the smallest gap in it: looks A, A, B
    // give [0, 2) and [2, 3). With m_Batching off each item is a batch of its own.
    for (size_t i = 0; i < m_Opaque.size();) {
        size_t j = i + 1;
        float nearest = m_Opaque[i].gap;
        while (m_Batching && j < m_Opaque.size() && m_Opaque[j].level == m_Opaque[i].level &&
               m_Opaque[j].texture == m_Opaque[i].texture &&
               m_Opaque[j].fogMaterial == m_Opaque[i].fogMaterial)
            nearest = std::min(nearest, m_Opaque[j++].gap);
        m_Batches.push_back({i, j, nearest});
        i = j;
    }
    // Batches front to back, so that what lies behind fails the depth test before it is shaded; what
    // surrounds the eye (the sky's dome) goes last and is shaded only where nothing covers it.
    std::stable_sort(m_Batches.begin(), m_Batches.end(),
                     [](const Batch& a, const Batch& b) { return a.nearest < b.nearest; });
    for (const Batch& b : m_Batches) RecordBatch(pass, &m_Opaque[b.begin], &m_Opaque[b.end], false);
    if (!m_Transparent.empty()) {
        // By sorting order first (a lower order is drawn under a higher one whatever their
        // distances), then far to near, one at a time, so that each blends over what lies behind it.
        std::stable_sort(m_Transparent.begin(), m_Transparent.end(),
                         [](const DrawItem& a, const DrawItem& b) {
                             const int oa = a.renderer->sortingOrder(), ob = b.renderer->sortingOrder();
                             return oa != ob ? oa < ob : a.distance > b.distance;
                         });
        for (const DrawItem& it : m_Transparent) RecordBatch(pass, &it, &it + 1, true);
    }
    // The vertex list is shared by all cameras of the frame, so each group remembers where its own
    // vertices begin.
    size_t first = m_WorldColors.size();
    for (const LineRenderer* l : lines) AddLine(*l, camera, forward, int(h));
    RecordColors(kLines, first);
    first = m_WorldColors.size();
    AddParticles(camera);
    RecordColors(kParticles, first);
    pass.drawCount = m_WorldDraws.size() - pass.firstDraw;
    m_DrawCalls = int(pass.drawCount);
    AddKey(pass);
    m_Passes.push_back(pass);
}

// Chooses how detailed a part is drawn and files it as transparent or opaque. The item keeps a
// pointer into part.levels, so the uploaded mesh must stay in place until the camera has been
// recorded.
void GlRenderer::AddPart(const GpuPart& part, const Bounds& world, Renderer* r, const Camera& camera,
                         int viewHeight) {
    const float radius = world.extents.magnitude();
    const float distance = (world.center - m_Eye).magnitude();
    int level = 0;
    if (part.levelCount > 1) {
        // The part's size on screen in pixels. In an orthographic view, radius 1 with a size of 5
        // and a view 1000 pixels high gives 200.
        const float across =
            camera.orthographic()
                ? radius / std::max(1e-4f, camera.orthographicSize()) * float(viewHeight)
                : MeshLod::ProjectedPixels(radius, distance, camera.fieldOfView(), float(viewHeight));
        // The flatter a part is seen, the smaller its triangles: the shown area shrinks by the
        // foreshortening, their side by its root.
        level = MeshLod::Choose(across * std::sqrt(MeshLod::Foreshortening(world, m_Eye)), part.triangles,
                                part.levelCount);
    }
    const Material* material = r->sharedMaterial().get();
    const std::string texture = material ? material->mainTexture() : std::string();
    const GLuint tex = texture.empty() ? 0 : m_Textures.Get(texture).id;
    const bool water = r->gameObject()->CompareTag("Water");
    const Material* fog = material && material->HasProperty("_FogEnd") ? material : nullptr;
    // How far the eye is from the box; a box around the eye comes after every other, the smaller
    // (the ground under the boat) before the larger (the sky's dome).
    Vector3 out;
    bool inside = true;
    for (int a = 0; a < 3; ++a) {
        // Per axis, how far the eye lies beyond the box's face; a negative value is within. With
        // the box at the origin, extents 1 and the eye at (4, 0, 5), the values 3, -1 and 4 give a
        // gap of 5.
        const float d = std::fabs(m_Eye[a] - world.center[a]) - world.extents[a];
        out[a] = std::max(0.0f, d);
        inside = inside && d <= 0;
    }
    const float gap = inside ? kAroundTheEye + radius : out.magnitude();
    // The material is put into the batching key only for water or its own fog, whose values are
    // uniforms set per draw. For other items it is null, so different materials with one texture
    // can share a batch.
    const DrawItem item{
        &part.levels[level], tex, fog || water ? material : nullptr, r, material, water, distance, gap};
    if (water || IsTransparent(material))
        m_Transparent.push_back(item);
    else
        m_Opaque.push_back(item);
}

// Gives the buffers of a mesh, making them when it is new or changed. The map is keyed by address,
// and a new mesh can land on the address of a dead one, so the weak owner must match as well. Each
// call renews lastUsed, which keeps EndFrame from freeing the mesh.
GlRenderer::GpuMesh* GlRenderer::Upload(const std::shared_ptr<Mesh>& mesh) {
    GpuMesh& g = m_Meshes[mesh.get()];
    g.lastUsed = m_FrameNumber;
    const auto& v = mesh->vertices();
    const auto& t = mesh->triangles();
    // A mesh's lists are only ever replaced whole, so their buffers tell a changed mesh.
    if (!g.parts.empty() && g.owner.lock() == mesh && g.vertexData == v.data() && g.vertexCount == v.size() &&
        g.indexData == t.data() && g.indexCount == t.size())
        return &g;
    // Draws kept this frame may still name the old buffers: they are made before those go.
    if (!g.parts.empty() && !m_Passes.empty()) {
        // Only earlier cameras are in m_Passes, as the present one is added at its end. The flag
        // tells FinishWorld that this frame's world was not drawn in one go.
        IssuePasses();
        m_WorldIssuedEarly = true;
    }
    // OpenGL may hand out a deleted name again, so equal names in two keys do not prove equal
    // contents. The raised count makes FinishWorld draw afresh.
    ++m_GpuGeneration;
    g.owner = mesh;
    g.vertexData = v.data();
    g.vertexCount = v.size();
    g.indexData = t.data();
    g.indexCount = t.size();
    for (GpuPart& p : g.parts)
        for (GpuLevel& l : p.levels) FreeLevel(l);
    g.parts.clear();
    std::vector<MeshLod::Part> parts = MeshLod::Split(*mesh);
    if (parts.empty()) {
        g.parts.resize(1);
        UploadPart(g.parts[0], *mesh, nullptr);
    } else {
        g.parts.resize(parts.size());
        for (size_t i = 0; i < parts.size(); ++i) UploadPart(g.parts[i], *parts[i].mesh, &parts[i].locked);
    }
    return &g;
}

// Packs each vertex into 12 floats: position at 0, normal at 3, colour at 6, texture coordinates
// at 10. The vertex array then records these, the instance attributes and the index buffer, so a
// draw needs to bind nothing but the array.
void GlRenderer::UploadLevel(GpuLevel& level, const Mesh& mesh) {
    if (!level.vao) {
        gl().GenVertexArrays(1, &level.vao);
        gl().GenBuffers(1, &level.vbo);
        gl().GenBuffers(1, &level.ibo);
    }
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    const auto& n = mesh.normals();
    const auto& c = mesh.colors();
    const auto& uv = mesh.uv();
    constexpr size_t kFloats = 12;
    m_Scratch.resize(v.size() * kFloats);
    for (size_t i = 0; i < v.size(); ++i) {
        float* o = &m_Scratch[i * kFloats];
        o[0] = v[i].x;
        o[1] = v[i].y;
        o[2] = v[i].z;
        // Lists shorter than the vertices are filled up: a zero normal makes the shaders use
        // straight up, and a white colour leaves the instance's colour unchanged.
        const Vector3 nn = i < n.size() ? n[i] : Vector3(0, 0, 0);
        o[3] = nn.x;
        o[4] = nn.y;
        o[5] = nn.z;
        const Color cc = i < c.size() ? c[i] : Color::white();
        o[6] = cc.r;
        o[7] = cc.g;
        o[8] = cc.b;
        o[9] = cc.a;
        const Vector2 tc = i < uv.size() ? uv[i] : Vector2(0, 0);
        o[10] = tc.x;
        o[11] = tc.y;
    }
    gl().BindVertexArray(level.vao);
    gl().BindBuffer(GL_ARRAY_BUFFER, level.vbo);
    gl().BufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_Scratch.size() * sizeof(float)), m_Scratch.data(),
                    GL_STATIC_DRAW);
    const GLsizei stride = GLsizei(kFloats * sizeof(float));
    auto attrib = [](GLuint index, GLint count, GLsizei stride, size_t offset) {
        gl().EnableVertexAttribArray(index);
        gl().VertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, stride,
                                 reinterpret_cast<void*>(offset * sizeof(float)));
    };
    attrib(0, 3, stride, 0);
    attrib(1, 3, stride, 3);
    attrib(2, 4, stride, 6);
    attrib(3, 2, stride, 10);
    // The instance attributes read the shared instance buffer, one step per instance.
    gl().BindBuffer(GL_ARRAY_BUFFER, m_InstanceVbo);
    const GLsizei istride = GLsizei(kInstanceFloats * sizeof(float));
    // The widths add up to kInstanceFloats, and their order is the one AppendInstance writes: the
    // offsets come out as 0, 4, 8, 12, 16, 19, 22, 25 and 29. A change to one must be made to the
    // other and to kLitVertex.
    const GLint widths[] = {4, 4, 4, 4, 3, 3, 3, 4, 4};
    size_t offset = 0;
    for (GLuint i = 0; i < 9; ++i) {
        attrib(kFirstInstanceAttribute + i, widths[i], istride, offset);
        gl().VertexAttribDivisor(kFirstInstanceAttribute + i, 1);
        offset += size_t(widths[i]);
    }
    // The index buffer's binding belongs to the vertex array, so it has to be made while that
    // array is bound.
    gl().BindBuffer(GL_ELEMENT_ARRAY_BUFFER, level.ibo);
    gl().BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(t.size() * sizeof(int)), t.data(), GL_STATIC_DRAW);
    gl().BindVertexArray(0);
    level.indexCount = GLsizei(t.size());
}

// Resetting the level makes a second call harmless, and slots that were never filled are passed
// over.
void GlRenderer::FreeLevel(GpuLevel& l) {
    if (!l.vao) return;
    gl().DeleteVertexArrays(1, &l.vao);
    gl().DeleteBuffers(1, &l.vbo);
    gl().DeleteBuffers(1, &l.ibo);
    l = GpuLevel{};
}

// Level 0 is the full mesh, and the simpler ones from MeshLod follow in the order it gives them.
// part.levels must have room for one more than it returns.
void GlRenderer::UploadPart(GpuPart& part, const Mesh& mesh, const std::vector<bool>* locked) {
    part.bounds = mesh.bounds();
    part.triangles = int(mesh.triangles().size() / 3);
    UploadLevel(part.levels[0], mesh);
    part.levelCount = 1;
    for (const std::shared_ptr<Mesh>& lod : MeshLod::Levels(mesh, locked))
        UploadLevel(part.levels[part.levelCount++], *lod);
}

void GlRenderer::FreeMesh(GpuMesh& m) {
    ++m_GpuGeneration;
    for (GpuPart& p : m.parts)
        for (GpuLevel& l : p.levels) FreeLevel(l);
    m.parts.clear();
}

// Writes the 33 floats of one instance. Normals use the inverse transpose so that they stay
// upright under uneven scale: stretched by 2 along x, the slope (1, -1, 0) becomes (2, -1, 0) and
// its normal (1, 1, 0) becomes (0.5, 1, 0), whose product is still 0. Without a material, white
// and an unscaled texture leave the mesh as it is.
void GlRenderer::AppendInstance(const DrawItem& item) {
    const Matrix4x4 model = ModelOf(item.renderer->transform());
    const Matrix4x4 normal = model.inverse().transpose();
    const size_t at = m_WorldInstances.size();
    m_WorldInstances.resize(at + kInstanceFloats);
    float* o = &m_WorldInstances[at];
    std::copy(model.m, model.m + 16, o);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) o[16 + c * 3 + r] = normal.m[c * 4 + r];
    const Color col = item.material ? item.material->color() : Color::white();
    o[25] = col.r;
    o[26] = col.g;
    o[27] = col.b;
    o[28] = col.a;
    const Vector2 off = item.material ? item.material->mainTextureOffset() : Vector2(0, 0);
    const Vector2 scale = item.material ? item.material->mainTextureScale() : Vector2(1, 1);
    o[29] = off.x;
    o[30] = off.y;
    o[31] = scale.x;
    o[32] = scale.y;
}

// Turns items of one look into a single instanced draw. The first item speaks for them all, so the
// caller must pass only items with equal level, texture and fogMaterial. Their instances lie in
// one run, with first counted in instances, not floats.
void GlRenderer::RecordBatch(const CameraPass& pass, const DrawItem* begin, const DrawItem* end, bool blend) {
    if (begin == end) return;
    WorldDraw d{};
    d.first = m_WorldInstances.size() / kInstanceFloats;
    d.count = size_t(end - begin);
    for (const DrawItem* it = begin; it != end; ++it) AppendInstance(*it);
    const DrawItem& first = *begin;
    const Material* material = first.fogMaterial;  // the look's own values, when it has any
    d.matFog = material && material->HasProperty("_FogEnd");
    // Untextured water under linear fog with suns alone gives 2 + 8 + 32 = 42. LitProgram splits
    // the number again, so both must use the same weights.
    d.variant = (first.water ? 2 : 0) + (first.texture ? 1 : 0) + (d.matFog ? 4 : 0) + 8 * pass.fogMode +
                (pass.sunsOnly ? 32 : 0);
    d.vao = first.level->vao;
    d.indexCount = first.level->indexCount;
    d.texture = first.texture;
    d.blend = blend;
    d.wave = material ? material->GetVector("WaveSpeed") : Vector4();
    if (d.matFog) {
        d.matFog0 = material->GetColor("_FogColor0");
        d.matFog1 = material->GetColor("_FogColor1");
        d.matFogRange = {material->GetFloat("_FogStart"), material->GetFloat("_FogEnd")};
    }
    m_WorldDraws.push_back(d);
}

// Records the vertices added since first as one blended draw. The kind goes into variant and must
// be negative, as IssueDraw tells these draws from lit ones by the sign; first and count are
// vertices here.
void GlRenderer::RecordColors(int kind, size_t first) {
    if (m_WorldColors.size() == first) return;
    WorldDraw d{};
    d.variant = kind;
    d.first = first;
    d.count = m_WorldColors.size() - first;
    d.blend = true;
    m_WorldDraws.push_back(d);
}

namespace {
// Copies the bits instead of converting the values, so the comparison is exact and even a NaN
// equals itself.
void PutFloats(std::vector<uint32_t>& key, const float* f, size_t n) {
    const size_t at = key.size();
    key.resize(at + n);
    std::memcpy(&key[at], f, n * sizeof(float));
}
template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}
}  // namespace

// Appends to the key whatever decides this pass's picture, apart from the instance and vertex
// values. It reads the draws through firstDraw and drawCount, so it runs after both are set. A new
// value that affects drawing must be added here, or a change in it alone would let FinishWorld
// show an outdated picture.
void GlRenderer::AddKey(const CameraPass& pass) {
    // Every value a pass draws with, bit for bit; the instances' values are compared on their own.
    std::vector<uint32_t>& k = m_WorldKey;
    const uint32_t head[] = {uint32_t(pass.x),          uint32_t(pass.y),        uint32_t(pass.w),
                             uint32_t(pass.h),          uint32_t(pass.clear),    uint32_t(pass.fogMode),
                             uint32_t(pass.lightCount), uint32_t(pass.drawCount)};
    k.insert(k.end(), std::begin(head), std::end(head));
    const float values[] = {pass.background.r, pass.background.g, pass.background.b, pass.eye.x,
                            pass.eye.y,        pass.eye.z,        pass.fogColor.r,   pass.fogColor.g,
                            pass.fogColor.b,   pass.fog.x,        pass.fog.y,        pass.fog.z,
                            pass.ambient.r,    pass.ambient.g,    pass.ambient.b};
    PutFloats(k, values, std::size(values));
    PutFloats(k, pass.viewProj.m, 16);
    PutFloats(k, pass.lightPos, 16);
    PutFloats(k, pass.lightColor, 16);
    bool water = false;
    for (size_t i = pass.firstDraw; i < pass.firstDraw + pass.drawCount; ++i) {
        const WorldDraw& d = m_WorldDraws[i];
        water = water || (d.variant >= 0 && (d.variant % 4) >= 2);
        const uint32_t words[] = {uint32_t(d.variant), d.vao,
                                  d.texture,           uint32_t(d.indexCount),
                                  uint32_t(d.first),   uint32_t(d.count),
                                  uint32_t(d.blend),   uint32_t(d.matFog)};
        k.insert(k.end(), std::begin(words), std::end(words));
        const float look[] = {d.wave.x,    d.wave.y,    d.wave.z,        d.wave.w,       d.matFog0.r,
                              d.matFog0.g, d.matFog0.b, d.matFog0.a,     d.matFog1.r,    d.matFog1.g,
                              d.matFog1.b, d.matFog1.a, d.matFogRange.x, d.matFogRange.y};
        PutFloats(k, look, std::size(look));
    }
    // Only the water's swells move with the clock.
    if (water) PutFloats(k, &pass.time, 1);
    k.push_back(0xFFFFFFFFu);
}

// Draws the recorded passes in camera order and empties the list, so that after an early call from
// Upload only later cameras remain. The draws themselves stay, since passes refer to them by
// index.
void GlRenderer::IssuePasses() {
    for (const CameraPass& pass : m_Passes) IssuePass(pass);
    m_Passes.clear();
}

// Carries out one recorded pass within its rectangle, then puts the depth mask, blending and tests
// back for whatever draws next.
void GlRenderer::IssuePass(const CameraPass& pass) {
    const GLint x = pass.x, y = pass.y;
    const GLsizei w = pass.w, h = pass.h;
    // Only these two modes wipe the colour. A camera that does so over the whole frame makes the
    // black clear needless; a smaller one, or one that keeps the colour, needs it first.
    const bool clearsColor =
        pass.clear == CameraClearFlags::Skybox || pass.clear == CameraClearFlags::SolidColor;
    // A first camera that clears the whole frame in its colour is the frame's only clear.
    if (!m_FrameCleared && clearsColor && x <= 0 && y <= 0 && x + w >= m_Width && y + h >= m_Height)
        m_FrameCleared = true;
    else
        ClearFrameOnce();
    gl().Viewport(x, y, w, h);
    // A clear ignores the viewport, so the scissor is what keeps it inside this camera's
    // rectangle.
    gl().Enable(GL_SCISSOR_TEST);
    gl().Scissor(x, y, w, h);
    const Color bg = pass.background;
    gl().DepthMask(GL_TRUE);
    switch (pass.clear) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor:
            gl().ClearColor(bg.r, bg.g, bg.b, 1);
            gl().Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Depth:
            gl().Clear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    gl().Enable(GL_DEPTH_TEST);
    gl().DepthFunc(GL_LEQUAL);
    // Models come from both hands' conventions; drawing both faces keeps every one of them solid.
    gl().Disable(GL_CULL_FACE);
    gl().Disable(GL_BLEND);
    bool blending = false;
    // Starts afresh for each pass, because the programs still hold the camera and lights of the
    // pass before.
    bool programSet[kLitVariants] = {};  // this pass's uniforms are in the program
    for (size_t i = pass.firstDraw; i < pass.firstDraw + pass.drawCount; ++i) {
        const WorldDraw& d = m_WorldDraws[i];
        // DrawCamera records opaque draws first, so this switch happens once per pass. Blended
        // draws are still hidden by what is nearer, but write no depth, so they do not hide one
        // another.
        if (d.blend && !blending) {
            gl().Enable(GL_BLEND);
            gl().BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            gl().DepthMask(GL_FALSE);
            blending = true;
        }
        IssueDraw(pass, d, programSet);
    }
    gl().DepthMask(GL_TRUE);
    gl().Disable(GL_BLEND);
    gl().Disable(GL_DEPTH_TEST);
    gl().Disable(GL_SCISSOR_TEST);
}

// Issues one recorded draw. The marks in programSet spare a repeat of the pass's uniforms, while
// wave, fog and texture can differ from draw to draw and are set here.
void GlRenderer::IssueDraw(const CameraPass& pass, const WorldDraw& d, bool* programSet) {
    if (d.variant < 0) {
        const GLuint program = ColorProgram(pass.fogMode);
        if (!program) return;
        SetFrameUniforms(program, nullptr, pass);
        gl().Uniform1i(gl().GetUniformLocation(program, "uSoft"), d.variant == kParticles ? 1 : 0);
        gl().BindVertexArray(m_ColorVao);
        gl().BindBuffer(GL_ARRAY_BUFFER, m_ColorVbo);
        // Only this draw's vertices are uploaded, to the start of the buffer, hence the 0 in
        // DrawArrays.
        gl().BufferData(GL_ARRAY_BUFFER, GLsizeiptr(d.count * sizeof(ColorVertex)), &m_WorldColors[d.first],
                        GL_STREAM_DRAW);
        gl().DrawArrays(GL_TRIANGLES, 0, GLsizei(d.count));
        gl().BindVertexArray(0);
        return;
    }
    const Lit* lit = LitProgram(d.variant);
    if (!lit) return;  // it logged why; the look is left out rather than drawn wrong
    if (!programSet[d.variant]) {
        SetFrameUniforms(lit->program, lit, pass);
        programSet[d.variant] = true;
    } else {
        gl().UseProgram(lit->program);
    }
    gl().Uniform4f(lit->wave, d.wave.x, d.wave.y, d.wave.z, d.wave.w);
    if (d.matFog) {
        gl().Uniform4f(lit->matFog0, d.matFog0.r, d.matFog0.g, d.matFog0.b, d.matFog0.a);
        gl().Uniform4f(lit->matFog1, d.matFog1.r, d.matFog1.g, d.matFog1.b, d.matFog1.a);
        gl().Uniform2f(lit->matFogRange, d.matFogRange.x, d.matFogRange.y);
    }
    if (d.texture) {
        gl().ActiveTexture(GL_TEXTURE0);
        gl().BindTexture(GL_TEXTURE_2D, d.texture);
        gl().Uniform1i(lit->tex, 0);
    }
    gl().BindBuffer(GL_ARRAY_BUFFER, m_InstanceVbo);
    // The offsets recorded in each vertex array count from the buffer's start, so each batch is
    // put there. For first 2 and count 3, that is 99 floats from index 66 on.
    gl().BufferData(GL_ARRAY_BUFFER, GLsizeiptr(d.count * kInstanceFloats * sizeof(float)),
                    &m_WorldInstances[d.first * kInstanceFloats], GL_STREAM_DRAW);
    gl().BindVertexArray(d.vao);
    gl().DrawElementsInstanced(GL_TRIANGLES, d.indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(d.count));
    gl().BindVertexArray(0);
}

// Decides whether the world must be drawn. With an unchanged scene, frame 1 is drawn, frame 2 is
// found to be the same and is drawn and copied, and from frame 3 on the copy is used. The copy
// must bear the number of the frame just before, so it is stamped anew at each use; one frame that
// differs ends the chain. A frame partly drawn early is neither compared nor a basis for the next.
void GlRenderer::FinishWorld() {
    m_WorldReused = false;
    const bool whole = !m_WorldIssuedEarly;
    const int generation = m_GpuGeneration + m_Textures.generation();
    // The frame before's world, drawn whole with the same draws of the same values on the same
    // buffers and textures, is this frame's too. Cameras that only clear are cheaper cleared again.
    const bool same = m_ReuseWorld && whole && !m_WorldDraws.empty() && m_LastKeyHolds &&
                      generation == m_LastGeneration && SameBytes(m_WorldKey, m_LastKey) &&
                      SameBytes(m_WorldInstances, m_LastInstances) && SameBytes(m_WorldColors, m_LastColors);
    const bool copied = m_WorldCopy.fbo && m_WorldCopy.frame == m_FrameNumber - 1 &&
                        m_WorldCopy.width == m_Width && m_WorldCopy.height == m_Height;
    if (same && copied) {
        m_Passes.clear();
        CopyFrame(m_WorldCopy.fbo, 0);
        // Keeps the ClearFrameOnce in EndFrame from wiping the picture just copied in.
        m_FrameCleared = true;
        m_WorldCopy.frame = m_FrameNumber;
        m_WorldReused = true;
    } else {
        IssuePasses();
        // A world the same two frames running is likely the same in the next: it is copied once,
        // and the frames after it copy it back instead of drawing it.
        if (same) {
            EnsureCopy(m_WorldCopy, m_Width, m_Height, "the world's copy is incomplete");
            CopyFrame(0, m_WorldCopy.fbo);
            m_WorldCopy.frame = m_FrameNumber;
        }
    }
    m_LastKeyHolds = whole;
    m_LastGeneration = generation;
    m_WorldIssuedEarly = false;
    // This frame's lists become the ones to compare with next time. Swapping avoids a copy, and
    // clearing afterwards keeps the memory for the next frame.
    std::swap(m_WorldKey, m_LastKey);
    std::swap(m_WorldInstances, m_LastInstances);
    std::swap(m_WorldColors, m_LastColors);
    m_WorldKey.clear();
    m_WorldInstances.clear();
    m_WorldColors.clear();
    m_WorldDraws.clear();
}

// Turns each segment into a flat quad that faces the camera, with half a width to either side.
// Width and colour run by point number, not by length: with four segments the ends lie at 0, 0.25,
// 0.5 and so on, however long each one is. Fewer than two points draw nothing.
void GlRenderer::AddLine(const LineRenderer& line, const Camera& camera, const Vector3& forward,
                         int viewHeight) {
    const std::vector<Vector3> pts = line.WorldPositions();
    const size_t n = pts.size();
    if (n < 2) return;
    const bool ortho = camera.orthographic();
    const Vector3 eye = m_Eye;
    const size_t segments = line.loop() ? n : n - 1;
    auto widthAt = [&](float t) {
        return Mathf::Lerp(line.startWidth(), line.endWidth(), t) * line.widthMultiplier() * 0.5f;
    };
    // A line thinner than a pixel is drawn one pixel wide, as a hairline: a fishing line 1.5 mm
    // across would otherwise break up or vanish a few metres away.
    const float pixelsPerUnitHeight = 1.0f / float(std::max(1, viewHeight));
    const float tanHalf = std::tan(camera.fieldOfView() * 0.5f * Mathf::Deg2Rad);
    auto halfPixelAt = [&](const Vector3& p) {
        // The height of the view at the point's depth, in world units. With an orthographic size
        // of 5 and 1000 pixels, the span is 10 and half a pixel 0.005. A point behind the eye
        // counts as depth 0.
        const float viewSpan = ortho ? 2.0f * camera.orthographicSize()
                                     : 2.0f * tanHalf * std::max(0.0f, Vector3::Dot(p - eye, forward));
        return 0.5f * viewSpan * pixelsPerUnitHeight;
    };
    auto colorAt = [&](float t) { return Color::Lerp(line.startColor(), line.endColor(), t); };
    for (size_t i = 0; i < segments; ++i) {
        const Vector3 a = pts[i], b = pts[(i + 1) % n];
        const float ta = float(i) / float(segments), tb = float(i + 1) / float(segments);
        const Vector3 dir = b - a;
        const Vector3 view = ortho ? forward : ((a + b) * 0.5f - eye);
        const Vector3 side = Vector3::Cross(dir, view).normalized();
        // A segment of no length, or one seen exactly end-on, has no sideways direction and is
        // left out.
        if (side.sqrMagnitude() == 0) continue;
        const Vector3 sa = side * std::max(widthAt(ta), halfPixelAt(a));
        const Vector3 sb = side * std::max(widthAt(tb), halfPixelAt(b));
        const Color ca = colorAt(ta), cb = colorAt(tb);
        auto vert = [&](const Vector3& p, const Color& c) {
            m_WorldColors.push_back({p.x, p.y, p.z, 0, 0, c.r, c.g, c.b, c.a});
        };
        vert(a - sa, ca);
        vert(a + sa, ca);
        vert(b + sb, cb);
        vert(a - sa, ca);
        vert(b + sb, cb);
        vert(b - sb, cb);
    }
}

// Adds a square for each particle, spanned by the camera's right and up so that it faces the
// screen. The corner coordinates from 0 to 1 let the fragment shader round it off. In local space
// the transform moves the centre, while the size stays as given.
void GlRenderer::AddParticles(const Camera& camera) {
    const Matrix4x4 toWorld = camera.cameraToWorldMatrix();
    const Vector3 right = toWorld.MultiplyVector(Vector3::right()).normalized();
    const Vector3 up = toWorld.MultiplyVector(Vector3::up()).normalized();
    for (ParticleSystem* ps : ParticleSystem::All()) {
        if (!ps->Object::IsAlive() || !ps->isActiveAndEnabled() ||
            !camera.SeesLayer(ps->gameObject()->layer()))
            continue;
        const bool local = ps->main().simulationSpace == ParticleSystemSimulationSpace::Local;
        const Transform* t = ps->transform();
        for (const ParticleSystem::Particle& p : ps->particles()) {
            const Vector3 c = local ? t->TransformPoint(p.position) : p.position;
            const float half = p.startSize * 0.5f;
            Color col = p.startColor;
            // Particles fade out over the last third of their life.
            const float life = p.startLifetime > 0 ? p.remainingLifetime / p.startLifetime : 1.0f;
            // With a life of 6 seconds, 1 second left gives 1/6 * 3 = 0.5 of the alpha; with 2 or
            // more left the clamp keeps it whole.
            col.a *= Mathf::Clamp01(life * 3.0f);
            const Vector3 r = right * half, u = up * half;
            auto vert = [&](const Vector3& q, float s, float v) {
                m_WorldColors.push_back({q.x, q.y, q.z, s, v, col.r, col.g, col.b, col.a});
            };
            vert(c - r - u, 0, 0);
            vert(c + r - u, 1, 0);
            vert(c + r + u, 1, 1);
            vert(c - r - u, 0, 0);
            vert(c + r + u, 1, 1);
            vert(c - r + u, 0, 1);
        }
    }
}

// Works before Init as well: the wish is remembered and Init passes it to the layers.
void GlRenderer::set_reportLayers(bool on) {
    m_ReportLayers = on;
    if (!on) m_LayerReport.Clear();
    if (m_Layers) m_Layers->set_report(on ? &m_LayerReport : nullptr);
}

// The world must be finished first, as the sprites and then the canvases are painted over it. The
// debug overlay is only marked as pending, and the first of ShowFrame, ReadPixels or the next
// BeginFrame draws it.
void GlRenderer::EndFrame() {
    FinishWorld();
    ClearFrameOnce();  // no camera drew: the layers go over black
    m_Painter.Begin(m_Width, m_Height);
    m_Layers->DrawSprites(m_Width, m_Height);
    m_Layers->DrawCanvases(m_Width, m_Height);
    m_Painter.End();
    m_InFrame = false;
    m_GuiPending = true;
    // Meshes no renderer drew for a while give their buffers back.
    if (m_FrameNumber % 120 == 0) {
        // No recorded draw names a buffer any more at this point, so freeing is possible. A mesh
        // last used in frame 100 survives the sweep at 120 and goes at 240; should it come into
        // view again, Upload makes its buffers anew.
        for (auto it = m_Meshes.begin(); it != m_Meshes.end();) {
            if (m_FrameNumber - it->second.lastUsed > 120 || it->second.owner.expired()) {
                FreeMesh(it->second);
                it = m_Meshes.erase(it);
            } else {
                ++it;
            }
        }
    }
}

// Draws the overlay once per frame, whichever caller comes first. Without the flag, a screenshot
// followed by ShowFrame would paint it twice.
void GlRenderer::FinishFrame() {
    if (!m_GuiPending) return;
    m_GuiPending = false;
    gl().BindFramebuffer(GL_FRAMEBUFFER, 0);
    if (m_DebugGui) m_DebugGui->Draw(m_Width, m_Height);
}

// Must run before the buffers are swapped, since the back buffer's content is not defined
// afterwards. The copy comes after the overlay, so it holds what the window shows. Calls within a
// frame, or a second one for the same frame, do nothing.
void GlRenderer::ShowFrame() {
    if (m_InFrame || m_Shown) return;
    FinishFrame();
    if (m_KeepShown) {
        EnsureKept(m_Width, m_Height);
        CopyFrame(0, m_Kept.fbo);
        m_Kept.frame = m_FrameNumber;
    }
    m_Shown = true;
}

Image GlRenderer::ReadFrom(GLuint fbo, int width, int height) const {
    Image image(width, height);
    gl().BindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    // By default each row is padded to a multiple of 4 bytes: a picture 5 pixels wide has 15 bytes
    // per row but would be written as 16, past the end of the image.
    gl().PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl().ReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, image.rgb.data());
    gl().BindFramebuffer(GL_FRAMEBUFFER, 0);
    return image;
}

Image GlRenderer::ReadPixels() const {
    if (m_FrameNumber == 0) return Image();
    // A finished frame not yet shown is still in the back buffer, exactly as it will be shown.
    if (!m_InFrame && !m_Shown) {
        // The overlay belongs to the picture, so it is drawn now although reading is const; the
        // flag keeps ShowFrame from drawing it again.
        if (m_GuiPending) const_cast<GlRenderer*>(this)->FinishFrame();
        return ReadFrom(0, m_Width, m_Height);
    }
    // Once shown (or while the next one is drawn) only the copy taken before the swap remains.
    const int finished = m_InFrame ? m_FrameNumber - 1 : m_FrameNumber;
    if (m_Kept.fbo && m_Kept.frame == finished) return ReadFrom(m_Kept.fbo, m_Kept.width, m_Kept.height);
    if (!m_GoneLogged)
        Log::Warning("OpenGL: the last frame was shown without a copy kept; the picture read is black");
    m_GoneLogged = true;
    return Image();
}

}  // namespace eng::sdl
