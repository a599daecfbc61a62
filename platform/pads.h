#pragma once
// Game pads through SDL's raw joystick interface (no controller remapping),
// so a button number means the same to the game and to the key tool. Pads
// are enumerated once, in device order, when the set is made.
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

constexpr int kPadButtonCount = 128;
constexpr int kPadAxisRange = 1000;      // axes read -1000..1000
constexpr int kPadHatDeadZone = 200;     // a stick within this counts as centred

struct PadState {
    int32_t x = 0, y = 0;  // the first stick, or the first hat while the stick is centred
    uint8_t buttons[kPadButtonCount] = {};  // top bit set while held
    int buttonCount = 0;
};

class PadSet {
public:
    PadSet();  // opens every pad attached now
    ~PadSet();
    PadSet(const PadSet&) = delete;
    PadSet& operator=(const PadSet&) = delete;

    int count() const { return static_cast<int>(pads_.size()); }
    // Fetches fresh device states; call once per poll before reading.
    void update();
    // Pad k's state; false when it cannot be read (unplugged), which
    // callers treat as "everything released".
    bool read(int k, PadState& out) const;

private:
    std::vector<void*> pads_;  // SDL_Joystick*
    bool ready_ = false;
};

// SDL's raw axis value in -1000..1000.
int32_t scaleAxis(int16_t raw);

}  // namespace platform
