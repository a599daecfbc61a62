/*
 * Writes the sound files on a second thread while this one writes the packs; the result is true
 * only if both succeed.
 */
#include <future>

#include "tools/datagen/datagen.h"

bool writeDataFolder(const std::string& dir) {
    std::future<bool> sounds = std::async(std::launch::async, [&dir] { return writeSoundFiles(dir); });
    const bool packsWritten = writeGraphicsPacks(dir);
    // get() waits for the sound thread even when the packs already failed, so both writers always
    // run to the end before this returns.
    const bool soundsWritten = sounds.get();
    return packsWritten && soundsWritten;
}
