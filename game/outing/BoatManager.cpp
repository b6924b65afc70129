/*
 * Holds the reference to the player's boat and passes calls on to it, so callers need no check of
 * their own for whether a boat has registered: without one, commands do nothing and queries give a
 * fallback. Changing the texture works on the model below this object instead and does not need a
 * registered boat.
 */
#include "game/outing/BoatManager.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/outing/Boat.h"

namespace tarn {

namespace {
// The model's node of that name anywhere below `t`.
eng::Transform* FindBelow(eng::Transform* t, const std::string& name) {
    // Depth first: a child's whole subtree is searched before the next sibling, and `t` itself is
    // not tested.
    for (int i = 0; i < t->childCount(); ++i) {
        eng::Transform* child = t->GetChild(i);
        if (child->gameObject()->name() == name) return child;
        if (eng::Transform* found = FindBelow(child, name)) return found;
    }
    return nullptr;
}
}  // namespace

void BoatManager::RegisterBoat(Boat* boat) {
    if (!mBoat && boat) mBoat = boat;
}

eng::Vector3 BoatManager::getPosition() const {
    if (Boat* boat = mBoat.Get()) return boat->transform()->position();
    return transform()->position();
}

Boat* BoatManager::getBoat() const {
    return mBoat.Get();
}

void BoatManager::setCasting(bool isFlag) {
    if (Boat* boat = mBoat.Get()) boat->setCasting(isFlag);
}

bool BoatManager::IsCasting() const {
    Boat* boat = mBoat.Get();
    return boat && boat->IsCasting();
}

void BoatManager::resetParam() {
    if (Boat* boat = mBoat.Get()) boat->resetParam();
}

bool BoatManager::setBoatTextureChange(int boatType) {
    if (boatType < 0 || boatType >= int(BoatType::Num)) {
        eng::Log::Error("no boat type " + std::to_string(boatType) + "; the boat keeps its texture");
        return false;
    }
    // The range check above keeps this to two digits: "boat/boat_05" takes 13 bytes with its
    // terminator.
    char path[16];
    std::snprintf(path, sizeof path, "boat/boat_%02d", boatType);
    // Loaded only to learn whether the texture exists; the material is given the path.
    if (!eng::Resources::Load<eng::Texture>(path, false)) return false;
    eng::Transform* child = FindBelow(transform(), "Boat");
    eng::MeshRenderer* renderer = child ? child->GetComponent<eng::MeshRenderer>() : nullptr;
    if (!renderer) return false;
    renderer->material()->set_mainTexture(path);
    return true;
}

}  // namespace tarn
