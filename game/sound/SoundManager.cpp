/*
 * Plays music and effects on audio sources that Awake adds to the manager's own object. Cue names
 * are resolved through the table filled there, so Awake must run before anything can play. A plain
 * cue loads its clip straight onto a channel; a cue with a sound object goes through a coroutine
 * that waits one frame and then copies the object's clip and loop flag to the channel. PlayFadeBGM
 * and FadeBGM merely record a request, which Update carries out on m_PlayBgmType. Update also
 * destroys sound objects whose effect has ended.
 */
#include "game/sound/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/types/DebugLogHook.h"

namespace tarn {

void SoundManager::Awake() {
    // When this gives false, the object gets neither channels nor cues.
    if (!KeepPersistentInstance()) return;
    // The ten channels are made once: music first, then the effects.
    for (auto& source : mBGMSources) source = gameObject()->AddComponent<eng::AudioSource>();
    for (auto& source : mSESources) source = gameObject()->AddComponent<eng::AudioSource>();
    // Only an unset list is read from the file; a list set beforehand is used as it is, even an
    // empty one.
    if (!infos) infos = SetAudioClipInfo::LoadList(CueListPath);
    for (const SetAudioClipInfo& info : *infos) {
        if (info.name.empty()) continue;
        // try_emplace leaves an existing key untouched, so after a duplicate `it` points to the
        // earlier entry, whose resource the log line names.
        auto [it, added] = mAudioClipInfos.try_emplace(info.name, info.resourceName, info.name, info.isLoop,
                                                       info.audioSourcePrehab);
        if (!added)
            eng::Log::Error(eng::Format("Sound cue \"{0}\" is listed twice; the first entry ({1}) is kept",
                                        info.name, it->second.resourceName));
    }
}

void SoundManager::BGMVolume(float v) {
    mBGMVolume = eng::Mathf::Clamp01(v);
    for (auto& source : mBGMSources)
        if (source) source->set_volume(mBGMVolume);
}

// An out-of-range type gives null without a log line, unlike CheckType. Update tests for that null
// before it fades.
eng::AudioSource* SoundManager::BGMSource(BGMType type) const {
    const int i = int(type);
    return i >= 0 && i < kBGMNum ? mBGMSources[size_t(i)].Get() : nullptr;
}

eng::AudioSource* SoundManager::SESource(int channel) const {
    return channel >= 0 && channel < MaxSENum ? mSESources[size_t(channel)].Get() : nullptr;
}

eng::GameObject* SoundManager::CurrentSeObject(int channel) const {
    return channel >= 0 && channel < MaxSENum ? mCurrentSeObject[size_t(channel)].Get() : nullptr;
}

// The pointer survives later insertions, since an unordered_map keeps its elements in place when
// it rehashes. Null means the name is not registered.
const AudioClipInfo* SoundManager::FindCue(const std::string& name) const {
    auto it = mAudioClipInfos.find(name);
    return it == mAudioClipInfos.end() ? nullptr : &it->second;
}

// The pointer reaches into the stored name, so it must not be kept past BGMDelete or the next
// start on this channel.
const std::string* SoundManager::BGMName(BGMType type) const {
    if (!CheckType(type, "BGMName")) return nullptr;
    const auto& name = mBGMNames[size_t(type)];
    return name ? &*name : nullptr;
}

float SoundManager::BGMRequestVolume(BGMType type) const {
    return CheckType(type, "BGMRequestVolume") ? mBGMRequestVolume[size_t(type)] : 0.0f;
}

// A channel number from outside the two music channels is a caller's mistake: a line, no change.
bool SoundManager::CheckType(BGMType type, const char* operation) const {
    // The range test precedes the indexing. The last term refuses a channel that has no source,
    // which is why callers use the source after this check without a null test of their own.
    if (int(type) >= 0 && int(type) < kBGMNum && mBGMSources[size_t(type)]) return true;
    eng::Log::Error(eng::Format("SoundManager.{0}: no music channel {1}", operation, int(type)));
    return false;
}

// ---------------------------------------------------------------------------------------------
// Music

const AudioClipInfo* SoundManager::AcceptBGM(const std::string& bgmName, BGMType type) const {
    // Null covers both refusals, an unknown cue and one already remembered on this channel;
    // callers treat them alike and change nothing on the channel.
    const AudioClipInfo* info = FindCue(bgmName);
    if (!info) {
        DebugLogHook::Write("not register bgm:" + bgmName);
        return nullptr;
    }
    // The name stays remembered after a stop or a fade; only BGMDelete or another cue clears it.
    if (mBGMNames[size_t(type)] == bgmName) {
        DebugLogHook::Write(bgmName + " is already playing.");
        return nullptr;
    }
    return info;
}

bool SoundManager::PlayBGM(const std::string& bgmName, BGMType type) {
    if (!CheckType(type, "PlayBGM")) return false;
    // Set before the cue is looked up, so even a refused start moves later fades to this channel.
    // The overload with a volume leaves the choice alone.
    m_PlayBgmType = type;
    return PlayBGM(bgmName, type, 1);
}

bool SoundManager::PlayBGM(const std::string& bgmName, BGMType type, float volume) {
    if (!CheckType(type, "PlayBGM")) return false;
    const AudioClipInfo* info = AcceptBGM(bgmName, type);
    if (!info) return false;
    const size_t t = size_t(type);
    mBGMNames[t] = bgmName;
    eng::AudioSource* channel = mBGMSources[t].Get();
    channel->Stop();
    // Both channels share a single music sound object, so a start on either one destroys the
    // object left by the previous start, even if that was asked for on the other.
    if (eng::GameObject* current = mCurrentBgmObject.Get()) {
        if (eng::AudioSource* own = mCurrentBgmSource.Get()) own->Stop();
        eng::Destroy(current);
        mCurrentBgmObject = nullptr;
        mCurrentBgmSource = nullptr;
    }
    if (info->audioSourcePrehab) {
        // True here means the start was accepted: the music begins after the coroutine's wait, and
        // mBGMRequestVolume keeps its former value on this path.
        StartCoroutine(LoadAsyncSoundBgmCoroutine(info->audioSourcePrehab));
        return true;
    }
    // Loaded on every start; a missing clip leaves the channel silent, and the start still counts.
    channel->set_clip(eng::AudioClip::Load(rootPath + info->resourceName));
    channel->set_volume(mBGMVolume);
    channel->set_loop(info->isLoop);
    channel->Play();
    mBGMRequestVolume[t] = volume;
    return true;
}

eng::Coroutine SoundManager::LoadAsyncSoundBgmCoroutine(SoundObjectPrehab prehab) {
    mCurrentBgmObject = prehab();
    co_await eng::NextFrame{};
    // Fetched again after the wait, because another PlayBGM may have destroyed the object
    // meanwhile; a null then ends the coroutine without touching the channel.
    eng::GameObject* instance = mCurrentBgmObject.Get();
    mCurrentBgmSource = instance ? instance->GetComponent<eng::AudioSource>() : nullptr;
    eng::AudioSource* own = mCurrentBgmSource.Get();
    eng::AudioSource* channel = mBGMSources[size_t(BGMType::Primary)].Get();
    if (!own || !channel) co_return;
    // Always the primary channel, whichever was asked for.
    channel->set_clip(own->clip());
    channel->set_loop(own->loop());
    channel->set_volume(mBGMVolume);
    channel->Play();
}

bool SoundManager::PlayFadeBGM(const std::string& bgmName, BGMType type, float fadeSec) {
    if (!CheckType(type, "PlayFadeBGM")) return false;
    if (!AcceptBGM(bgmName, type)) return false;
    // Nothing changes on the channel yet. The request waits for Update, and a second one made
    // before the change replaces its name and step.
    mNextRequestFadeSpd = fadeSec;
    mNextRequestFlag = true;
    mNextBgmName = bgmName;
    return true;
}

bool SoundManager::FadeBGM(BGMType /*type: the fade acts on the channel last chosen*/, float fadeSec) {
    mFadeBgmRequestFlag = true;
    // The step is shared with PlayFadeBGM, so the later call sets the speed of both pending
    // requests.
    mNextRequestFadeSpd = fadeSec;
    return true;
}

void SoundManager::StopBGM(BGMType type) {
    if (!CheckType(type, "StopBGM")) return;
    eng::AudioSource* channel = mBGMSources[size_t(type)].Get();
    channel->Stop();
    channel->set_clip(nullptr);
}

void SoundManager::PauseBGM(BGMType type) {
    if (!CheckType(type, "PauseBGM")) return;
    mBGMSources[size_t(type)]->Pause();
}

// Puts the clip on the channel without playing it. The remembered name, volume and loop flag stay
// as they were, so loading a cue does not make a later PlayBGM of it count as already playing.
bool SoundManager::LoadBGM(const std::string& bgmName, BGMType type) {
    if (!CheckType(type, "LoadBGM")) return false;
    const AudioClipInfo* info = FindCue(bgmName);
    if (!info) {
        DebugLogHook::Write("not register bgm:" + bgmName);
        return false;
    }
    eng::AudioSource* channel = mBGMSources[size_t(type)].Get();
    channel->Stop();
    channel->set_clip(eng::AudioClip::Load(rootPath + info->resourceName));
    return true;
}

void SoundManager::BGMDelete() {
    for (auto& name : mBGMNames) name.reset();
}

// ---------------------------------------------------------------------------------------------
// Effects

bool SoundManager::PlaySE(const std::string& seName, float volume) {
    const AudioClipInfo* info = FindCue(seName);
    if (!info) {
        DebugLogHook::Write("not register se:" + seName);
        return false;
    }
    // The lowest idle channel is taken: with 0 and 1 playing, free becomes 2 and the loop ends
    // there.
    int free = -1;
    for (int i = 0; i < MaxSENum && free < 0; ++i) {
        eng::AudioSource* channel = mSESources[size_t(i)].Get();
        if (channel && !channel->isPlaying()) free = i;
    }
    if (free < 0) return false;  // every channel busy: the effect is dropped
    if (info->audioSourcePrehab) {
        StartCoroutine(LoadAsyncSoundSeCoroutine(free, info->audioSourcePrehab));
        return true;
    }
    eng::AudioSource* channel = mSESources[size_t(free)].Get();
    channel->set_clip(eng::AudioClip::Load(rootPath + info->resourceName));
    // The two volumes multiply: an effect volume of 0.5 and a request of 0.5 play at 0.25.
    channel->set_volume(mSEVolume * volume);
    channel->set_loop(info->isLoop);
    channel->Play();
    return true;
}

eng::Coroutine SoundManager::LoadAsyncSoundSeCoroutine(int channelIndex, SoundObjectPrehab prehab) {
    const size_t i = size_t(channelIndex);
    // The channel is idle, so a sound object it still holds has played out.
    if (eng::GameObject* old = mCurrentSeObject[i].Get()) eng::Destroy(old);
    mCurrentSeSource[i] = nullptr;
    // The channel stays silent during the wait, and Update destroys the object of a silent
    // channel. The flag holds that off until the coroutine resumes.
    mSeLoading[i] = true;
    mCurrentSeObject[i] = prehab();
    co_await eng::NextFrame{};
    // Lowered before the early return below, so that Update can still clear away an object that
    // turned out to have no audio source.
    mSeLoading[i] = false;
    eng::GameObject* instance = mCurrentSeObject[i].Get();
    mCurrentSeSource[i] = instance ? instance->GetComponent<eng::AudioSource>() : nullptr;
    eng::AudioSource* own = mCurrentSeSource[i].Get();
    eng::AudioSource* channel = mSESources[i].Get();
    if (!own || !channel) co_return;
    channel->set_clip(own->clip());
    channel->set_loop(own->loop());
    channel->set_volume(mSEVolume);  // the volume asked of PlaySE is not applied here
    channel->Play();
}

bool SoundManager::StopSE(const std::string& seName) {
    const AudioClipInfo* info = FindCue(seName);
    if (!info) {
        DebugLogHook::Write("not register se:" + seName);
        return false;
    }
    for (auto& ref : mSESources) {
        eng::AudioSource* channel = ref.Get();
        if (!channel || !channel->isPlaying() || !channel->clip()) continue;
        if (channel->clip()->name() != info->resourceName) continue;
        channel->Stop();
        channel->set_clip(nullptr);
        return true;
    }
    return false;
}

bool SoundManager::StopAllSE() {
    for (auto& ref : mSESources) {
        eng::AudioSource* channel = ref.Get();
        if (!channel || !channel->isPlaying()) continue;
        // One channel, the first that plays; a caller that must silence more calls again.
        channel->Stop();
        channel->set_clip(nullptr);
        return true;
    }
    // False means no effect channel was playing, which tells a caller that repeats the call when
    // to end.
    return false;
}

// ---------------------------------------------------------------------------------------------
// Per-frame step

void SoundManager::LowerFadingChannel() {
    eng::AudioSource* channel = mBGMSources[size_t(m_PlayBgmType)].Get();
    if (channel) channel->set_volume(channel->volume() - mNextRequestFadeSpd);
}

void SoundManager::Update() {
    eng::AudioSource* fading = BGMSource(m_PlayBgmType);
    // A change of music goes before a fade to silence; the fade then takes the new music out.
    if (mNextRequestFlag && fading) {
        LowerFadingChannel();
        // From a channel volume of 0.5 with a step of 0.125, the fourth Update reaches 0 and the
        // new music is started in that same frame.
        if (fading->volume() <= 0) {
            // PlayBGM also puts the channel back to the music volume; without that the new cue
            // would play at the faded level.
            PlayBGM(mNextBgmName, m_PlayBgmType, 1);
            mNextRequestFlag = false;
        }
    } else if (mFadeBgmRequestFlag && fading) {
        LowerFadingChannel();
        if (fading->volume() <= 0) {
            StopBGM(m_PlayBgmType);
            mFadeBgmRequestFlag = false;
        }
    }
    for (size_t i = 0; i < size_t(MaxSENum); ++i) {
        eng::AudioSource* channel = mSESources[i].Get();
        eng::GameObject* instance = mCurrentSeObject[i].Get();
        // An object stays until its channel falls silent, whether the clip ran out or StopSE or
        // StopAllSE ended it; a looping one therefore stays until it is stopped.
        if (!channel || channel->isPlaying() || mSeLoading[i] || !instance) continue;
        if (eng::AudioSource* own = mCurrentSeSource[i].Get()) own->Stop();
        eng::Destroy(instance);
        mCurrentSeObject[i] = nullptr;
        mCurrentSeSource[i] = nullptr;
    }
}

}  // namespace tarn
