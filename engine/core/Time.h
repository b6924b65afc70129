// Frame time. Scaled time stops when timeScale is 0 (fixed steps stop with it); real time goes on.
#pragma once

namespace eng {

class Time {
  public:
    static float deltaTime() { return s_InFixed ? s_FixedDeltaTime : s_DeltaTime; }
    static float unscaledDeltaTime() { return s_UnscaledDeltaTime; }
    static float timeScale() { return s_TimeScale; }
    static void set_timeScale(float scale) { s_TimeScale = scale < 0 ? 0 : scale; }
    static float fixedDeltaTime() { return s_FixedDeltaTime; }
    static void set_fixedDeltaTime(float step) { s_FixedDeltaTime = step > 0.0001f ? step : 0.0001f; }
    // Scaled seconds since start (the fixed-step time inside FixedUpdate).
    static float time() { return float(s_InFixed ? s_FixedTime : s_Time); }
    static double timeAsDouble() { return s_InFixed ? s_FixedTime : s_Time; }
    static float fixedTime() { return float(s_FixedTime); }
    static float unscaledTime() { return float(s_UnscaledTime); }
    static float realtimeSinceStartup() { return float(s_UnscaledTime); }
    static double realtimeAsDouble() { return s_UnscaledTime; }
    static int frameCount() { return s_FrameCount; }
    static bool inFixedTimeStep() { return s_InFixed; }
    // A long frame counts as at most this much scaled time, so a hitch cannot run away.
    static float maximumDeltaTime() { return s_MaximumDeltaTime; }

    // Engine side.
    static void Reset();
    static void BeginFrame(float realDelta);
    // Number of fixed steps this frame's scaled time allows, consuming them.
    static int TakeFixedSteps();
    static void BeginFixedStep();
    static void EndFixedStep();

  private:
    static inline float s_DeltaTime = 0;
    static inline float s_UnscaledDeltaTime = 0;
    static inline float s_TimeScale = 1;
    static inline float s_FixedDeltaTime = 0.02f;
    static inline float s_MaximumDeltaTime = 1.0f / 3.0f;
    static inline double s_Time = 0;
    static inline double s_FixedTime = 0;
    static inline double s_UnscaledTime = 0;
    static inline double s_FixedAccumulator = 0;
    static inline int s_FrameCount = 0;
    static inline bool s_InFixed = false;
};

// Application-wide settings the game reads and sets.
class Application {
  public:
    enum class Platform { Desktop, Android, IPhone };
    static int targetFrameRate() { return s_TargetFrameRate; }
    static void set_targetFrameRate(int fps) { s_TargetFrameRate = fps; }
    static Platform platform() { return s_Platform; }
    static void set_platform(Platform p) { s_Platform = p; }
    static bool isMobilePlatform() { return s_Platform != Platform::Desktop; }
    // Asks the frame loop to stop after this frame.
    static void Quit() { s_QuitRequested = true; }
    static bool QuitRequested() { return s_QuitRequested; }
    static void ResetQuit() { s_QuitRequested = false; }

  private:
    static inline int s_TargetFrameRate = 30;
    static inline Platform s_Platform = Platform::Desktop;
    static inline bool s_QuitRequested = false;
};

// The screen (window) size in pixels.
class Screen {
  public:
    static int width() { return s_Width; }
    static int height() { return s_Height; }
    static void SetSize(int w, int h) {
        s_Width = w;
        s_Height = h;
    }

  private:
    static inline int s_Width = 1280;
    static inline int s_Height = 720;
};

}  // namespace eng
