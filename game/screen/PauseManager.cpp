/*
 * Keeps a list of roots, each entry holding the root and whatever was running under it when the
 * pause began. startPause fills these records while stopping the components, asking checkNotPause
 * about each one, and endPause replays them. The pause flag makes a second start or a second end
 * do nothing. An entry must stay in the list until endPause, since it holds the only record of
 * what to restore.
 */
#include "game/screen/PauseManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"

namespace tarn {

namespace {
// Components of active objects under a root (the root included), in hierarchy order.
template <typename T>
std::vector<T*> Under(eng::GameObject* root) {
    return root->GetComponentsInChildren<T>(false);
}
}  // namespace

void PauseManager::addParentObject(eng::GameObject* obj, const std::string& /*className*/) {
    // A null root is logged but still gets an entry, which Freeze then passes over.
    if (!obj) eng::Log::Error("addParentObject null object ");
    PauseObjectList entry;
    entry.m_serchParentObject = obj;
    m_PauseObjectList.push_back(std::move(entry));
}

void PauseManager::addParentObject(eng::GameObject* obj, const std::vector<std::string>& /*classNames*/) {
    // The names are not used, so the whole list results in a single entry for the root.
    addParentObject(obj, std::string());
}

void PauseManager::subParentObject(eng::GameObject* obj) {
    if (!obj) {
        eng::Log::Error("subParentObject null object ");
        return;
    }
    std::erase_if(m_PauseObjectList,
                  [&](const PauseObjectList& e) { return e.m_serchParentObject.Get() == obj; });
}

void PauseManager::addNotObject(eng::GameObject* obj, const std::string& className) {
    if (!obj) eng::Log::Error("addNotObject null object ");
    m_NotPauseList.push_back({eng::Ref<eng::GameObject>(obj), className});
}

// With an empty className every exclusion of the object goes; otherwise only those with exactly
// that name.
void PauseManager::subNotObject(eng::GameObject* obj, const std::string& className) {
    if (!obj) {
        eng::Log::Error("subNotObject null object ");
        return;
    }
    std::erase_if(m_NotPauseList, [&](const PauseNotObjectList& e) {
        return e.m_notPauseObject.Get() == obj && (className.empty() || e.m_notPauseScriptName == className);
    });
}

// Both the component's own object and its type name must match, so excluding a parent does not
// cover its children.
bool PauseManager::checkNotPause(eng::GameObject* obj, const std::string& className) const {
    for (const auto& e : m_NotPauseList) {
        // An exclusion without a script name covers no component.
        if (e.m_notPauseObject.Get() == obj && !e.m_notPauseScriptName.empty() &&
            e.m_notPauseScriptName == className)
            return true;
    }
    return false;
}

void PauseManager::startPause() {
    if (m_pause) return;
    m_pause = true;
    for (const auto& root : m_serchObject)
        if (root) addParentObject(root.Get(), std::string());
    for (const auto& obj : m_notPauseObject)
        if (obj) addNotObject(obj.Get(), std::string());
    // Roots may overlap: a component stopped through one entry is already asleep or disabled when
    // a later entry reaches it, and is skipped there.
    for (auto& entry : m_PauseObjectList) Freeze(entry);
}

void PauseManager::endPause() {
    if (!m_pause) return;
    for (auto& entry : m_PauseObjectList) Restore(entry);
    m_pause = false;
}

void PauseManager::Freeze(PauseObjectList& entry) {
    // Restore leaves its records in place, so those of the previous pause are dropped here before
    // new ones are gathered.
    entry.m_pausingRigidbodies.clear();
    entry.m_frozen.clear();
    entry.m_rigidbodyVelocities.clear();
    entry.m_pausingBehaviours.clear();
    entry.m_pausingAnimator.clear();
    // A root that was never there, or is gone, freezes nothing.
    eng::GameObject* root = entry.m_serchParentObject.Get();
    if (!root) return;

    for (eng::Rigidbody* body : Under<eng::Rigidbody>(root)) {
        // A body already at rest is not recorded, otherwise the end of the pause would wake it.
        if (body->IsSleeping()) continue;
        entry.m_pausingRigidbodies.emplace_back(body);
        const bool frozen = !checkNotPause(body->gameObject(), body->TypeName());
        // The three body lists share one index, so an excluded body also gets a flag and an empty
        // velocity to keep them in step.
        entry.m_frozen.push_back(frozen);
        entry.m_rigidbodyVelocities.push_back(
            frozen ? RigidbodyVelocity{body->velocity(), body->angularVelocity()} : RigidbodyVelocity{});
        if (frozen) body->Sleep();
    }
    // Scripts only: the engine's own components (cameras, sources, ...) are not the game's behaviours,
    // and animators are handled below.
    for (eng::Behaviour* b : Under<eng::Behaviour>(root)) {
        // Scripts that are already off are left out, so endPause doesn't switch on something the
        // game had disabled. The manager never disables itself.
        if (!b->enabled() || b == this || b->IsEngineType()) continue;
        entry.m_pausingBehaviours.emplace_back(b);
        if (!checkNotPause(b->gameObject(), b->TypeName())) b->set_enabled(false);
    }
    for (eng::Animator* a : Under<eng::Animator>(root)) {
        if (!a->enabled()) continue;
        entry.m_pausingAnimator.emplace_back(a);
        if (!checkNotPause(a->gameObject(), a->TypeName())) a->set_enabled(false);
    }
}

void PauseManager::Restore(PauseObjectList& entry) {
    for (size_t i = 0; i < entry.m_pausingRigidbodies.size(); ++i) {
        eng::Rigidbody* body = entry.m_pausingRigidbodies[i].Get();
        // Bodies destroyed during the pause are skipped, and so are excluded ones: they kept
        // moving, and their empty record would stop them.
        if (!body || !entry.m_frozen[i]) continue;
        body->WakeUp();
        // Velocities go back after the wake-up, so the body is awake when it receives them.
        body->set_velocity(entry.m_rigidbodyVelocities[i].velocity);
        body->set_angularVelocity(entry.m_rigidbodyVelocities[i].angularVeloccity);
    }
    for (const auto& ref : entry.m_pausingBehaviours)
        if (eng::Behaviour* b = ref.Get()) b->set_enabled(true);
    for (const auto& ref : entry.m_pausingAnimator)
        if (eng::Animator* a = ref.Get()) a->set_enabled(true);
}

}  // namespace tarn
