// Ties an engine service's state to the engine that is running. Attach() is true once per engine:
// the service then sets itself up afresh and adds its hooks to Engine::Current(). When that engine
// goes, the release function (if any) runs, and the next engine's first use attaches again. Engines
// are told apart by their run id, so one made at the old one's address, or inside another (a test's
// second run), attaches afresh.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Engine.h"

namespace eng {

class EngineBinding {
  public:
    EngineBinding() = default;
    explicit EngineBinding(std::function<void()> onRelease) : m_OnRelease(std::move(onRelease)) {}

    // True when there is a running engine this service was not yet attached to.
    bool Attach() {
        Engine* engine = Engine::Current();
        if (!engine || Attached()) return false;
        auto token = std::make_shared<Token>(m_OnRelease);
        m_Token = token;
        m_Run = Engine::RunId();
        // The engine keeps the token in a hook that does nothing: it lives exactly as long as the engine.
        engine->AddHook(Engine::Phase::EndOfFrame, [token] {});
        return true;
    }
    bool Attached() const { return !m_Token.expired() && m_Run == Engine::RunId(); }

  private:
    struct Token {
        std::function<void()> release;
        explicit Token(std::function<void()> r) : release(std::move(r)) {}
        ~Token() {
            if (release) release();
        }
    };
    std::function<void()> m_OnRelease;
    std::weak_ptr<Token> m_Token;
    uint64_t m_Run = 0;  // the engine attached to, by its run id
};

}  // namespace eng
