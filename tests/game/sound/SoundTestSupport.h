// A sound manager on a small asset folder of silent clips of known lengths, for the sound tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "game/debug/DebugManager.h"
#include "game/sound/SoundManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace tarn::test {

// A silent 16-bit mono WAV at 22050 Hz of the given length.
inline void WriteSilentWav(const std::string& file, double seconds) {
    const uint32_t samples = uint32_t(seconds * 22050);
    const uint32_t dataBytes = samples * 2;
    std::string b;
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) b += char(uint8_t(v >> (8 * i)));
    };
    auto put16 = [&](uint16_t v) {
        b += char(uint8_t(v));
        b += char(uint8_t(v >> 8));
    };
    auto tag = [&](const char* t) { b.append(t, 4); };
    tag("RIFF");
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);          // PCM
    put16(1);          // mono
    put32(22050);      // sample rate
    put32(22050 * 2);  // byte rate
    put16(2);          // block size
    put16(16);         // bits
    tag("data");
    put32(dataBytes);
    b.append(dataBytes, '\0');
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream(file, std::ios::binary).write(b.data(), std::streamsize(b.size()));
}

class SoundFixture : public EngineFixture {
  protected:
    // Frames are 1/30 s: a short clip ends in its second frame, a long one outlasts every test.
    static constexpr double kShort = 0.05, kLong = 60.0;

    void SetUp() override {
        EngineFixture::SetUp();
        auto params = std::make_shared<DebugParams>();
        params->isDebugLogMode = true;  // the refusals are debug lines
        DebugManager::Instance()->debugParams = params;
        WriteSilentWav(m_Assets.File("Sound/BGM/a.wav"), kLong);
        WriteSilentWav(m_Assets.File("Sound/BGM/b.wav"), kLong);
        WriteSilentWav(m_Assets.File("Sound/SE/short.wav"), kShort);
        WriteSilentWav(m_Assets.File("Sound/SE/long.wav"), kLong);
        eng::Resources::SetRoot(m_Assets.Path());
    }
    void TearDown() override {
        eng::Resources::SetRoot(TARN_DEFAULT_ASSET_DIR);
        EngineFixture::TearDown();
    }

    // The cue list every sound test starts from.
    static std::vector<SetAudioClipInfo> Cues() {
        eng::GameObject* (*withoutSource)() = [] { return eng::GameObject::Create("silent object"); };
        return {
            {"bgmA", "BGM/a", true, {}},
            {"bgmB", "BGM/b", true, {}},
            {"bgmOwn", "", true, SetAudioClipInfo::MakePrehab("bgmOwn", "BGM/b", true)},
            {"seShort", "SE/short", false, {}},
            {"seLong", "SE/long", false, {}},
            {"seLoop", "SE/short", true, {}},
            {"seOwn", "SE/short", false, SetAudioClipInfo::MakePrehab("seOwn", "SE/short", false)},
            {"seOwnNoSource", "SE/short", false, withoutSource},
            {"seMissing", "SE/none", false, {}},
        };
    }

    // A manager built as a scene builds it: the list is set before it wakes.
    SoundManager* MakeManager(std::optional<std::vector<SetAudioClipInfo>> infos = Cues()) {
        eng::BuildScope scope;
        auto* sound = eng::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        sound->infos = std::move(infos);
        return sound;
    }

    static std::string ClipName(eng::AudioSource* source) {
        return source && source->clip() ? source->clip()->name() : std::string("(none)");
    }

    const TempDir& assets() const { return m_Assets; }

  private:
    TempDir m_Assets;
};

}  // namespace tarn::test
