// The first-launch setup walked by taps, as a player who keeps the first face and clothes and the
// default name does: from the title's touch to the tutorial prompt.
#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "game/menus/FirstStartShopGUIManager.h"
#include "game/menus/NameEditGUI.h"

namespace tarn::test {

// `tap` presses an object where it shows; `runUntil` steps the engine until the condition holds.
inline bool PassFirstLaunchSetup(const std::function<void(eng::GameObject*)>& tap,
                                 const std::function<bool(const std::function<bool()>&, float)>& runUntil) {
    FirstStartShopGUIManager* setup = FirstStartShopGUIManager::Find();
    if (!setup) return false;
    // The entry fade and the first pose, then the first text.
    if (!runUntil(
            [setup] {
                return setup->m_FastText->activeInHierarchy() &&
                       setup->m_CameraMovePhase == FirstStartShopGUIManager::CameraMovePhase::End;
            },
            4.0f))
        return false;
    tap(setup->m_FastText->transform()->Find("Filter")->gameObject());
    tap(eng::GameObject::Find("SetupOKButton"));
    NameEditGUI* walk = eng::FindObjectOfType<NameEditGUI>();
    if (!walk) return false;
    tap(walk->mFilter.Get());
    tap(walk->mFilter.Get());
    tap(eng::GameObject::Find("NameOKButton"));
    tap(walk->mFilter.Get());
    return eng::GameObject::Find("TitleTutorialGUI") != nullptr;
}

}  // namespace tarn::test
