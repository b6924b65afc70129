/*
 * Finds one channel of a clip by node path and target, and turns its flat key array into a value
 * at a given time. The typed samplers share one route: Find picks the channel, Sample fills a
 * small stack buffer, and the floats are packed into a vector or quaternion. Nothing is cached, so
 * each typed call searches the channels again by string.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Floats per key. The buffer given to Sample must hold at least this many.
size_t Width(const AnimationChannel& c) {
    return c.target == AnimationChannel::Target::Rotation ? 4 : 3;
}
}  // namespace

const AnimationChannel* AnimationClip::Find(const std::string& path, AnimationChannel::Target target) const {
    for (const AnimationChannel& c : channels)
        if (c.target == target && c.path == path) return &c;
    return nullptr;
}

void AnimationClip::Sample(const AnimationChannel& c, float seconds, float* out) {
    const size_t w = Width(c);
    // Counts only whole keys present in both arrays: 5 times with 13 floats of width 3 give min(5,
    // 4) = 4 keys.
    const size_t n = std::min(c.times.size(), c.values.size() / w);
    if (n == 0) {
        // Without keys a rotation reads as the identity (0, 0, 0, 1), since only w has index 3.
        for (size_t i = 0; i < w; ++i) out[i] = (i == 3) ? 1.0f : 0.0f;
        return;
    }
    auto copy = [&](size_t key) { std::copy_n(c.values.begin() + long(key * w), w, out); };
    // Holding both ends here also guarantees that key k + 1 exists further down.
    if (seconds <= c.times[0] || n == 1) return copy(0);
    if (seconds >= c.times[n - 1]) return copy(n - 1);
    // The last key at or before `seconds`.
    const size_t k =
        size_t(std::upper_bound(c.times.begin(), c.times.begin() + long(n), seconds) - c.times.begin()) - 1;
    if (c.interpolation == AnimationChannel::Interpolation::Step) return copy(k);
    const float t0 = c.times[k], t1 = c.times[k + 1];
    // For keys at 1 s and 3 s, a time of 1.5 s gives f = 0.25.
    const float f = t1 > t0 ? (seconds - t0) / (t1 - t0) : 0.0f;
    const float* a = &c.values[k * w];
    const float* b = &c.values[(k + 1) * w];
    if (w == 4) {
        // f already lies between 0 and 1, so no clamping is needed.
        const Quaternion q = Quaternion::SlerpUnclamped(Quaternion(a[0], a[1], a[2], a[3]),
                                                        Quaternion(b[0], b[1], b[2], b[3]), f);
        out[0] = q.x;
        out[1] = q.y;
        out[2] = q.z;
        out[3] = q.w;
        return;
    }
    for (size_t i = 0; i < 3; ++i) out[i] = a[i] + (b[i] - a[i]) * f;
}

bool AnimationClip::SamplePosition(const std::string& path, float seconds, Vector3& out) const {
    const AnimationChannel* c = Find(path, AnimationChannel::Target::Translation);
    if (!c) return false;
    float v[3];
    Sample(*c, seconds, v);
    out = Vector3(v[0], v[1], v[2]);
    return true;
}

bool AnimationClip::SampleRotation(const std::string& path, float seconds, Quaternion& out) const {
    const AnimationChannel* c = Find(path, AnimationChannel::Target::Rotation);
    if (!c) return false;
    float v[4];
    Sample(*c, seconds, v);
    out = Quaternion(v[0], v[1], v[2], v[3]);
    return true;
}

bool AnimationClip::SampleScale(const std::string& path, float seconds, Vector3& out) const {
    const AnimationChannel* c = Find(path, AnimationChannel::Target::Scale);
    if (!c) return false;
    float v[3];
    Sample(*c, seconds, v);
    out = Vector3(v[0], v[1], v[2]);
    return true;
}

Vector3 AnimationClip::Displacement(const std::string& path) const {
    Vector3 start, end;
    // A node without a translation channel yields the zero vector.
    if (!SamplePosition(path, 0.0f, start) || !SamplePosition(path, length, end)) return Vector3();
    return end - start;
}

}  // namespace eng
