/*
 * Fades two filter quads with a value tween that calls this class back by method name. Each fade
 * records whom to tell, then starts the tween; a fade-out also shows its filter. The update method
 * writes the alpha at each step, and the complete method sends the message, after hiding the
 * filter in the case of a fade-in. Black and white fades share one recorded target and method, so
 * starting any fade replaces the callback of the one before.
 */
#include "game/screen/Fade.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/types/DebugLogHook.h"

namespace tarn {

namespace {
eng::GameObject* MakeFilter(const char* name, const eng::Color& color, eng::Transform* parent) {
    eng::GameObject* go = eng::CreatePrimitive(eng::PrimitiveType::Quad);
    go->set_name(name);
    go->transform()->SetParent(parent, false);
    auto* renderer = go->GetComponent<eng::MeshRenderer>();
    // Only the red, green and blue of the given colour are used. A new filter starts clear and
    // inactive, so it covers nothing until a fade-out shows it.
    renderer->material()->set_color(eng::Color(color.r, color.g, color.b, 0));
    renderer->set_sortingOrder(32767);  // in front of every screen
    go->SetActive(false);
    return go;
}
}  // namespace

void Fade::Awake() {
    if (!KeepPersistentInstance()) return;
    if (!filter) filter = MakeFilter("Filter", eng::Color(0, 0, 0, 1), transform());
    if (!m_WhiteFilter) m_WhiteFilter = MakeFilter("WhiteFilter", eng::Color(1, 1, 1, 1), transform());
}

void Fade::FadeOut() {
    FadeOut(defaultFadeTime);
}
void Fade::FadeOut(float time) {
    FadeOut(time, nullptr, {});
}
void Fade::FadeOut(float time, eng::GameObject* target, const std::string& method) {
    Record(target, method);
    StartFade(0, 1, time, "UpdateFade", "CompleteFadeOut");
    if (filter) filter->SetActive(true);
}

void Fade::FadeIn() {
    FadeIn(defaultFadeTime);
}
void Fade::FadeIn(float time) {
    FadeIn(time, nullptr, {});
}
void Fade::FadeIn(float time, eng::GameObject* target, const std::string& method) {
    Record(target, method);
    // A fade-in does not activate the filter: it clears one that a fade-out left shown. If the
    // filter is hidden, the tween still runs and the end message still goes out.
    StartFade(1, 0, time, "UpdateFade", "CompleteFadeIn");
    FadeInStarted().Raise();
}

void Fade::WhiteFadeOut() {
    WhiteFadeOut(defaultFadeTime);
}
void Fade::WhiteFadeOut(float time) {
    WhiteFadeOut(time, nullptr, {});
}
void Fade::WhiteFadeOut(float time, eng::GameObject* target, const std::string& method) {
    Record(target, method);
    StartFade(0, 1, time, "UpdateWhiteFade", "CompleteWhiteOut");
    if (m_WhiteFilter) m_WhiteFilter->SetActive(true);
}

void Fade::WhiteFadeIn() {
    WhiteFadeIn(defaultFadeTime);
}
void Fade::WhiteFadeIn(float time) {
    WhiteFadeIn(time, nullptr, {});
}
void Fade::WhiteFadeIn(float time, eng::GameObject* target, const std::string& method) {
    Record(target, method);
    StartFade(1, 0, time, "UpdateWhiteFade", "CompleteWhiteIn");
}

void Fade::InitFade(float time) {
    // Emptying the record also drops the callback of an earlier fade, so if that one still
    // completes it has nobody to tell.
    Record(nullptr, {});
    StartFade(1, 1, time, "UpdateFade", "CompleteInitFade");
}

void Fade::UpdateFade(float alpha) {
    SetAlpha(filter.Get(), alpha);
}
void Fade::UpdateWhiteFade(float alpha) {
    SetAlpha(m_WhiteFilter.Get(), alpha);
}

void Fade::CompleteFadeOut() {
    DebugLogHook::Write("CompleteFadeOut");
    // The filter is left active, so the screen stays covered until a fade-in has finished.
    SendEndMessage();
}

void Fade::CompleteFadeIn() {
    DebugLogHook::Write("CompleteFadeIn");
    // Hidden before the message goes out, so that a receiver answering it with a new fade-out does
    // not have its filter switched off again here.
    if (filter) filter->SetActive(false);
    SendEndMessage();
}

void Fade::CompleteWhiteOut() {
    SendEndMessage();
}

void Fade::CompleteWhiteIn() {
    if (m_WhiteFilter) m_WhiteFilter->SetActive(false);
    SendEndMessage();
}

float Fade::FilterAlpha(eng::GameObject* go) {
    auto* renderer = go ? go->GetComponent<eng::MeshRenderer>() : nullptr;
    return renderer ? renderer->GetColor().a : 0.0f;
}

void Fade::StartFade(float from, float to, float time, const char* update, const char* complete) {
    // On the fader's own object, which stays shown, so the tween runs while a filter is hidden.
    eng::Tween::ValueTo(gameObject(), from, to,
                        {.time = time, .ignoreTimeScale = true, .onUpdate = update, .onComplete = complete});
}

void Fade::Record(eng::GameObject* target, const std::string& method) {
    mCallbackTarget = target;
    mCallbackMethodName = method;
}

void Fade::SendEndMessage() {
    // The target is resolved only now, so one destroyed during the fade is skipped.
    eng::GameObject* target = mCallbackTarget.Get();
    if (!target || mCallbackMethodName.empty()) return;
    target->SendMessage(mCallbackMethodName);
}

void Fade::SetAlpha(eng::GameObject* go, float alpha) {
    auto* renderer = go ? go->GetComponent<eng::MeshRenderer>() : nullptr;
    if (!renderer) return;
    // Only the alpha is replaced, which lets a filter brought by a scene keep its own tint.
    eng::Color c = renderer->GetColor();
    c.a = alpha;
    renderer->SetColor(c);
}

}  // namespace tarn
