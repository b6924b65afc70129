// The screen fader: a black and a white filter over the whole screen, each faded between clear and
// opaque in real time (a paused game still fades), reporting the end of a fade by calling a method
// by name on a chosen object. Starting a fade-in raises FadeInStarted, on which the backend hides
// the loading indicator of scene changes.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/core/Signal.h"
#include "game/core/Singleton.h"

namespace tarn {

class Fade : public Singleton<Fade> {
  public:
    void Awake() override;

    // Raised when any fader starts a fade-in; the scene set-up subscribes the backend.
    static Signal<>& FadeInStarted() {
        static Signal<> started;
        return started;
    }

    float DefaultFadeTime() const { return defaultFadeTime; }

    void FadeOut();
    void FadeOut(float time);
    void FadeOut(float time, eng::GameObject* target, const std::string& method);
    void FadeIn();
    void FadeIn(float time);
    void FadeIn(float time, eng::GameObject* target, const std::string& method);
    void WhiteFadeOut();
    void WhiteFadeOut(float time);
    void WhiteFadeOut(float time, eng::GameObject* target, const std::string& method);
    void WhiteFadeIn();
    void WhiteFadeIn(float time);
    void WhiteFadeIn(float time, eng::GameObject* target, const std::string& method);
    // Holds the black filter opaque for `time` without showing it and without an end message.
    void InitFade(float time);

    // Tween steps and ends, called by name.
    void UpdateFade(float alpha);
    void UpdateWhiteFade(float alpha);
    void CompleteFadeOut();
    void CompleteFadeIn();
    void CompleteWhiteOut();
    void CompleteWhiteIn();
    void CompleteInitFade() {}

    // The filters: full-screen surfaces whose material colour carries the opacity in its alpha. A
    // scene may bring its own; a fader without them makes plain ones.
    eng::Ref<eng::GameObject> filter;
    eng::Ref<eng::GameObject> m_WhiteFilter;
    float defaultFadeTime = 0.5f;

    static float FilterAlpha(eng::GameObject* filter);

  private:
    void StartFade(float from, float to, float time, const char* update, const char* complete);
    void Record(eng::GameObject* target, const std::string& method);
    void SendEndMessage();
    static void SetAlpha(eng::GameObject* filter, float alpha);

    eng::Ref<eng::GameObject> mCallbackTarget;
    std::string mCallbackMethodName;

    TARN_METHODS(Fade, UpdateFade, UpdateWhiteFade, CompleteFadeOut, CompleteFadeIn, CompleteWhiteOut,
                 CompleteWhiteIn, CompleteInitFade);
};

}  // namespace tarn
