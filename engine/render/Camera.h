// A view of the world: where it looks from (its object's transform), how it projects (perspective
// with a vertical field of view, or orthographic with a half-height), which part of the screen it
// fills (a viewport rect in 0..1), what it clears to, and which layers it sees. Cameras draw in order
// of depth; behaviours on a camera's object get OnPreRender and OnPostRender around its drawing.
//
// Viewport points run from (0, 0) at the lower left of the camera's rect to (1, 1) at its upper right;
// screen points are pixels from the lower left of the screen; z is the distance in front of the camera.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Ray.h"

namespace eng {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera final : public Behaviour {
  public:
    Camera();
    ~Camera() override;

    float depth() const { return m_Depth; }
    void set_depth(float d) { m_Depth = d; }
    float fieldOfView() const { return m_FieldOfView; }
    // Held within 0.00001..179 degrees, as a projection needs.
    void set_fieldOfView(float fov);
    bool orthographic() const { return m_Orthographic; }
    void set_orthographic(bool ortho) { m_Orthographic = ortho; }
    float orthographicSize() const { return m_OrthographicSize; }
    void set_orthographicSize(float size) { m_OrthographicSize = size; }
    float nearClipPlane() const { return m_Near; }
    void set_nearClipPlane(float n) { m_Near = n; }
    float farClipPlane() const { return m_Far; }
    void set_farClipPlane(float f) { m_Far = f; }
    // The viewport rect, cut to the screen (0..1 on both axes).
    const Rect& rect() const { return m_Rect; }
    void set_rect(const Rect& r);
    // The rect in screen pixels.
    Rect pixelRect() const;
    int pixelWidth() const { return int(pixelRect().width); }
    int pixelHeight() const { return int(pixelRect().height); }
    // Width over height of the pixel rect (1 for an empty rect).
    float aspect() const;
    const Color& backgroundColor() const { return m_BackgroundColor; }
    void set_backgroundColor(const Color& c) { m_BackgroundColor = c; }
    CameraClearFlags clearFlags() const { return m_ClearFlags; }
    void set_clearFlags(CameraClearFlags f) { m_ClearFlags = f; }
    // One bit per layer; everything by default.
    int cullingMask() const { return m_CullingMask; }
    void set_cullingMask(int mask) { m_CullingMask = mask; }
    bool SeesLayer(int layer) const {
        return layer >= 0 && layer < 32 && ((uint32_t(m_CullingMask) >> layer) & 1u);
    }

    // Matrices: world to the camera's own frame (x right, y up, z forward), and its projection.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    Matrix4x4 projectionMatrix() const;

    // Conversions. A point behind the camera comes out mirrored with a negative z.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the point, away from the camera.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    // The first enabled camera on an active object tagged "MainCamera" (creation order), or null.
    static Camera* main();
    // The camera being drawn (between its OnPreRender and OnPostRender), or null.
    static Camera* current();
    // Enabled cameras on active objects, by depth (creation order among equal depths).
    static std::vector<Camera*> allCameras();
    // The same into a kept list, for the frame pass.
    static void CollectCameras(std::vector<Camera*>& out);
    static int allCamerasCount() { return int(allCameras().size()); }

  private:
    friend class RenderSystem;
    float m_Depth = 0.0f;
    float m_FieldOfView = 60.0f;
    bool m_Orthographic = false;
    float m_OrthographicSize = 5.0f;
    float m_Near = 0.3f;
    float m_Far = 1000.0f;
    Rect m_Rect = Rect(0, 0, 1, 1);
    Color m_BackgroundColor = Color(49.0f / 255.0f, 77.0f / 255.0f, 121.0f / 255.0f, 0.0f);
    CameraClearFlags m_ClearFlags = CameraClearFlags::Skybox;
    int m_CullingMask = -1;
    static inline Camera* s_Current = nullptr;
};

}  // namespace eng
