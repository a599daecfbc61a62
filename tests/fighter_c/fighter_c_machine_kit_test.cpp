// Fighter C through the shared machine kit: the throw frame's rows and the
// state that lives beyond a match.
#include <algorithm>

#include "fighter_c_fixture.h"
#include "fighters/c/fighter_c_steps.h"

namespace {

// Exactly the states with a throw-frame row dispatch to the throw frame, so a
// throw state can never run without its row; called for a state without one,
// the throw frame changes nothing.
TEST_F(FighterCWorld, ThrowFrameRunsOnlyForStatesWithARow)
{
    int rows = 0;
    for (int state = 0; state < kActionStateCount; ++state) {
        const bool hasRow = findThrowFrame(kFighterC.throws.frames, state) != nullptr;
        EXPECT_EQ((*kFighterC.steps)[state] == runThrowFrame, hasRow) << "state " << state;
        rows += hasRow;
    }
    EXPECT_EQ(rows, 5);
    EXPECT_EQ(findThrowFrame(kFighterC.throws.frames, 44), nullptr);

    PlayerRecord& p = player(0);
    holdDisc(0);
    p.actionState = 44;
    p.stateFrames = 3;
    p.timingFactor = 1.0f;
    const uint32_t randomBefore = gameRandomState();
    uint8_t latch = 0;
    FighterCopy copy(world, kFighterC, 0, FighterControl::Human, latch);
    runThrowFrame(copy);
    EXPECT_EQ(p.actionState, 44);
    EXPECT_EQ(p.stateFrames, 3);
    EXPECT_EQ(world.disc.phase, 6);
    EXPECT_TRUE(takeSounds().empty());
    EXPECT_EQ(gameRandomState(), randomBefore);
}

// The throw-sound latches and the readers' history positions outlive every
// match reset of their world, and a second world starts with its own, clean.
TEST_F(FighterCWorld, LatchesAndHistoriesOutliveResetsButNotTheWorld)
{
    auto perfectThrowFrame = [this](MatchWorld& w) {
        PlayerRecord& p = w.players[0];
        p.actionState = 40;
        p.stateFrames = 1;
        p.timingFactor = 1.0f;
        w.disc.phase = 6;
        w.updateFighterCLeft(0);
        bool sounded = false;
        for (SoundRequest& r : w.soundQueue) {
            sounded = sounded || (r.pending && r.soundId == 2);
            r.pending = 0;
        }
        return sounded;
    };
    EXPECT_TRUE(perfectThrowFrame(world));
    const int32_t index = world.programState.commandHistoryIndex[ReaderCLeft];
    EXPECT_NE(index, 0);
    world.resetMatch();
    world.resetAll();
    EXPECT_EQ(world.programState.commandHistoryIndex[ReaderCLeft], index);
    EXPECT_FALSE(perfectThrowFrame(world)) << "the latch survives the resets";

    MatchWorld second;
    second.setInputManager(&inputs);
    second.players[0].fighterKind = 2;
    second.initCommands();
    for (const auto& copies : second.programState.throwSoundLatches)
        EXPECT_TRUE(std::all_of(std::begin(copies), std::end(copies), [](uint8_t l) { return l == 0; }));
    for (const int32_t i : second.programState.commandHistoryIndex) EXPECT_EQ(i, 0);
    EXPECT_TRUE(perfectThrowFrame(second)) << "a new world's latch is clear";
    EXPECT_EQ(second.programState.commandHistoryIndex[ReaderCLeft], 1);
}

} // namespace
