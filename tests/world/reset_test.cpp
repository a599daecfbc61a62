/*
 * Checks what MatchWorld's construction, resetAll, resetMatch and clearPools leave behind. dirty
 * writes a value away from its reset value into every record family. Each reset test then compares
 * field by field: resetAll clears all but the fighter kinds, while resetMatch keeps the bout
 * setup, namely the special-command tables, CPU level, court, stage shakes, stage frame count and
 * pending sounds. clearPools frees the pool slots and sets each pool's colour by its own rule.
 */
#include <gtest/gtest.h>

#include <memory>

#include "world/match_world.h"

namespace {

// Dirties every record family the resets distinguish between.
void dirty(MatchWorld& w) {
    // The two sides get different fighter kinds (2 and 3), so a reset that zeroed or swapped one
    // would show.
    for (int s = 0; s < 2; ++s) {
        PlayerRecord& p = w.players[s];
        p.fighterKind = 2 + s;
        p.x = 100;
        p.actionState = 40;
        p.buttonLatch[1] = 1;
        p.specialCommands[3].length = 3;
        p.specialCommands[3].keys[2] = Key::A;
        p.inputHistory[5].directionBits = Key::Up;
        w.playerAfterimages[s][7].y = 55;
        // Trail values differ from the reset values (length 0, step 1, enabled 0) that are checked
        // later.
        w.playerTrails[s] = AfterimageTrail{10, 2, 1};
    }
    w.cpu.level = 12;
    w.cpu.plan = 3;
    w.prediction.x = 9;
    w.disc.phase = 6;
    w.disc.knockZ = 3;
    w.discAfterimages[3].y = 4;
    w.discTrail = AfterimageTrail{21, 4, 0};
    w.extraDiscs[1].active = 1;
    w.extraDiscs[1].gravity = 1.05f;
    w.referee = RefereeRecord{320, 494, 5, 12};
    // Leaves sound 6 pending in slot 0. resetAll clears the pending flag but keeps the id, and
    // resetMatch keeps the sound pending.
    w.requestSound(6);
    w.court.stage = 1;
    w.court.top = 130;
    w.stageShakes[2].framesLeft = 7;
    w.stageFrames = 99;
    w.fieldObjects.push_back(FieldObject{});
    w.sceneObjects.push_back(SceneObject{});
    w.screenShake = ScreenShake{1, 5, 3};
    w.timers.discDelayFrames = -1;
    w.score = MatchScore{1, 500, 30, {1, 1}, {7, 9}};
    w.camera.kick = 40;
    // A live effect of kind 9, which resetAll must leave inactive.
    w.spawnNeutralEffect(9, 0, 0, 1, 2, 3, 0, 0.5f, 0.5f, 0.5f);
}

}  // namespace

// The degree factor matches 3.14 / 180 = 0.0174444…, not pi / 180. The disc starts at z -10 with
// gravity 0.7, and its trail step is 1.
TEST(WorldReset, ConstructionLeavesTheRestState) {
    auto w = std::make_unique<MatchWorld>();
    EXPECT_FLOAT_EQ(w->degreeFactor, 0.017444445f);
    EXPECT_EQ(w->disc.z, -10.0f);
    EXPECT_EQ(w->disc.gravity, 0.7f);
    EXPECT_EQ(w->disc.knockZ, 0.0f);
    EXPECT_EQ(w->discTrail.step, 1);
    EXPECT_EQ(w->timers.discDelayFrames, 0);
    EXPECT_TRUE(w->fieldObjects.empty());
}

// resetAll zeroes the records rather than setting them up again: afterimages become 0 rather than
// the -1000 empty marker, and knockZ becomes 0 rather than the 10 that resetMatch gives. Only the
// trail step returns to 1.
TEST(WorldReset, ResetAllClearsEverythingButFighterKinds) {
    auto w = std::make_unique<MatchWorld>();
    dirty(*w);
    w->resetAll();
    for (int s = 0; s < 2; ++s) {
        const PlayerRecord& p = w->players[s];
        EXPECT_EQ(p.fighterKind, 2 + s);
        EXPECT_EQ(p.x, 0);
        EXPECT_EQ(p.actionState, 0);
        EXPECT_EQ(p.buttonLatch[1], 0);
        EXPECT_EQ(p.specialCommands[3].length, 0);
        EXPECT_EQ(p.specialCommands[3].keys[2], 0);
        EXPECT_EQ(p.inputHistory[5].directionBits, 0);
        EXPECT_EQ(w->playerAfterimages[s][7].y, 0.0f);  // zero entries, not the empty marker
        EXPECT_EQ(w->playerTrails[s].length, 0);
        EXPECT_EQ(w->playerTrails[s].step, 1);
        EXPECT_EQ(w->playerTrails[s].enabled, 0);
    }
    EXPECT_EQ(w->cpu.level, 0);
    EXPECT_EQ(w->prediction.x, 0);
    EXPECT_EQ(w->disc.phase, 0);
    EXPECT_EQ(w->disc.knockZ, 0.0f);
    EXPECT_EQ(w->extraDiscs[1].gravity, 0.0f);
    EXPECT_EQ(w->soundQueue[0].pending, 0);
    EXPECT_EQ(w->soundQueue[0].soundId, 6);  // the id stays
    EXPECT_EQ(w->court.stage, 0);
    EXPECT_EQ(w->court.top, 0.0f);
    EXPECT_EQ(w->stageShakes[2].framesLeft, 0);
    EXPECT_EQ(w->stageFrames, 0);
    EXPECT_EQ(w->referee.state, 0);
    EXPECT_TRUE(w->fieldObjects.empty());
    EXPECT_TRUE(w->sceneObjects.empty());
    EXPECT_EQ(w->screenShake.active, 0);
    EXPECT_EQ(w->timers.discDelayFrames, 0);
    EXPECT_EQ(w->score.setsWon[0], 0);
    EXPECT_EQ(w->score.points[1], 0);
    EXPECT_EQ(w->camera.kick, 0.0f);
    EXPECT_EQ(w->effectPools.pool(9)[40].active, 0);
}

