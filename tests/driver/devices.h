#pragma once

#include "engine/math/math.h"

#include <string>

namespace driver {

using namespace engine;

/// A mouse, keyboard, gamepad and touchscreen whose events enter the window system's own queue, for the next frame.
/// Keys, buttons and axes go by SDL's names; an unknown one is an error.
class Devices {
public:
    /// In pixels from the bottom left.
    void MoveMouse(Vec2 pixel);
    Vec2 MousePosition() const { return mouse; }
    void SetMouseButton(bool down);
    void Wheel(Vec2 notches);

    void SetKey(const std::string& name, bool down);
    void Type(const std::string& text);

    /// Says whether it was not plugged in before; it can be used a frame later.
    bool PlugInPad();
    static bool IsPadAxis(const std::string& name);
    void SetPad(const std::string& name, float value);
    void UnplugPad();

    /// Whether the last key or button pressed was the gamepad's, so that a player would go on with it.
    bool DrivesByPad() const { return drivesByPad; }

    enum class Finger { Down, Move, Up };
    void Touch(int finger, Finger what, Vec2 pixel);
    /// The pull of gravity on the device, in g.
    void Tilt(Vec3 gravity);
    void LoseFocus();

private:
    IVec2 WindowPoint() const;

    Vec2 mouse;
    int padIndex = -1;
    bool drivesByPad = false;
};

} // namespace driver
