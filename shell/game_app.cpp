#include "shell/game_app.h"

#include <algorithm>

#include "shell/graphics_device.h"
#include "shell/input_manager.h"
#include "sound/sound_system.h"

GameApp::GameApp() : GameWindow("VORN_TRIAL") { applyKeyFile(); }

// The key file is read once, at start; the game never writes it.
void GameApp::applyKeyFile() {
    readControlSettings(keyFile, kKeyFilePath, controlSettings);
    input->setControlSettings(&controlSettings);
    device->setFullscreen(controlSettings.fullScreen != 0);
    // The file comes from outside: volumes beyond 0..100 are clamped.
    sound->setVolumes(std::clamp<int32_t>(controlSettings.effectVolume, 0, 100),
                      std::clamp<int32_t>(controlSettings.musicVolume, 0, 100));
}
