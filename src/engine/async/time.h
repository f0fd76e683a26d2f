#pragma once

namespace engine {

/// The game's clocks, in seconds. They move only when the main loop runs a frame, and start anew with each loop.
class Time {
public:
    static constexpr double step = 1.0 / 60; ///< of the physics

    /// Game time that this frame covers; during a physics step, that step's.
    static float Delta() { return clocks.inStep ? FixedDelta() : clocks.delta; }
    /// Real time that this frame covers.
    static float UnscaledDelta() { return clocks.unscaledDelta; }
    static constexpr float FixedDelta() { return static_cast<float>(step); }

    /// Game time since the start; during a physics step, that step's.
    static double Now() { return clocks.inStep ? FixedNow() : clocks.now; }
    static double UnscaledNow() { return clocks.unscaledNow; }
    /// Game time at the end of the latest physics step.
    static double FixedNow() { return static_cast<double>(clocks.stepCount) * step; }
    /// How far the frame lies beyond the latest physics step, as a fraction of a step.
    static float StepFraction();
    static bool InPhysicsStep() { return clocks.inStep; }
    static long FrameCount() { return clocks.frameCount; }

    /// How fast game time runs, from the next frame on. At 0 there are no physics steps, and no delay or tween
    /// moves on, while frames continue.
    static float Scale() { return clocks.scale; }
    static void SetScale(float scale) { clocks.scale = scale > 0 ? scale : 0; }

private:
    friend class MainLoop;

    struct Clocks {
        float scale = 1;
        float delta = 0;
        float unscaledDelta = 0;
        double now = 0;
        double unscaledNow = 0;
        long stepCount = 0;
        long frameCount = 0;
        bool inStep = false;
    };
    static Clocks clocks;
};

} // namespace engine
