/*
 * Builds a curve from keys and evaluates it. The constructor, the factories and the JSON reader
 * all add their keys through AddKey, which keeps m_Keys sorted by time with no two equal times.
 * Evaluate depends on both: it finds the segment by binary search and divides by the segment's
 * duration.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace eng {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    m_Keys.reserve(keys.size());
    for (const Keyframe& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // Both facing tangents equal the slope of the chord, which reduces the cubic to a line: from
    // (0, 0) to (2, 6) the slope is 3, and t = 1 evaluates to 3.
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // The default tangents are 0, which leaves 3s² - 2s³ as the blend: a quarter of the way in
    // time covers about 0.156 of the value.
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return EaseInOut(timeStart, value, timeEnd, value);
}

AnimationCurve AnimationCurve::FromJson(const nlohmann::json& keys, const char* what) {
    AnimationCurve curve;
    if (!keys.is_array()) {
        Log::Error(Format("{0}: the keys are not an array; the curve is empty", what));
        return curve;
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        const nlohmann::json& k = keys[i];
        // Tangents that are left out stay 0, so the curve is flat at that key.
        float v[4] = {0, 0, 0, 0};
        bool ok = false;
        if (k.is_array() && k.size() >= 2 && k.size() <= 4) {
            ok = true;
            for (size_t j = 0; j < k.size(); ++j) {
                if (!k[j].is_number())
                    ok = false;
                else
                    v[j] = k[j].get<float>();
            }
        } else if (k.is_object() && k.contains("time") && k.contains("value")) {
            ok = true;
            const char* names[4] = {"time", "value", "inTangent", "outTangent"};
            for (int j = 0; j < 4; ++j) {
                if (!k.contains(names[j])) continue;
                if (!k[names[j]].is_number())
                    ok = false;
                else
                    v[j] = k[names[j]].get<float>();
            }
        }
        // Only time and value must be finite. A tangent that is not finite passes and makes
        // Evaluate hold the segment as a step.
        if (!ok || !std::isfinite(v[0]) || !std::isfinite(v[1])) {
            Log::Error(Format("{0}: key {1} is not a key (time, value, tangents); skipped", what, i));
            continue;
        }
        if (curve.AddKey(Keyframe(v[0], v[1], v[2], v[3])) < 0)
            Log::Warning(Format("{0}: key {1} repeats the time {2}; skipped", what, i, v[0]));
    }
    return curve;
}

float AnimationCurve::Evaluate(float t) const {
    if (m_Keys.empty()) return 0.0f;
    // The two end checks also cover a curve with a single key. Past them t lies strictly between
    // two keys, so both `next - 1` and `next` are valid.
    if (t <= m_Keys.front().time) return m_Keys.front().value;
    if (t >= m_Keys.back().time) return m_Keys.back().value;
    // The segment whose start is the last key at or before t.
    auto next = std::upper_bound(m_Keys.begin(), m_Keys.end(), t,
                                 [](float time, const Keyframe& k) { return time < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float m0 = a.outTangent;
    const float m1 = b.inTangent;
    // One such tangent on either side of the segment is enough to make it a step.
    if (!std::isfinite(m0) || !std::isfinite(m1)) return a.value;
    // Never zero, because AddKey refuses equal times. Tangents are slopes per second while s runs
    // from 0 to 1, so they are multiplied by dt below.
    const float dt = b.time - a.time;
    const float s = (t - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * m0 + h01 * b.value + h11 * dt * m1;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // The first key not earlier than the new one is both the insert position and the only place
    // where an equal time can be.
    auto at = std::lower_bound(m_Keys.begin(), m_Keys.end(), key.time,
                               [](const Keyframe& k, float time) { return k.time < time; });
    if (at != m_Keys.end() && at->time == key.time) return -1;
    const auto index = at - m_Keys.begin();  // before the insert, which may move the keys
    m_Keys.insert(at, key);
    return int(index);
}

void AnimationCurve::RemoveKey(int index) {
    // An index outside the curve is ignored.
    if (index < 0 || index >= length()) return;
    m_Keys.erase(m_Keys.begin() + index);
}

}  // namespace eng
