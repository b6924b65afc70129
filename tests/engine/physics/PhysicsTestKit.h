// Small builders for physics tests: objects with one collider, a height field, and a behaviour
// that writes every contact it hears into a shared log.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace tarn::test {

inline eng::GameObject* MakeBox(const std::string& name, const eng::Vector3& pos, const eng::Vector3& size,
                                int layer = 0) {
    eng::GameObject* go = eng::GameObject::Create(name);
    go->transform()->set_position(pos);
    go->set_layer(layer);
    go->AddComponent<eng::BoxCollider>()->set_size(size);
    return go;
}

inline eng::GameObject* MakeSphere(const std::string& name, const eng::Vector3& pos, float radius,
                                   bool trigger = false, int layer = 0) {
    eng::GameObject* go = eng::GameObject::Create(name);
    go->transform()->set_position(pos);
    go->set_layer(layer);
    auto* s = go->AddComponent<eng::SphereCollider>();
    s->set_radius(radius);
    s->set_isTrigger(trigger);
    return go;
}

// Lines like "A enter B" (trigger) or "A collide-enter B" (collision), in delivery order.
class ContactLog : public eng::Behaviour {
  public:
    std::vector<std::string>* log = nullptr;
    std::string tagSeen;
    int layerSeen = -1;
    std::vector<eng::ContactPoint> lastContacts;
    bool lastHadRigidbody = false;

    void OnTriggerEnter(eng::Collider* other) override { Write("enter", other); }
    void OnTriggerStay(eng::Collider* other) override { Write("stay", other); }
    void OnTriggerExit(eng::Collider* other) override { Write("exit", other); }
    void OnCollisionEnter(const eng::Collision& c) override { Note("collide-enter", c); }
    void OnCollisionStay(const eng::Collision& c) override { Note("collide-stay", c); }
    void OnCollisionExit(const eng::Collision& c) override { Note("collide-exit", c); }

  private:
    void Write(const char* what, eng::Collider* other) {
        if (log) log->push_back(gameObject()->name() + " " + what + " " + other->gameObject()->name());
    }
    void Note(const char* what, const eng::Collision& c) {
        tagSeen = c.tag();
        layerSeen = c.layer();
        lastContacts = c.contacts;
        lastHadRigidbody = c.rigidbody != nullptr;
        if (log) log->push_back(gameObject()->name() + " " + what + " " + c.gameObject->name());
    }
};

// Counts fixed steps, so tests can compare reports with the number of steps that ran.
class StepCounter : public eng::Behaviour {
  public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

inline size_t CountOf(const std::vector<std::string>& log, const std::string& line) {
    size_t n = 0;
    for (const auto& l : log) n += l == line ? 1 : 0;
    return n;
}

}  // namespace tarn::test
