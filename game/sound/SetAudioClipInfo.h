// One entry of the sound manager's cue list: a key, the clip below "Sound/", the loop flag and, for a
// few cues, a sound object of their own. The list is designer data in "Data/SoundCueList".
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {
class GameObject;
}

namespace tarn {

// Builds a fresh sound object: a game object that carries an audio source with its clip and loop
// setting. Empty means the cue has none.
using SoundObjectPrehab = std::function<eng::GameObject*()>;

struct SetAudioClipInfo {
    std::string name;
    std::string resourceName;
    bool isLoop = false;
    SoundObjectPrehab audioSourcePrehab;

    // The designer's list: {"infos": [{"name", "resourceName", "isLoop", "audioSourcePrehab"}]}, where
    // a sound object is {"clip": path below "Sound/" (default: resourceName), "loop": bool (default:
    // isLoop)}. A missing or malformed file gives an empty list; a bad entry or field is logged and
    // skipped or left at its neutral value.
    static std::vector<SetAudioClipInfo> LoadList(const std::string& path);

    // A sound object whose silent source holds "Sound/" + clipResource, loaded when it is made.
    static SoundObjectPrehab MakePrehab(const std::string& objectName, const std::string& clipResource,
                                        bool loop);
};

}  // namespace tarn
