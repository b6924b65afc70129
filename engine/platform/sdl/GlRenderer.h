// The window's renderer on OpenGL 3.3 core. Each camera draws straight into the window's back buffer in
// depth order:
// lit meshes with the fog and ambient colour of that moment, the water look for objects tagged
// "Water", lines and particle billboards. Meshes outside the camera's view are skipped, meshes of
// many triangles drawn small use a simpler level, and opaque meshes that share a mesh and look are
// drawn in one instanced call, as software rasterisers pay dearly for each call and triangle. After the
// cameras come the flat layers (ScreenLayers): the 2D kit's sprites and text, the canvases, and, once the
// frame's GUI pass has run, the debug GUI (painted by DebugGui). A finished frame is read from the back
// buffer until it is shown; after the swap only a kept copy of it can be read (see set_keepShownFrame).
// The cameras' draws are kept, with every value they draw with, and made at the frame's end: a world
// that draws exactly as the frame before (the course behind a menu) is copied from that frame instead.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/platform/sdl/FontAtlas.h"
#include "engine/platform/sdl/GlApi.h"
#include "engine/platform/sdl/GlTextures.h"
#include "engine/platform/sdl/LayerReport.h"
#include "engine/platform/sdl/Painter2D.h"
#include "engine/render/Camera.h"
#include "engine/render/IRenderer.h"
#include "engine/render/Mesh.h"

namespace eng {
class LineRenderer;
class Material;
}  // namespace eng

namespace eng::sdl {

class DebugGui;
class ScreenLayers;

class GlRenderer final : public IRenderer {
  public:
    GlRenderer();
    ~GlRenderer() override;
    // Builds the shaders and the font atlas; the context must be current. False when it cannot draw.
    bool Init();

    void BeginFrame(int width, int height) override;
    void DrawCamera(const Camera& camera, const std::vector<Renderer*>& renderers) override;
    void EndFrame() override;
    Image ReadPixels() const override;

    // Draws the GUI pass's calls over the frame (once; ReadPixels does it too when it comes first).
    void FinishFrame();
    // The finished frame is about to be shown (the caller swaps next): its GUI is drawn and, when
    // frames are kept, a copy of it is taken for reading after the swap.
    void ShowFrame();
    // On: each shown frame is copied before the swap, so that it can still be read afterwards (a
    // screenshot after the run, tests reading the last frame). Off by default: the copy costs a pass.
    void set_keepShownFrame(bool on) { m_KeepShown = on; }

    FontAtlas& fonts() { return m_Fonts; }
    GlTextures& textures() { return m_Textures; }
    // Off: every mesh is a draw call of its own, as a check on the batches (on by default).
    void set_batching(bool on) { m_Batching = on; }
    // Off: the flat layers' large boxes are not split into a frame and a flat inside (on by default).
    void set_splitBoxes(bool on) { m_Painter.set_splitBoxes(on); }
    // On (the default): a frame whose cameras draw what the frame before drew shows that frame's
    // world again, copied, and draws only its flat layers anew. Off: every frame draws its world.
    void set_reuseWorld(bool on) { m_ReuseWorld = on; }
    // The last frame's world was the copy of the frame before's.
    bool lastFrameReusedWorld() const { return m_WorldReused; }
    // Draw calls of the last camera drawn (batches of meshes, lines, particles), for tests.
    int lastCameraDrawCalls() const { return m_DrawCalls; }
    // Draw calls of the last frame's flat layers (sprites, text, canvases).
    int lastLayerDrawCalls() const { return m_Painter.drawCalls(); }
    // On: each frame writes down what its flat layers drew (texts, their inked boxes, the boxes of
    // sprites and images), for checks of a whole screen. Off by default: it costs a copy per text.
    void set_reportLayers(bool on);
    const LayerReport& layerReport() const { return m_LayerReport; }
    // The painter of the debug GUI (the window owns it); none: the GUI's calls are not drawn.
    void SetDebugGui(DebugGui* gui) { m_DebugGui = gui; }

  private:
    // The copy of the last shown frame.
    struct Kept {
        GLuint fbo = 0, color = 0;
        int width = 0, height = 0;
        int frame = -1;  // the frame it holds
    };
    // A mesh's buffers, with simpler levels for meshes of many triangles (level 0 is the mesh).
    struct GpuLevel {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
    };
    // A mesh of very many triangles is drawn in parts, each with its own bounds and levels.
    struct GpuPart {
        Bounds bounds;  // in the mesh's own space
        GpuLevel levels[3];
        int levelCount = 0;
        int triangles = 0;
    };
    struct GpuMesh {
        std::weak_ptr<Mesh> owner;
        const void* vertexData = nullptr;
        size_t vertexCount = 0, indexCount = 0;
        const void* indexData = nullptr;
        std::vector<GpuPart> parts;
        int lastUsed = 0;
    };
    // One renderer's draw: batched with the others of the same mesh level and look.
    struct DrawItem {
        const GpuLevel* level;
        GLuint texture;
        const Material* fogMaterial;  // a material with its own fog is a look of its own
        Renderer* renderer;
        const Material* material;
        bool water;
        float distance;  // of the box's centre
        float gap;       // from the eye to the box; around the eye: past everything, by its size
    };
    struct Batch {
        size_t begin, end;  // in m_Opaque
        float nearest;      // the smallest gap of its items
    };
    struct ColorVertex {
        float x, y, z;
        float u, v;
        float r, g, b, a;
    };
    struct Lit;  // uniform locations of the lit program
    // One draw of a camera, with every value it draws with, so that it can be made at the frame's end
    // and compared with the frame before's.
    struct WorldDraw {
        int variant;  // the lit program's, or kLines / kParticles for the colour program
        GLuint vao, texture;
        GLsizei indexCount;
        size_t first, count;  // instances in m_WorldInstances, or vertices in m_WorldColors
        bool blend;
        Vector4 wave;
        bool matFog;
        Color matFog0, matFog1;
        Vector2 matFogRange;
    };
    static constexpr int kLines = -1, kParticles = -2;
    // A camera's part of the frame: its place and clear, its view, and the scene's lights and fog
    // as they were when it drew (a camera's hooks may change them for it alone).
    struct CameraPass {
        GLint x, y;
        GLsizei w, h;
        CameraClearFlags clear;
        Color background;
        Matrix4x4 viewProj;
        Vector3 eye;
        int fogMode;
        Color fogColor, ambient;
        Vector3 fog;  // start, end, density
        float time;
        int lightCount;
        bool sunsOnly;  // no lamp among the lights: their fall-off need not be worked out
        float lightPos[16], lightColor[16];
        size_t firstDraw, drawCount;
    };

