// Helpers shared by the save store tests: a data folder per test, the hooks the records call, and
// byte builders for hand-written files.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/io/MsgPack.h"
#include "engine/io/Resources.h"
#include "engine/io/Storage.h"
#include "engine/io/StorageWriter.h"
#include "game/core/save/SaveCrypto.h"
#include "game/core/save/SaveData.h"
#include "game/core/save/SaveDataLink.h"
#include "game/core/save/SaveSettings.h"
#include "game/core/types/DebugLogHook.h"
#include "game/menus/GameGUIManager.h"
#include "game/online/NCMBEventManager.h"
#include "tests/support/TempDir.h"

namespace tarn::test {

using Bytes = std::vector<uint8_t>;

inline Bytes Raw(std::string_view s) {
    return Bytes(s.begin(), s.end());
}

inline Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A MessagePack key as the records write it.
inline Bytes Key(std::string_view name) {
    Bytes out;
    eng::MsgPackWriter(out).Raw(name);
    return out;
}

// A map of hand-picked entries: each value given as its packed bytes.
inline Bytes Map(const std::vector<std::pair<std::string, Bytes>>& entries) {
    Bytes out;
    eng::MsgPackWriter(out).MapHeader(uint32_t(entries.size()));
    for (const auto& [key, value] : entries) out = out + Key(key) + value;
    return out;
}

inline bool Contains(const Bytes& haystack, const Bytes& needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

// An encrypted save file laid out by hand: IV length, IV, cipher length, cipher.
inline Bytes EncryptedFile(const Bytes& plain, const std::string& key,
                           const std::string& iv = "0123456789abcdef") {
    Bytes cipher;
    EXPECT_TRUE(SaveCrypto::EncryptAes256Cbc(plain, key, iv, cipher));
    Bytes file;
    auto le32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) file.push_back(uint8_t(v >> (8 * i)));
    };
    le32(uint32_t(iv.size()));
    file.insert(file.end(), iv.begin(), iv.end());
    le32(uint32_t(cipher.size()));
    file.insert(file.end(), cipher.begin(), cipher.end());
    return file;
}

// The plain text of an encrypted save file, with the key from the save settings.
inline Bytes DecryptFile(const Bytes& file) {
    EXPECT_GE(file.size(), 24u);
    if (file.size() < 24) return {};
    const std::string iv(file.begin() + 4, file.begin() + 20);
    const Bytes cipher(file.begin() + 24, file.end());
    Bytes plain;
    EXPECT_TRUE(SaveCrypto::DecryptAes256Cbc(cipher, SaveSettings::EncryptKey(), iv, plain));
    return plain;
}

// The event day and the bingo deal wired to their owners, as the game manager wires them, so that
// the records read the backend's day and deal real cards.
inline void AddOwnerLinks(SaveDataLink::Hooks& hooks) {
    hooks.eventCourseDay = [] { return NCMBEventManager::EventCourseDay(); };
    hooks.createRandomBingoCard = [] { GameGUIManager::CreateRandomBingoCard(); };
}
inline void InstallOwnerLinks() {
    SaveDataLink::Hooks hooks;
    AddOwnerLinks(hooks);
    SaveDataLink::Install(std::move(hooks));
}

// Gives each test its own data folder, the owners' hooks only and day 0; restores the defaults
// afterwards.
class SaveFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Storage::SetDataFolder(m_Dir.Path());
        eng::Resources::SetRoot(TARN_DEFAULT_ASSET_DIR);
        InstallOwnerLinks();
        NCMBEventManager::SetEventCourseDay(0);
        eng::Random::SetSource(nullptr);
        ASSERT_TRUE(SaveSettings::HasKey()) << "the save settings asset must hold the key";
    }
    void TearDown() override {
        eng::StorageWriter::WaitAll();
        SaveDataLink::Reset();
        NCMBEventManager::SetEventCourseDay(0);
        eng::Random::SetSource(nullptr);
        eng::Storage::SetDataFolder("");
    }

    std::string PathOf(std::string_view name) const { return m_Dir.File(std::string(name)); }
    // The files as the disk holds them once every save handed to the writer has landed.
    Bytes ReadFile(std::string_view name) const {
        eng::StorageWriter::WaitAll();
        auto bytes = eng::Storage::ReadAllBytes(PathOf(name));
        return bytes ? *bytes : Bytes{};
    }
    void WriteFile(std::string_view name, const Bytes& bytes) const {
        eng::StorageWriter::WaitAll();
        ASSERT_TRUE(eng::Storage::WriteAllBytes(PathOf(name), bytes));
    }
    bool FileExists(std::string_view name) const {
        eng::StorageWriter::WaitAll();
        return eng::Storage::Exists(PathOf(name));
    }

    // Installs a scripted generator and returns it (owned by the engine).
    eng::ScriptedRandom& Script() {
        auto scripted = std::make_unique<eng::ScriptedRandom>();
        auto* raw = scripted.get();
        eng::Random::SetSource(std::move(scripted));
        return *raw;
    }

    TempDir m_Dir;
};

// Counts the saves the records ask for and collects the debug log; the day and the deal go to their
// owners.
struct LinkRecorder {
    int saves = 0;
    int eventUpdates = 0;
    int tournamentNum = 0;
    SaveData* store = nullptr;
    std::vector<std::string> debugLines;
    DebugLogHook::Hooks m_PreviousLog;

    LinkRecorder() = default;
    LinkRecorder(const LinkRecorder&) = delete;
    LinkRecorder& operator=(const LinkRecorder&) = delete;
    // The hooks point into this recorder: they must not outlive it.
    ~LinkRecorder() {
        SaveDataLink::Reset();
        DebugLogHook::Install(std::move(m_PreviousLog));
    }

    void Install() {
        SaveDataLink::Hooks hooks;
        hooks.save = [this] { ++saves; };
        hooks.eventDataUpdated = [this] { ++eventUpdates; };
        hooks.tournamentNum = [this] { return tournamentNum; };
        hooks.store = [this] { return store; };
        AddOwnerLinks(hooks);
        SaveDataLink::Reset();
        SaveDataLink::Install(std::move(hooks));
        DebugLogHook::Hooks log;
        log.enabled = [] { return true; };
        log.write = [this](std::string_view line) { debugLines.emplace_back(line); };
        m_PreviousLog = DebugLogHook::Install(std::move(log));
    }
};

}  // namespace tarn::test
