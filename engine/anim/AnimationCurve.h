// A curve of keys (time, value, in and out tangents) evaluated with cubic Hermite segments, as the
// designer curves of the game are authored. Outside its keys a curve holds the first or last value.
#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace eng {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // Slopes (value per second) arriving at and leaving the key. An infinite slope holds the value
    // of the segment's first key until the next key (a step).
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v, float in = 0.0f, float out = 0.0f)
        : time(t), value(v), inTangent(in), outTangent(out) {}
    friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    // Keys in any order; they are sorted by time. Of keys sharing a time the first is kept.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both ends, an S between: smooth start and smooth stop.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // From designer data: an array of keys, each {"time", "value", "inTangent", "outTangent"} (the
    // tangents may be left out) or [time, value, inTangent, outTangent]. Bad keys are skipped with a
    // log line naming `what`.
    static AnimationCurve FromJson(const nlohmann::json& keys, const char* what = "curve");

    // The value at time t; 0 for a curve without keys.
    float Evaluate(float t) const;

    // Adds a key and returns its index, or -1 (nothing added) when a key already has that time.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    void RemoveKey(int index);
    int length() const { return int(m_Keys.size()); }
    const std::vector<Keyframe>& keys() const { return m_Keys; }
    const Keyframe& operator[](int index) const { return m_Keys[size_t(index)]; }

  private:
    std::vector<Keyframe> m_Keys;
};

}  // namespace eng
