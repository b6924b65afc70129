// A model's animation clip: keyed curves of node translation, rotation and scale (rigid parts, no
// skinning), sampled by the animator for the state that names the clip. Nodes are named by their
// path of object names below the model's root object ("Body/Fin"), values are in the engine's
// left-handed space (the model loader converts them).
#pragma once

#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {

class Transform;

struct AnimationChannel {
    enum class Target { Translation, Rotation, Scale };
    enum class Interpolation { Linear, Step };
    std::string path;  // of the node below the model's root object
    Target target = Target::Translation;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<float> times;  // seconds, rising
    // One value per time: x, y, z (translation, scale) or x, y, z, w (rotation).
    std::vector<float> values;
};

class AnimationClip {
  public:
    std::string name;
    float length = 0.0f;  // seconds: the last key time of any channel
    std::vector<AnimationChannel> channels;

    // The node's translation at `seconds` (held before the first and after the last key); false when
    // the clip does not move that node.
    bool SamplePosition(const std::string& path, float seconds, Vector3& out) const;
    bool SampleRotation(const std::string& path, float seconds, Quaternion& out) const;
    bool SampleScale(const std::string& path, float seconds, Vector3& out) const;
    // How far the node travels from the clip's start to its end (its root motion for one pass).
    Vector3 Displacement(const std::string& path) const;

    // One channel's value at `seconds`: 3 or 4 floats written to `out`.
    static void Sample(const AnimationChannel& channel, float seconds, float* out);
    const AnimationChannel* Find(const std::string& path, AnimationChannel::Target target) const;
};

}  // namespace eng
