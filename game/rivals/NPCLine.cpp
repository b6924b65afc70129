/*
 * Keeps both ends of a rival's line record current and turns them into the drawn curve. Start
 * binds the rod tip to end 0 and this component's own object to end 1, then LateUpdate re-reads
 * both positions, adjusts the sag by line mode and rebuilds the points. The line record belongs to
 * NPCInformation, so that reference has to be set before Start runs, or neither end is bound.
 */
#include "game/rivals/NPCLine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/rivals/NPCInformation.h"

namespace tarn {

// A null object clears the end but leaves its last position in the record; LateUpdate then returns
// early and the drawn points stay as they were.
void NPCLine::setLineObj(int end, eng::GameObject* object, float x, float y, float z) {
    NPCInformation* info = m_NPCInformation.Get();
    if (!info || end < 0 || end > 1) return;
    LineInfo::LinePos& p = info->LineInfo().line[size_t(end)];
    p.obj = object;
    if (object) p.pos = object->transform()->position();
    p.pos2 = eng::Vector3(x, y, z);
}

void NPCLine::Start() {
    const std::string& name = gameObject()->name();
    if (!_Material) eng::Log::Error(name + ": _Material is not found");
    if (!_RodTip) eng::Log::Error(name + ": _RodTip is not found");
    mLineRenderer = GetComponent<eng::LineRenderer>();
    if (eng::LineRenderer* lr = mLineRenderer.Get()) {
        lr->set_positionCount(LinePoints);
        lr->set_useWorldSpace(true);
    }
    setLineObj(0, _RodTip.Get(), 0, 0, 0);
    setLineObj(1, gameObject(), 0, 0, 0);
}

void NPCLine::LateUpdate() {
    NPCInformation* info = m_NPCInformation.Get();
    if (!info) return;
    LineInfo& line = info->LineInfo();
    eng::GameObject* a = line.line[0].obj.Get();
    eng::GameObject* b = line.line[1].obj.Get();
    if (!a || !b) return;
    eng::LineRenderer* lr = mLineRenderer.Get();
    if (lr) lr->SetWidth(_Width, _Width);
    line.line[0].pos = a->transform()->position();
    line.line[1].pos = b->transform()->position();
    switch (line.mode) {
        case LineMode::Wait:
        case LineMode::Wall:
            line.hari.y = 0.5f;
            break;
        case LineMode::Casting:
            break;
        case LineMode::Ritriave:
            line.hari.y = std::clamp(line.hari.y, RitriaveMinStretch, RitriaveMaxStretch);
            break;
        case LineMode::LandingDemo:
            line.hari.y = 0;
            break;
        // The sag recovers at 2 units per second, so a line at -2 is straight after one second
        // whatever the frame rate.
        case LineMode::Fishing:
            line.hari.y =
                std::clamp(line.hari.y + 2.0f * eng::Time::deltaTime(), FightMinStretch, FightMaxStretch);
            break;
    }
    const eng::Vector3 d = line.line[1].pos - line.line[0].pos;
    const float deg = eng::Mathf::Deg2Rad;
    mLinePos[0] = eng::Vector3();
    // The sag follows a sine that climbs over points 1 to 19, peaks at point 20 and falls faster
    // to the lure. With a sag of -2, point 10 gets sin 45°, about -1.41, point 20 the full -2 and
    // point 28 sin 18°, about -0.62. Points 0 and 29 get none, so the line meets both ends
    // exactly.
    for (int i = 1; i < 20; ++i)
        mLinePos[size_t(i)] = d * (float(i) / 30.0f) + line.hari * std::sin(float(i) * 90.0f / 20.0f * deg);
    for (int i = 20; i < 29; ++i)
        mLinePos[size_t(i)] =
            d * (float(i) / 30.0f) + line.hari * std::sin(float(30 - i) * 90.0f / 10.0f * deg);
    mLinePos[29] = d;
    line.trans = line.line[0].pos;
    if (lr)
        for (int k = 0; k < LinePoints; ++k) lr->SetPosition(k, line.line[0].pos + mLinePos[size_t(k)]);
}

}  // namespace tarn
