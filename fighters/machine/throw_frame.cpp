// The throw frame every throw state runs, paced by the timing factor and
// shaped by the state's row of its fighter's throw frames; each row brings
// its own release.
#include "fighters/machine/fighter_copy.h"
#include "fighters/machine/fighter_description.h"
#include "shell/game_random.h"

// What every release does before the state's own: the disc's afterimage ring
// emptied and, unless the throw is late, a long disc trail.
static void release(FighterCopy& c, const ThrowFrame& t)
{
    PlayerRecord& p = c.p;
    const ThrowRules& rules = c.fighter.throws;
    const float tf = p.timingFactor;
    const bool perfect = tf == 1.0f;
    c.emptyDiscRing();
    if (tf <= rules.lateFactor) {
        c.world.discTrail.length = 20;
        c.world.discTrail.step = 2;
    }
    t.release(c, tf, perfect);
    if (perfect && t.perfectSetsFactor) p.timingFactor = rules.afterPerfectFactor;
}

// The throw sound, once per throw (the latch keeps it from playing again
// while the sound window lasts). True when it played: that frame goes no further.
static bool throwSound(FighterCopy& c, const ThrowFrame& t)
{
    PlayerRecord& p = c.p;
    const ThrowRules& rules = c.fighter.throws;
    if (c.soundLatch || p.stateFrames > t.soundWindow) return false;
    const float tf = p.timingFactor;
    if (tf > rules.lateFactor) {
        if (p.stateFrames < t.lateSoundFrame) return false;
        c.sound(Sound::ThrowLate);
    } else if (tf == 1.0f) {
        c.sound(Sound::ThrowPerfect);
        c.sound(rules.perfectVoices[gameRand() % 2]);
    } else {
        if (p.stateFrames < t.normalSoundFrame) return false;
        c.sound(Sound::Throw);
    }
    c.soundLatch = 1;
    return true;
}

void runThrowFrame(FighterCopy& c)
{
    PlayerRecord& p = c.p;
    // Only the states that have a row dispatch here (the step table is built
    // from the rows); a state without one would run nothing.
    const ThrowFrame* row = findThrowFrame(c.fighter.throws.frames, p.actionState);
    if (row == nullptr) return;
    const ThrowFrame& t = *row;
    if (!t.readerAfterSound) c.controlCall(Context::RecordOnly);

    if (throwSound(c, t)) return;
    if (p.stateFrames > t.soundWindow) c.soundLatch = 0;
    if (t.readerAfterSound) c.controlCall(Context::RecordOnly);

    // Quick count: a perfect release counts two a frame from the start, a
    // late one from a threshold that grows with the factor.
    const int32_t quickFrom = static_cast<int32_t>((static_cast<double>(p.timingFactor) - 1.0) * t.quickCountPace);
    if (p.stateFrames <= t.quickCountLast && p.stateFrames >= quickFrom) p.stateFrames += 1;

    for (int i = 0; i < t.stepCount; ++i) {
        switch (t.order[i]) {
        case ThrowFrameStep::Count: p.stateFrames += 1; break;
        case ThrowFrameStep::Release:
            if (p.stateFrames == t.releaseFrame) release(c, t);
            break;
        case ThrowFrameStep::Hold:
            // The follow-through waits while the factor climbs to the limit / 10.
            if (p.stateFrames == t.holdFrame && t.holdLimit - 10.0 * p.timingFactor > 0.0) {
                p.stateFrames -= 1;
                p.timingFactor = static_cast<float>(p.timingFactor + static_cast<double>(0.1f));
            }
            break;
        }
    }

    if (p.stateFrames >= t.endFrame) c.finishThrow(t.next, t.nextFrames);
    c.hitTest();
}
