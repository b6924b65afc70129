/*
 * Turns the designer's JSON cue list into entries, logging bad data and carrying on. LoadList
 * walks the "infos" array, reads fields through the two typed helpers and, where an entry
 * describes a sound object, stores a factory from MakePrehab. The factory captures just names and
 * a loop flag; the object and its clip are made when a caller runs it.
 */
#include "game/sound/SetAudioClipInfo.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/JsonAsset.h"
#include "engine/io/Resources.h"

namespace tarn {

namespace {

// A text field: absent gives "", a value of another type is logged and gives "".
std::string TextField(const nlohmann::json& entry, const char* key, const std::string& where) {
    auto it = entry.find(key);
    if (it == entry.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    eng::Log::Error(eng::Format("{0}: \"{1}\" is not a text; it is left empty", where, key));
    return {};
}

// The fallback is a parameter because it differs by use: a cue's isLoop falls back to false, a
// sound object's loop to the cue's own flag. The number 1 does not count as true; it is logged and
// the fallback stands.
bool BoolField(const nlohmann::json& entry, const char* key, bool fallback, const std::string& where) {
    auto it = entry.find(key);
    if (it == entry.end() || it->is_null()) return fallback;
    if (it->is_boolean()) return it->get<bool>();
    eng::Log::Error(eng::Format("{0}: \"{1}\" is not true or false; {2} is used", where, key, fallback));
    return fallback;
}

}  // namespace

std::vector<SetAudioClipInfo> SetAudioClipInfo::LoadList(const std::string& path) {
    std::vector<SetAudioClipInfo> list;
    auto asset = eng::Resources::LoadJson(path);
    if (!asset) {
        eng::Log::Error("Sound cue list " + path + " is missing; no sound cue is registered");
        return list;
    }
    const nlohmann::json& root = asset->json;
    auto infos = root.is_object() ? root.find("infos") : root.end();
    // The object test comes first, so the iterator is dereferenced only when the root is an object
    // that has the key.
    if (!root.is_object() || infos == root.end() || !infos->is_array()) {
        eng::Log::Error("Sound cue list " + path + " has no \"infos\" array; no sound cue is registered");
        return list;
    }
    list.reserve(infos->size());
    for (size_t i = 0; i < infos->size(); ++i) {
        const nlohmann::json& entry = (*infos)[i];
        const std::string where = eng::Format("Sound cue list {0}, entry {1}", path, i);
        if (!entry.is_object()) {
            eng::Log::Error(where + " is not an object; it is skipped");
            continue;
        }
        SetAudioClipInfo info;
        info.name = TextField(entry, "name", where);
        info.resourceName = TextField(entry, "resourceName", where);
        info.isLoop = BoolField(entry, "isLoop", false, where);
        auto prehab = entry.find("audioSourcePrehab");
        if (prehab != entry.end() && !prehab->is_null()) {
            if (prehab->is_object()) {
                std::string clip = TextField(*prehab, "clip", where + ", sound object");
                // An absent, null or mistyped clip arrives here as "" too. With resourceName "a/b"
                // and no clip, the object loads "Sound/a/b".
                if (clip.empty()) clip = info.resourceName;
                const bool loop = BoolField(*prehab, "loop", info.isLoop, where + ", sound object");
                info.audioSourcePrehab = MakePrehab(info.name, clip, loop);
            } else {
                eng::Log::Error(where +
                                ": \"audioSourcePrehab\" is not an object; the cue plays its resource");
            }
        }
        // An entry without a name is still returned; SoundManager::Awake passes over it when it
        // registers the cues.
        list.push_back(std::move(info));
    }
    return list;
}

SoundObjectPrehab SetAudioClipInfo::MakePrehab(const std::string& objectName, const std::string& clipResource,
                                               bool loop) {
    // Captured by value, because the function outlives the strings it was made from. It can run
    // many times, and each run makes another object.
    return [objectName, clipResource, loop]() {
        eng::GameObject* go = eng::GameObject::Create(objectName);
        auto* source = go->AddComponent<eng::AudioSource>();
        // The manager's channel plays the clip; the object's own source stays silent.
        source->set_playOnAwake(false);
        source->set_loop(loop);
        source->set_clip(eng::AudioClip::Load("Sound/" + clipResource));
        return go;
    };
}

}  // namespace tarn
