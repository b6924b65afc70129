// Feeds touches, text and keys in the input phase of the next frame, the way the platform does, so
// the frame's Update sees them as new. A feed of its own kind may hand them to a real front end
// instead (a window's event queue), with the same timing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace tarn::test {

class TouchFeed {
  public:
    explicit TouchFeed(eng::Engine& engine) {
        engine.AddHook(eng::Engine::Phase::Input, [this] {
            auto pending = std::move(m_Pending);
            m_Pending.clear();
            for (auto& f : pending) f();
        });
    }
    virtual ~TouchFeed() = default;
    TouchFeed(const TouchFeed&) = delete;
    TouchFeed& operator=(const TouchFeed&) = delete;

    virtual void Down(int id, float x, float y) {
        m_Pending.push_back([=] { eng::Input::PointerDown(id, x, y); });
    }
    virtual void Move(int id, float x, float y) {
        m_Pending.push_back([=] { eng::Input::PointerMove(id, x, y); });
    }
    virtual void Up(int id) {
        m_Pending.push_back([=] { eng::Input::PointerUp(id); });
    }
    virtual void Type(const std::string& text) {
        m_Pending.push_back([=] { eng::Input::TypeText(text); });
    }
    // Down in the next frame, up in the one after.
    virtual void Key(eng::KeyCode key) {
        m_Pending.push_back([this, key] {
            eng::Input::KeyDown(key);
            m_Pending.push_back([key] { eng::Input::KeyUp(key); });
        });
    }

  protected:
    // A feed that delivers its input itself.
    TouchFeed() = default;

  private:
    std::vector<std::function<void()>> m_Pending;
};

}  // namespace tarn::test