// resetMatch clears the input history, CPU plan, referee, field objects, score and disc delay. It
// sets the disc up again (knockZ 10, z -10) and marks the player afterimages empty with -1000,
// while the disc afterimages are zeroed. The extra discs are freed but keep their gravity.
TEST(WorldReset, ResetMatchKeepsTheBoutSetup) {
    auto w = std::make_unique<MatchWorld>();
    dirty(*w);
    w->resetMatch();
    for (int s = 0; s < 2; ++s) {
        const PlayerRecord& p = w->players[s];
        EXPECT_EQ(p.fighterKind, 2 + s);
        EXPECT_EQ(p.x, 0);
        EXPECT_EQ(p.specialCommands[3].length, 3);       // tables stay
        EXPECT_EQ(p.specialCommands[3].keys[2], Key::A);
        EXPECT_EQ(p.inputHistory[5].directionBits, 0);   // history goes
        EXPECT_EQ(w->playerAfterimages[s][7].y, -1000.0f);  // empty entries
        EXPECT_EQ(w->playerTrails[s].length, 0);
    }
    EXPECT_EQ(w->cpu.level, 12);
    EXPECT_EQ(w->cpu.plan, 0);
    EXPECT_EQ(w->disc.knockZ, 10.0f);
    EXPECT_EQ(w->disc.z, -10.0f);
    EXPECT_EQ(w->discAfterimages[3].y, 0.0f);
    EXPECT_EQ(w->discTrail.length, 0);
    EXPECT_EQ(w->discTrail.step, 1);
    EXPECT_EQ(w->extraDiscs[1].active, 0);
    EXPECT_EQ(w->extraDiscs[1].gravity, 1.05f);
    EXPECT_EQ(w->soundQueue[0].pending, 1);  // still played at the next flush
    EXPECT_EQ(w->court.stage, 1);
    EXPECT_EQ(w->court.top, 130.0f);
    EXPECT_EQ(w->stageShakes[2].framesLeft, 7);
    EXPECT_EQ(w->stageFrames, 99);
    EXPECT_EQ(w->referee.state, 0);
    EXPECT_EQ(w->referee.counter, 0);
    EXPECT_TRUE(w->fieldObjects.empty());
    EXPECT_EQ(w->score.phase, 0);
    EXPECT_EQ(w->score.points[0], 0);
    EXPECT_EQ(w->timers.discDelayFrames, 0);
}

TEST(WorldReset, ClearPoolsColourRules) {
    auto w = std::make_unique<MatchWorld>();
    // Kinds 4..7, the cut-ins and the flash keep their colour; 8..68 and the
    // system effects go white; debris and streaks go black, dots and rubble white.
    w->effectPools.pool(5)[4] = EffectSlot{1, 30, 1, 2, 3, 4, 0.2f, 0.3f, 0.4f};
    // Each pool is seeded with a live slot whose colour is neither white nor black, so the colour
    // that clearPools leaves is visible.
    w->cutIns[1] = EffectSlot{1, 30, 1, 2, 3, 4, 0.2f, 0.3f, 0.4f};
    w->spawnLeftEffect(12, 0, 10, 1, 2, 3, 0, 0.1f, 0.1f, 0.1f);
    w->spawnSystemEffect(116, 1, 2, 3, 4, 0.5f, 0.5f, 0.5f);
    w->spawnDebris(0, 1, 2, 3, 4, 5, 6, 7, 8, 0.5f, 0.5f, 0.5f);
    w->clearPools();
    const EffectSlot& kept = w->effectPools.pool(5)[4];
    EXPECT_EQ(kept.active, 0);
    EXPECT_EQ(kept.x, 0.0f);
    EXPECT_EQ(kept.red, 0.2f);
    EXPECT_EQ(w->cutIns[1].active, 0);
    EXPECT_EQ(w->cutIns[1].blue, 0.4f);
    EXPECT_EQ(w->effectPools.pool(12)[0].active, 0);
    EXPECT_EQ(w->effectPools.pool(12)[0].red, 1.0f);
    EXPECT_EQ(w->systemEffects.pool(116)[0].green, 1.0f);
    EXPECT_EQ(w->confetti[39].blue, 1.0f);
    EXPECT_EQ(w->debris[0].active, 0);
    EXPECT_EQ(w->debris[0].red, 0.0f);
    EXPECT_EQ(w->streaks[0].red, 0.0f);
    EXPECT_EQ(w->dots[499].red, 1.0f);
    EXPECT_EQ(w->rubble[99].green, 1.0f);
    EXPECT_EQ(w->projectiles[0].red, 1.0f);
}
