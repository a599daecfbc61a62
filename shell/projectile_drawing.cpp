// A projectile in the depth-sorted pass: its glow twice, pointing away from
// its flight, then its body turned by its side value as it stands.
#include "shell/game_app.h"
#include "shell/renderer.h"
#include "world/match_world.h"

void GameApp::drawProjectile(int slot) {
    const float x = world->projectileX(slot) + cameraOffset.x;
    const float y = world->projectileY(slot) + cameraOffset.y;
    const float z = world->projectileZ(slot);
    const float side = world->projectileSide(slot);
    const float glowAngle = side != 0 ? 180.0f : 0.0f;
    renderer->drawProjectileGlow(x, y, z, glowAngle);
    renderer->drawProjectileGlow(x, y, z, glowAngle);
    const EffectColor colour = world->projectileColor(slot);
    renderer->drawProjectile(x, y, z, world->projectileCounter(slot), side, colour.red, colour.green, colour.blue);
}