    // Kept draws into their passes and the key that tells an unchanged world.
    void RecordBatch(const CameraPass& pass, const DrawItem* begin, const DrawItem* end, bool blend);
    void RecordColors(int kind, size_t first);
    void AddKey(const CameraPass& pass);
    // The kept passes drawn now, in order; a world drawn before the frame's end is not reused.
    void IssuePasses();
    void IssuePass(const CameraPass& pass);
    void IssueDraw(const CameraPass& pass, const WorldDraw& draw, bool* programSet);
    // At the frame's end: the kept world drawn, or the frame before's copied when it is the same.
    void FinishWorld();

    // The whole frame from one framebuffer into another (0: the window's).
    void CopyFrame(GLuint from, GLuint to);
    void EnsureCopy(Kept& copy, int width, int height, const char* what);
    void EnsureKept(int width, int height);
    // The frame is cleared once: by the first camera that clears all of it, or else in black.
    void ClearFrameOnce();
    Image ReadFrom(GLuint fbo, int width, int height) const;
    GpuMesh* Upload(const std::shared_ptr<Mesh>& mesh);
    void UploadLevel(GpuLevel& level, const Mesh& mesh);
    void UploadPart(GpuPart& part, const Mesh& mesh, const std::vector<bool>* locked);
    // Adds the draw of one part (in view) at the level its size on screen needs.
    void AddPart(const GpuPart& part, const Bounds& world, Renderer* r, const Camera& camera, int viewHeight);
    void FreeMesh(GpuMesh& mesh);
    static void FreeLevel(GpuLevel& level);
    // The camera's uniforms into a program (lit: its lights and sky too).
    void SetFrameUniforms(GLuint program, const Lit* lit, const CameraPass& pass);
    void CollectLights(CameraPass& pass);
    static int FogModeNow();
    // A lit program by look and fog, built when first asked; null (logged) when it does not build.
    Lit* LitProgram(int variant);
    GLuint ColorProgram(int fogMode);
    // Draws items [begin, end), which share their mesh level and look, in one instanced call.
    void DrawBatch(const DrawItem* begin, const DrawItem* end);
    void AppendInstance(const DrawItem& item);
    void AddLine(const LineRenderer& line, const Camera& camera, const Vector3& forward, int viewHeight);
    void AddParticles(const Camera& camera);

    Kept m_Kept;
    bool m_KeepShown = false;
    // The frame's kept world, and the frame before's key and instance values to compare it with.
    std::vector<CameraPass> m_Passes;
    std::vector<WorldDraw> m_WorldDraws;
    std::vector<float> m_WorldInstances, m_LastInstances;  // per instance kInstanceFloats
    std::vector<uint32_t> m_WorldKey, m_LastKey;
    bool m_LastKeyHolds = false;  // the frame before's world was drawn whole from its key
    bool m_WorldIssuedEarly = false;
    bool m_ReuseWorld = true, m_WorldReused = false;
    int m_GpuGeneration = 0, m_LastGeneration = -1;  // buffers and textures freed or rebuilt
    Kept m_WorldCopy;        // the world of the frame before, when it was the same as the one before it
    bool m_InFrame = false;  // between BeginFrame and EndFrame: the previous frame is the finished one
    bool m_Shown = false;    // the finished frame has been swapped out of the back buffer
    bool m_FrameCleared = false;
    mutable bool m_GuiPending = false;
    mutable bool m_GoneLogged = false;
    int m_Width = 0, m_Height = 0;
    int m_FrameNumber = 0;
    int m_DrawCalls = 0;
    bool m_Batching = true;

    // Lit programs by variant: kind (plain, textured, water, textured water) + 4 × the look's own
    // fog + 8 × the scene's fog mode (off, linear, exponential, exponential squared) + 32 when every
    // light is a sun.
    static constexpr int kLitVariants = 64;
    std::unique_ptr<Lit[]> m_Lits;
    GLuint m_ColorPrograms[4] = {};  // by fog mode
    GLuint m_ColorVao = 0, m_ColorVbo = 0;
    std::vector<ColorVertex> m_WorldColors, m_LastColors;  // the lines and particles of the frame
    std::unordered_map<const Mesh*, GpuMesh> m_Meshes;
    std::vector<float> m_Scratch;
    GLuint m_InstanceVbo = 0;
    std::vector<DrawItem> m_Opaque, m_Transparent;
    std::vector<Batch> m_Batches;
    GlTextures m_Textures;

    Matrix4x4 m_View, m_Proj;
    Vector3 m_Eye;

    FontAtlas m_Fonts;
    Painter2D m_Painter;
    std::unique_ptr<ScreenLayers> m_Layers;
    LayerReport m_LayerReport;
    bool m_ReportLayers = false;
    DebugGui* m_DebugGui = nullptr;
};

}  // namespace eng::sdl
