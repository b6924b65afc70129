/*
 * Creates the language holder on first use, set to Japanese or English as the device reports, and
 * keeps it until Reset; the next Instance call then asks the device again.
 */
#include "game/core/LanguageManager.h"

#include <memory>

#include "engine/host/Host.h"

namespace tarn {

namespace {
std::unique_ptr<LanguageManager>& Current() {
    static std::unique_ptr<LanguageManager> instance;
    return instance;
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

// References taken from Instance earlier are invalid after this.
void LanguageManager::Reset() {
    Current().reset();
}

}  // namespace tarn
