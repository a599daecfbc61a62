/*
 * Owns the platform pad set and, on each poll, turns each readable pad's stick and buttons into a
 * PadRecord. The records are cleared first, so a pad that is inactive, unread or past the
 * sixteenth reads as released. After release, polling finds no pads and the records stay cleared.
 */
#include "tools/keyassign/pad_input.h"

#include <algorithm>

#include "platform/pads.h"
#include "tools/keyassign/dialog_model.h"

namespace {

// A stick counts as pushed strictly beyond this.
constexpr int32_t kStickThreshold = 200;
// Where the axis ramp reaches full deflection.
constexpr int32_t kStickFull = 800;

}  // namespace

float axisFromStick(int32_t v) {
    if (v <= -kStickFull) return -1.0f;
    // Negative ramp: v = -500 gives (-500 + 200) / 600 = -0.5.
    if (v < -kStickThreshold) return float(v + kStickThreshold) / float(kStickFull - kStickThreshold);
    if (v <= kStickThreshold) return 0.0f;
    // Positive ramp: v = 500 gives (500 - 200) / 600 = 0.5.
    if (v < kStickFull) return float(v - kStickThreshold) / float(kStickFull - kStickThreshold);
    return 1.0f;
}

PadInput::PadInput(const DialogModel* dialog)
    : dialog_(dialog), pads_(std::make_unique<platform::PadSet>()) {}

PadInput::~PadInput() { release(); }

void PadInput::release() { pads_.reset(); }

int PadInput::padCount() const { return pads_ ? pads_->count() : 0; }

void PadInput::clearRecords() {
    for (PadRecord& r : records_) r.clear();
}

void PadInput::poll() {
    clearRecords();
    if (!pads_) return;
    // The set is updated even while the dialog is inactive, before the check that skips reading.
    pads_->update();
    // The pads belong to the dialog only while it is the active window.
    if (!dialog_ || !dialog_->isActive()) return;
    const int n = std::min(pads_->count(), kPadRecordCount);
    for (int i = 0; i < n; ++i) {
        platform::PadState pad;
        if (!pads_->read(i, pad)) continue;  // unplugged: reads as released
        PadRecord& r = records_[i];
        r.up = pad.y < -kStickThreshold;
        r.down = pad.y > kStickThreshold;
        r.left = pad.x < -kStickThreshold;
        r.right = pad.x > kStickThreshold;
        const int buttons = std::min(pad.buttonCount, kPadRecordButtons);
        // Only bit 0x80 of a button byte counts as held.
        for (int k = 0; k < buttons; ++k) r.buttons[k] = (pad.buttons[k] & 0x80) ? 1 : 0;
        r.axisX = axisFromStick(pad.x);
        r.axisY = axisFromStick(pad.y);
    }
}
