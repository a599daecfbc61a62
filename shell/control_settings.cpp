/*
 * Reads the key file into a ControlSettings record. fileItems lists pointers to the record's
 * fields in file order; readControlSettings copies those fields into a flat buffer, lets the file
 * fill it, then copies the buffer back.
 */
#include "shell/control_settings.h"

#include "shell/int_array_file.h"

namespace {

// The record's fields in the key file's item order.
std::array<int32_t*, kControlSettingsCount> fileItems(ControlSettings& s) {
    return {&s.pad1Buttons[0], &s.pad1Buttons[1], &s.pad1Buttons[2], &s.pad1Buttons[3],
            &s.pad2Buttons[0], &s.pad2Buttons[1], &s.pad2Buttons[2], &s.pad2Buttons[3],
            &s.fullScreen,     &s.effectVolume,   &s.musicVolume};
}

}  // namespace

void readControlSettings(IntArrayFile& file, const char* path, ControlSettings& settings) {
    const std::array<int32_t*, kControlSettingsCount> fields = fileItems(settings);
    int32_t items[kControlSettingsCount];
    // The buffer starts as the current values, so any item that file.read leaves unwritten is
    // copied back unchanged.
    for (int i = 0; i < kControlSettingsCount; ++i) items[i] = *fields[i];
    file.read(path, items, kControlSettingsCount);
    for (int i = 0; i < kControlSettingsCount; ++i) *fields[i] = items[i];
}
