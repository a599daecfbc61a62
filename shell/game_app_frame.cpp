// The three per-frame operations. Until the scene machine lands, a frame
// only clears the screen and presents it.
#include "shell/game_app.h"
#include "shell/graphics_device.h"
#include "sound/sound_flush.h"

void GameApp::update() {}

void GameApp::draw() {
    device->clear(0xFF000000u);
    if (!device->beginScene()) return;
    device->endScene();
    device->present();
}

void GameApp::flushSounds() { flushSoundRequests(*world, *sound); }
