/*
 * Keeps a creation-ordered list of cameras and converts points between world, viewport and screen
 * space. World points pass through the view matrix and projection to the viewport, then through
 * the pixel rect to the screen; the reverse path rebuilds the point from its distance. Matrices
 * and rects are computed on each call from the transform, the settings and the screen size, so
 * nothing cached can go stale.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"

namespace eng {

namespace {
// Built on first use, so a camera constructed during static initialisation still finds a list.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> all;
    return all;
}
}  // namespace

Camera::Camera() {
    Registry().push_back(this);
    RenderSystem::EnsureHooked();
}

// Erasing keeps the others in creation order, which main() and the depth sort rely on; clearing
// s_Current avoids a dangling pointer.
Camera::~Camera() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    if (s_Current == this) s_Current = nullptr;
}

void Camera::set_fieldOfView(float fov) {
    // NaN becomes the default rather than poisoning every projection after it.
    if (!(fov == fov)) fov = 60.0f;
    // At 180 degrees the half-angle tangent has no finite value, so 200 is held at 179.
    m_FieldOfView = std::clamp(fov, 0.00001f, 179.0f);
}

// Clamps edges, not the size: x -0.25 with width 0.5 becomes 0 to 0.25. An inverted rect ends up
// empty rather than negative.
void Camera::set_rect(const Rect& r) {
    const float x0 = std::clamp(r.xMin(), 0.0f, 1.0f), y0 = std::clamp(r.yMin(), 0.0f, 1.0f);
    const float x1 = std::clamp(r.xMax(), 0.0f, 1.0f), y1 = std::clamp(r.yMax(), 0.0f, 1.0f);
    m_Rect = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

Rect Camera::pixelRect() const {
    const float w = float(Screen::width()), h = float(Screen::height());
    return Rect(m_Rect.x * w, m_Rect.y * h, m_Rect.width * w, m_Rect.height * h);
}

float Camera::aspect() const {
    const Rect p = pixelRect();
    return p.width > 0.0f && p.height > 0.0f ? p.width / p.height : 1.0f;
}

// Unit scale leaves the object's own scale out, so this stays the exact inverse of
// worldToCameraMatrix.
Matrix4x4 Camera::cameraToWorldMatrix() const {
    return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return Matrix4x4::Rotate(Quaternion::Inverse(transform()->rotation())) *
           Matrix4x4::Translate(-transform()->position());
}

Matrix4x4 Camera::projectionMatrix() const {
    if (m_Orthographic) {
        const float h = m_OrthographicSize, w = h * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, m_Near, m_Far);
    }
    return Matrix4x4::Perspective(m_FieldOfView, aspect(), m_Near, m_Far);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector3 ndc = projectionMatrix().MultiplyPoint(view);
    // Maps -1..1 to 0..1, so the centre is 0.5. The z is the view distance, not projected depth,
    // which lets ViewportToWorldPoint undo this.
    return Vector3((ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, view.z);
}

// Example: with a 60 degree field of view and z 10, half the height is about 5.77, so viewport y 1
// lies 5.77 above the axis. In perspective, z 0 collapses every point onto the camera.
Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const float nx = viewport.x * 2.0f - 1.0f, ny = viewport.y * 2.0f - 1.0f;
    // Half the height of the view at the point's distance.
    const float halfHeight =
        m_Orthographic ? m_OrthographicSize : std::tan(m_FieldOfView * Mathf::Deg2Rad * 0.5f) * viewport.z;
    const Vector3 view(nx * halfHeight * aspect(), ny * halfHeight, viewport.z);
    return cameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect p = pixelRect();
    return Vector3(p.width > 0 ? (screen.x - p.x) / p.width : 0.0f,
                   p.height > 0 ? (screen.y - p.y) / p.height : 0.0f, screen.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect p = pixelRect();
    return Vector3(p.x + viewport.x * p.width, p.y + viewport.y * p.height, viewport.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// Orthographic rays all run parallel to forward; perspective rays fan out from the camera's
// position, though they start on the near plane.
Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Vector3 onNear = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, m_Near));
    if (m_Orthographic) return Ray(onNear, transform()->forward());
    return Ray(onNear, onNear - transform()->position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Camera* Camera::main() {
    for (Camera* c : Registry()) {
        if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

Camera* Camera::current() {
    return s_Current;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    CollectCameras(out);
    return out;
}

void Camera::CollectCameras(std::vector<Camera*>& out) {
    out.clear();
    for (Camera* c : Registry())
        if (c->isActiveAndEnabled()) out.push_back(c);
    // Stability keeps creation order among ties: A at depth 0, B at -1 and C at 0 come out as B,
    // A, C.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->m_Depth < b->m_Depth; });
}

}  // namespace eng
