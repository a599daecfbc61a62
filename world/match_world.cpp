#include "world/match_world.h"

#include <algorithm>
#include <iterator>

MatchWorld::MatchWorld() {
    // The lists are built empty by their own constructors.
    degreeFactor = 3.14f / 180.0f;
    resetAll();
}

MatchWorld::~MatchWorld() = default;

void MatchWorld::setInputManager(InputManager* manager) { input = manager; }

void MatchWorld::resetAll() { resetWorld(ResetScope::All); }

void MatchWorld::resetMatch() { resetWorld(ResetScope::Match); }

namespace {

void clearFighter(PlayerRecord& p, bool keepCommands) {
    const FighterKind kind = p.fighterKind;
    SpecialCommand commands[kSpecialCommandSlots];
    if (keepCommands) std::copy(std::begin(p.specialCommands), std::end(p.specialCommands), commands);
    p = PlayerRecord{};
    p.fighterKind = kind;
    if (keepCommands) std::copy(std::begin(commands), std::end(commands), p.specialCommands);
}

template <typename T>
void releaseList(std::vector<T>& list) {
    std::vector<T>().swap(list);
}

}  // namespace

void MatchWorld::resetWorld(ResetScope scope) {
    const bool all = scope == ResetScope::All;

    score.phase = MatchPhases::SetIntro;
    score.clock = 0;
    score.phaseFrames = 0;
    score.setsWon[0] = score.setsWon[1] = 0;

    // Fighter kinds survive both resets; the command tables survive a match reset.
    for (PlayerRecord& p : players) clearFighter(p, !all);

    const CpuLevel level = cpu.level;
    cpu = CpuState{};
    if (!all) cpu.level = level;
    prediction = DiscPrediction{};

    disc = DiscState{};
    disc.z = -10.0f;
    disc.gravity = 0.7f;
    if (!all) disc.knockZ = 10.0f;

    // A match reset leaves the fighter rings empty (y = -1000); a full reset
    // leaves them zero. Nothing is drawn either way: the trail lengths are 0.
    AfterimageEntry fighterEntry{};
    if (!all) fighterEntry.y = kEmptyAfterimageY;
    for (auto& ring : playerAfterimages)
        for (AfterimageEntry& e : ring) e = fighterEntry;
    for (AfterimageTrail& t : playerTrails) t = AfterimageTrail{0, 1, 0};
    for (AfterimageEntry& e : discAfterimages) e = AfterimageEntry{};
    discTrail = AfterimageTrail{0, 1, 0};

    for (ExtraDisc& d : extraDiscs) {
        const float gravity = d.gravity;
        d = ExtraDisc{};
        if (!all) d.gravity = gravity;
    }

    referee = RefereeRecord{};

    if (all) {
        // Pending sounds are dropped (their ids stay); the court goes too.
        for (SoundRequest& r : soundQueue) r.pending = 0;
        court = CourtBounds{};
        for (StageShake& s : stageShakes) s = StageShake{};
        stageFrames = 0;
    }

    releaseList(fieldObjects);
    releaseList(sceneObjects);

    screenShake = ScreenShake{};
    timers = MatchTimers{};
    score.points[0] = score.points[1] = 0;
    camera = CameraOffset{};

    clearPools();
}

namespace {

// Active byte and every other field to 0; colour to `colour`.
void clearSlot(EffectSlot& s, float colour) { s = EffectSlot{0, 0, 0, 0, 0, 0, colour, colour, colour}; }

// Everything but the colour, which keeps what it held.
void clearSlotKeepColour(EffectSlot& s) { s = EffectSlot{0, 0, 0, 0, 0, 0, s.red, s.green, s.blue}; }

}  // namespace

void MatchWorld::clearPools() {
    for (SmallEffectSlot& s : effectPools.smallSlots) s = SmallEffectSlot{};
    for (int32_t kind = kSmallEffectKindCount; kind < kEffectKindCount; ++kind) {
        if (kEffectPoolLayout[kind].poolKind != kind) continue;  // a shared pool is cleared once
        EffectSlot* pool = effectPools.pool(kind);
        const int size = effectPoolSize(kind);
        // Kinds 4..7 never receive a colour from their spawner and keep theirs.
        const bool keepColour = kind <= EffectBackSmear;
        for (int i = 0; i < size; ++i) {
            if (keepColour)
                clearSlotKeepColour(pool[i]);
            else
                clearSlot(pool[i], 1.0f);
        }
    }
    for (EffectSlot& s : confetti) clearSlot(s, 1.0f);
    for (EffectSlot& s : systemEffects.slots) clearSlot(s, 1.0f);
    for (CutInSlot& s : cutIns) clearSlotKeepColour(s);
    for (EffectSlot& s : screenFlashes) clearSlotKeepColour(s);

    for (RubbleChunk& c : rubble) {
        c = RubbleChunk{};
        c.red = c.green = c.blue = 1.0f;
    }
    for (DotParticle& d : dots) {
        d = DotParticle{};
        d.red = d.green = d.blue = 1.0f;
    }
    for (DebrisSlot& d : debris) d = DebrisSlot{};
    for (StreakParticle& s : streaks) s = StreakParticle{};
    for (Projectile& p : projectiles) {
        p = Projectile{};
        p.red = p.green = p.blue = 1.0f;
    }
    sweepObject = SweepObject{};
}
