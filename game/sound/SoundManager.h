// The one persistent sound player. Cues are registered by key at creation; music plays on two
// channels that fade out by a fixed volume step per frame before a change, effects on eight channels.
// Every channel is an audio source on the manager's own object.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"
#include "game/core/Singleton.h"
#include "game/sound/AudioClipInfo.h"
#include "game/sound/BGMType.h"
#include "game/sound/SetAudioClipInfo.h"

namespace tarn {

class SoundManager : public Singleton<SoundManager> {
  public:
    using BGMType = tarn::BGMType;
    using SetAudioClipInfo = tarn::SetAudioClipInfo;
    using AudioClipInfo = tarn::AudioClipInfo;

    static constexpr int MaxSENum = 8;
    static constexpr const char* CueListPath = "Data/SoundCueList";
    const std::string rootPath = "Sound/";

    // The cue list. Unset at creation: it is read from CueListPath. A scene or a test may set it
    // before the manager wakes.
    std::optional<std::vector<SetAudioClipInfo>> infos;

    void Awake() override;
    void Update() override;

    // --- volumes, 0.0 to 1.0 (0 until the game manager sets them) ---
    float BGMVolume() const { return mBGMVolume; }
    // Also sets both music channels at once, in the middle of a fade too.
    void BGMVolume(float v);
    float SEVolume() const { return mSEVolume; }
    // For effects started later; those playing keep their volume.
    void SEVolume(float v) { mSEVolume = eng::Mathf::Clamp01(v); }

    // --- music ---
    // Chooses the channel on which later fades act.
    bool PlayBGM(const std::string& bgmName, BGMType type);
    // The channel plays at the music volume whatever `volume` is.
    bool PlayBGM(const std::string& bgmName, BGMType type, float volume);
    // fadeSec is the volume taken off per frame, not a time. The fade and the new cue use the channel
    // last chosen by PlayBGM, whatever `type` is.
    bool PlayFadeBGM(const std::string& bgmName, BGMType type, float fadeSec);
    bool FadeBGM(BGMType type, float fadeSec);
    void StopBGM(BGMType type);
    void PauseBGM(BGMType type);
    bool LoadBGM(const std::string& bgmName, BGMType type);
    // Forgets the cue remembered on each channel, so that the same cue may start again.
    void BGMDelete();

    // --- effects ---
    bool PlaySE(const std::string& seName) { return PlaySE(seName, 1); }
    bool PlaySE(const std::string& seName, float volume);
    // Stops the first playing channel that holds the cue's clip, only that one.
    bool StopSE(const std::string& seName);
    // Stops the first playing effect channel, not all of them.
    bool StopAllSE();

    // --- what tests and tools look at ---
    eng::AudioSource* BGMSource(BGMType type) const;
    eng::AudioSource* SESource(int channel) const;
    const AudioClipInfo* FindCue(const std::string& name) const;
    const std::string* BGMName(BGMType type) const;
    float BGMRequestVolume(BGMType type) const;
    BGMType PlayBgmType() const { return m_PlayBgmType; }
    bool IsNextRequest() const { return mNextRequestFlag; }
    bool IsFadeBgmRequest() const { return mFadeBgmRequestFlag; }
    eng::GameObject* CurrentBgmObject() const { return mCurrentBgmObject.Get(); }
    eng::GameObject* CurrentSeObject(int channel) const;

  private:
    static constexpr int kBGMNum = int(BGMType::Num);

    bool CheckType(BGMType type, const char* operation) const;
    // The shared refusals of both music starts.
    const AudioClipInfo* AcceptBGM(const std::string& bgmName, BGMType type) const;
    void LowerFadingChannel();
    eng::Coroutine LoadAsyncSoundBgmCoroutine(SoundObjectPrehab prehab);
    eng::Coroutine LoadAsyncSoundSeCoroutine(int channel, SoundObjectPrehab prehab);

    std::array<eng::Ref<eng::AudioSource>, kBGMNum> mBGMSources;
    std::array<eng::Ref<eng::AudioSource>, MaxSENum> mSESources;
    eng::Ref<eng::GameObject> mCurrentBgmObject;
    eng::Ref<eng::AudioSource> mCurrentBgmSource;
    std::array<eng::Ref<eng::GameObject>, MaxSENum> mCurrentSeObject;
    std::array<eng::Ref<eng::AudioSource>, MaxSENum> mCurrentSeSource;
    // A channel whose own sound object is still being set up; the clean-up step leaves it alone.
    std::array<bool, MaxSENum> mSeLoading{};
    std::unordered_map<std::string, AudioClipInfo> mAudioClipInfos;

    float mBGMVolume = 0;
    float mSEVolume = 0;
    std::array<std::optional<std::string>, kBGMNum> mBGMNames;
    std::array<float, kBGMNum> mBGMRequestVolume{};
    std::string mNextBgmName;
    bool mNextRequestFlag = false;
    bool mFadeBgmRequestFlag = false;
    float mNextRequestFadeSpd = 0;
    BGMType m_PlayBgmType = BGMType::Primary;
};

}  // namespace tarn
