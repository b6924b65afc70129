// A part of a game object. Components are owned by their game object and destroyed with it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

class GameObject;
class Transform;

class Component : public Object {
  public:
    GameObject* gameObject() const { return m_GameObject; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;
    const std::string& name() const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Calls by name on this component's object (see GameObject).
    void SendMessage(const std::string& method, bool requireReceiver = true) const;
    void SendMessage(const std::string& method, const std::string& arg, bool requireReceiver = true) const;
    void BroadcastMessage(const std::string& method, bool requireReceiver = true) const;

    // The callbacks its class overrides (CallbackBits), found when it was added.
    uint32_t CallbackMask() const { return m_CallbackMask; }

  protected:
    Component() = default;

  private:
    friend class GameObject;
    friend class World;
    GameObject* m_GameObject = nullptr;
    uint32_t m_CallbackMask = 0;
};

}  // namespace eng
