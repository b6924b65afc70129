#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace eng {

namespace {

// The animators of one run: they go with its engine, and the next engine starts with none.
struct State {
    std::vector<Ref<Animator>> animators;
    std::vector<Ref<Animation>> animations;
    struct PrePass {
        int id = 0;
        std::shared_ptr<const std::function<void()>> run;  // held through a removal during its call
    };
    std::vector<PrePass> prePasses;
    std::vector<int> passOrder;  // this frame's passes, reused
    int nextPrePass = 1;
    State() = default;
    explicit State(Engine& engine) {
        engine.AddHook(Engine::Phase::Animation, [] { AnimationSystem::Run(); });
    }
};

State& S() {
    return Engine::CurrentRunState<State>();
}

template <typename T>
void Compact(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
}

}  // namespace

void AnimationSystem::Register(Animator* animator) {
    S().animators.emplace_back(animator);
}

void AnimationSystem::Register(Animation* animation) {
    S().animations.emplace_back(animation);
}

int AnimationSystem::AddPrePass(std::function<void()> pass) {
    State& s = S();
    s.prePasses.push_back({s.nextPrePass, std::make_shared<const std::function<void()>>(std::move(pass))});
    return s.nextPrePass++;
}

void AnimationSystem::RemovePrePass(int id) {
    std::erase_if(S().prePasses, [id](const State::PrePass& p) { return p.id == id; });
}

void AnimationSystem::Run() {
    State& s = S();
    // By id: a pass may remove itself or another, or add one, which runs from the next frame.
    s.passOrder.clear();
    for (const State::PrePass& p : s.prePasses) s.passOrder.push_back(p.id);
    for (const int id : s.passOrder) {
        const auto it = std::find_if(s.prePasses.begin(), s.prePasses.end(),
                                     [id](const State::PrePass& p) { return p.id == id; });
        if (it == s.prePasses.end()) continue;
        const std::shared_ptr<const std::function<void()>> run = it->run;
        (*run)();
    }
    const float dt = Time::deltaTime();
    // Index loops: a handler may create animators (they join the next pass) or destroy them.
    const size_t animators = s.animators.size();
    for (size_t i = 0; i < animators && i < s.animators.size(); ++i) {
        Animator* a = s.animators[i].Get();
        if (a && a->isActiveAndEnabled()) a->Evaluate(dt);
    }
    const size_t animations = s.animations.size();
    for (size_t i = 0; i < animations && i < s.animations.size(); ++i) {
        Animation* a = s.animations[i].Get();
        if (a && a->isActiveAndEnabled()) a->Advance(dt);
    }
    Compact(s.animators);
    Compact(s.animations);
}

}  // namespace eng
