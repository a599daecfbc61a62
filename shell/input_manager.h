#pragma once
// Turns the keyboard and every pad into one InputRecord per player for the
// current frame; a key and a pad button that mean the same thing are ORed.
#include <memory>

#include "shell/control_settings.h"
#include "shell/input_record.h"

namespace platform {
class Window;
class PadSet;
}  // namespace platform

class InputManager {
public:
    // Opens the keyboard and the pads attached now (pads plugged in later
    // are not seen). `window` may be null.
    explicit InputManager(platform::Window* window);
    ~InputManager();
    InputManager(const InputManager&) = delete;
    InputManager& operator=(const InputManager&) = delete;

    // Lets go of every device; later polls give cleared records.
    void release();
    // The pad button numbers are read from here in every poll (not copied).
    void setControlSettings(const ControlSettings* settings) { controlSettings = settings; }
    void poll();
    void clearRecords();
    InputRecord* record(int index) { return &records[index]; }
    const InputRecord* record(int index) const { return &records[index]; }
    int padCount() const;

private:
    void pollKeyboard();
    void pollPads();

    InputRecord records[kInputRecordCount];
    bool keyboard = false;
    std::unique_ptr<platform::PadSet> pads;
    const ControlSettings* controlSettings = nullptr;
};
