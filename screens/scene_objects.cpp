// The menu screens' streaks: moving, removing, adding and drawing them.
#include "screens/scene_objects.h"

#include "screens/menu_sprite.h"
#include "screens/menu_sprite_cells.h"
#include "shell/game_random.h"

namespace {

// Streaks enter just off the screen at either side.
constexpr float kRightMovingStartX = -200.0f;
constexpr float kLeftMovingStartX = 840.0f;
constexpr int kScreenHeight = 480;
constexpr int kStreakKinds = 2;  // 0 upright, 1 upside down

bool outsideArea(float value) { return value < kSceneObjectLowLimit || value > kSceneObjectHighLimit; }

// 329 x 10 pixels about the centre, dim and additive.
constexpr float kStreakLeft = -165, kStreakRight = 164, kStreakTop = -5, kStreakBottom = 5;
constexpr TextureCell kUprightStreak{0, 967, 330, 978};
constexpr TextureCell kUpsideDownStreak{0, 977, 330, 966};
constexpr SpriteColour kStreakColour{0.25f, 0.25f, 0.2f, 1.0f};

}  // namespace

namespace {

int countOf(const std::vector<SceneObject>& streaks) { return static_cast<int>(streaks.size()); }

}  // namespace

void moveSceneObject(std::vector<SceneObject>& streaks, int index) {
    if (index < 0 || index >= countOf(streaks)) return;
    SceneObject& streak = streaks[static_cast<size_t>(index)];
    streak.x += streak.vx;
    streak.y += streak.vy;
    if (outsideArea(streak.x) || outsideArea(streak.y))
        streaks.erase(streaks.begin() + index);
}

void tickSceneObjects(std::vector<SceneObject>& streaks, bool addOne, const StreakSpawnRule& rule) {
    // The index advances past a removal, so the entry that moved up into the
    // removed one's place waits until the next tick.
    for (int i = 0; i < countOf(streaks); ++i) moveSceneObject(streaks, i);
    if (!addOne) return;
    SceneObject streak;
    const int side = gameRand();
    const bool movesRight = side % 2 == 0;
    streak.x = movesRight ? kRightMovingStartX : kLeftMovingStartX;
    const int speedDraw = gameRand();
    const float speed = static_cast<float>(speedDraw % rule.speedModulus + rule.speedBase);
    streak.vx = movesRight ? speed : -speed;
    const int row = gameRand();
    streak.y = static_cast<float>(row % kScreenHeight);
    const int kind = gameRand();
    streak.kind = kind % kStreakKinds;
    streak.vy = 0.0f;
    streaks.push_back(streak);
}

void Renderer::drawSceneObject(float x, float y, int32_t kind) {
    drawSpriteRect(kSystemSlot01, x + kStreakLeft, y + kStreakTop, x + kStreakRight, y + kStreakBottom,
                   kind == 0 ? kUprightStreak : kUpsideDownStreak, kStreakColour, BlendMode::Additive);
}

void addSceneObjectCells(MenuCells& cells) {
    const CellLook streak = CellLook::of(CellSubject::SceneStreak).drawnAdditively();
    cells.add(kSystemSlot01, kUprightStreak, streak);
    cells.add(kSystemSlot01, kUpsideDownStreak, CellLook(streak).inVariant(1));
}
