#include "game/language/LanguageManager.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/host/Host.h"

namespace tarn {

namespace {
// The language of one run: every run starts from the device language.
struct Run {
    std::unique_ptr<LanguageManager> instance;
};
std::unique_ptr<LanguageManager>& Current() {
    return eng::Engine::CurrentRunState<Run>().instance;
}
}  // namespace

LanguageManager& LanguageManager::Instance() {
    auto& instance = Current();
    if (!instance) {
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
