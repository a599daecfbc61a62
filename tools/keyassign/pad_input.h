#pragma once
// The tool's pad reader: every pad attached at start, read once per step
// into a PadRecord with ten raw button flags. It reads through the same pad
// module as the game, so a button number means the same in both.
#include <cstdint>
#include <memory>

namespace platform {
class PadSet;
}
class DialogModel;

constexpr int kPadRecordCount = 16;
constexpr int kPadRecordButtons = 10;  // buttons 0..9; higher ones are never reported

struct PadRecord {
    void clear() { *this = PadRecord{}; }

    uint8_t up = 0, down = 0, left = 0, right = 0;  // the stick beyond the threshold
    uint8_t buttons[kPadRecordButtons] = {};        // 1 while button k is held
    uint8_t altUp = 0, altDown = 0, altLeft = 0, altRight = 0;  // a second set, unused here
    float axisX = 0, axisY = 0;    // the stick, -1..1 (axisFromStick)
    float axis2X = 0, axis2Y = 0;  // a second axis pair, unused here
};

// A stick value of -1000..1000 as an axis of -1..1: 0 within +-200, a ramp
// to +-1 at +-800.
float axisFromStick(int32_t v);

class PadInput {
public:
    // Opens the pads for the dialog; a failed set-up leaves none.
    explicit PadInput(const DialogModel* dialog);
    ~PadInput();
    PadInput(const PadInput&) = delete;
    PadInput& operator=(const PadInput&) = delete;

    // Fills the records; all of them read 0 while the dialog is not the
    // active window, and a pad that cannot be read reads 0.
    void poll();
    const PadRecord& record(int index) const { return records_[index]; }
    void clearRecords();
    // Gives the pads back; a later poll finds none.
    void release();
    int padCount() const;

private:
    PadRecord records_[kPadRecordCount];
    const DialogModel* dialog_;
    std::unique_ptr<platform::PadSet> pads_;
};
