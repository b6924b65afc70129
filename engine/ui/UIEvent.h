// A list of listeners (a click, a changed value). Listeners may add or remove listeners while it
// fires; those changes take effect from the next call.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace eng::ui {

template <typename... Args>
class UIEvent {
  public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        m_Listeners.emplace_back(++m_NextId, std::move(listener));
        return m_NextId;
    }
    void RemoveListener(int id) {
        for (auto it = m_Listeners.begin(); it != m_Listeners.end(); ++it) {
            if (it->first == id) {
                m_Listeners.erase(it);
                return;
            }
        }
    }
    void RemoveAllListeners() { m_Listeners.clear(); }
    size_t Count() const { return m_Listeners.size(); }
    void Invoke(Args... args) const {
        const auto listeners = m_Listeners;  // a copy: a listener may change the list
        for (const auto& l : listeners) l.second(args...);
    }

  private:
    std::vector<std::pair<int, Listener>> m_Listeners;
    int m_NextId = 0;
};

}  // namespace eng::ui
