/*
 * Edits a line's points and turns them into world-space points and bounds. Points are stored as
 * given and m_UseWorldSpace is consulted only on reading, so flipping it reinterprets the same
 * numbers.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace eng {

void LineRenderer::set_positionCount(int count) {
    m_Positions.resize(size_t(count < 0 ? 0 : count));
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error(Format("LineRenderer {0}: position {1} is outside its {2} points", name(), index,
                          positionCount()));
        return;
    }
    m_Positions[size_t(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3::zero();
    return m_Positions[size_t(index)];
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (m_UseWorldSpace) return m_Positions;
    std::vector<Vector3> out;
    out.reserve(m_Positions.size());
    for (const Vector3& p : m_Positions) out.push_back(transform()->TransformPoint(p));
    return out;
}

Bounds LineRenderer::LocalBounds() const {
    Bounds b;
    if (m_Positions.empty()) return b;
    // Start on a point of the line, so the box doesn't stretch to take in the default centre.
    b.center = m_Positions[0];
    for (const Vector3& p : m_Positions) b.Encapsulate(p);
    return b;
}

Bounds LineRenderer::bounds() const {
    // World-space points already give a world box; converting it would apply the transform a
    // second time.
    return m_UseWorldSpace ? LocalBounds() : WorldBoundsOf(LocalBounds());
}

}  // namespace eng
