// GameApp's frame drawing and sound hand-over: clear, begin (a failed begin
// draws and presents nothing), the current scene, end and present.
#include "shell/game_app.h"
#include "shell/graphics_device.h"
#include "shell/sound_flush.h"

void GameApp::draw() {
    device->clear(0xFF000000u);
    if (!device->beginScene()) return;
    drawScene();
    device->endScene();
    device->present();
}

void GameApp::drawScene() {
    switch (scene) {
    case Scenes::MatchOnePlayer:
    case Scenes::MatchTwoPlayers: drawMatch(); break;
    default: drawScreen(); break;
    }
}

void GameApp::flushSounds() { flushSoundRequests(*world, *sound); }
