// Button feedback: the platform's selection-click haptic and its system click sound. Desktops
// have neither, so their implementation does nothing; tests count the calls.
#pragma once

namespace tabivo {

class Haptics
{
public:
    virtual ~Haptics() = default;
    virtual void selectionClick() = 0;
    virtual void systemClickSound() = 0;
};

class DesktopHaptics : public Haptics
{
public:
    void selectionClick() override {}
    void systemClickSound() override {}
};

class RecordingHaptics : public Haptics
{
public:
    void selectionClick() override { ++clicks; }
    void systemClickSound() override { ++sounds; }
    int clicks = 0;
    int sounds = 0;
};

// The feedback of one button press: the haptic, then the click sound; nothing at all while
// `disableHaptic` is set.
inline void hapticResponse(bool disableHaptic, Haptics &haptics)
{
    if (disableHaptic)
        return;
    haptics.selectionClick();
    haptics.systemClickSound();
}

} // namespace tabivo
