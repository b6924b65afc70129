#include "game/language/LanguageManager.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/host/Host.h"

namespace tarn {

namespace {
std::unique_ptr<LanguageManager>& Current() {
    static std::unique_ptr<LanguageManager> instance;
    return instance;
}
uint64_t g_Run = 0;
}  // namespace

LanguageManager& LanguageManager::Instance() {
    auto& instance = Current();
    // Every run starts from the device language.
    if (!instance || g_Run != eng::Engine::RunId()) {
        g_Run = eng::Engine::RunId();
        instance = std::make_unique<LanguageManager>();
        instance->inLanguage =
            eng::Host::Device().isJapanese() ? SystemLanguage::Japanese : SystemLanguage::English;
    }
    return *instance;
}

void LanguageManager::Reset() {
    Current().reset();
}

}  // namespace tarn
