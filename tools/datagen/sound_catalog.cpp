#include "tools/datagen/sound_catalog.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string_view>

#include "screens/select_screen_tables.h"
#include "shell/menu_input.h"
#include "sound/sound_ids.h"
#include "tools/datagen/sound_dsp.h"

namespace synth {

namespace {

using F = EffectFamily;

// How loud each kind of cue plays, in LUFS as the game plays it at the
// default volumes, and how far under the master peak its peaks are held. The
// match music plays at about -14.5 to -18.5 LUFS and the select music at
// about -17: the referee's calls stand over the loudest match piece by about
// 7 LU and the announcer's over the select music by 8, a fighter's name a
// little more, so it is understood over the select screen's opening call,
// which is said 4 to 5 LU over the music on the whole (more over its
// opening, which is held down under the call) and under the names. The
// shouts sit a few LU under the calls and over the sounds they start with;
// the throws, catches and the goal sit level with the match music, the heavy
// blows and the fanfares a little over it, the steps, slides and menu ticks
// under it.
// A call's peaks are held a little under the others': said over the music,
// the sum leaves the mix limiter little to take off the words.
enum class Level { RefereeCall, AnnouncerCall, Name, Opening, Shout, Action, Heavy, Light, Signal, Menu, OfSpeaker };

struct LevelRow {
    Level level;
    double playedLufs;
    double peakDb = 0.0;  // under the master peak
};

constexpr LevelRow kLevels[] = {
    {Level::RefereeCall, -7.5, -2.5}, {Level::AnnouncerCall, -9.0, -2.5}, {Level::Name, -7.5, -2.5},
    {Level::Opening, -12.5, -2.5},    {Level::Shout, -10.5},              {Level::Action, -14.5},
    {Level::Heavy, -14.0},            {Level::Light, -16.5},              {Level::Signal, -13.5},
    {Level::Menu, -15.0},
};

struct SpeakerLevelRow {
    Speaker speaker;
    Level level;
};

constexpr SpeakerLevelRow kSpeakerLevels[] = {
    {Speaker::Referee, Level::RefereeCall},
    {Speaker::Announcer, Level::AnnouncerCall},
};

struct FamilyLevelRow {
    EffectFamily family;
    Level level;
};

constexpr FamilyLevelRow kFamilyLevels[] = {
    {F::Whoosh, Level::Action},   {F::Thud, Level::Light},      {F::Hit, Level::Action},
    {F::Catch, Level::Action},    {F::Deflect, Level::Action},  {F::Clang, Level::Action},
    {F::Explosion, Level::Heavy}, {F::Goal, Level::Action},     {F::Dash, Level::Light},
    {F::Skid, Level::Light},      {F::Shot, Level::Action},     {F::Zap, Level::Action},
    {F::PowerUp, Level::Heavy},   {F::Whistle, Level::Signal},  {F::Blip, Level::Menu},
    {F::Chime, Level::Menu},      {F::Stinger, Level::Signal},
};

// Effects that play at another level than their family's.
struct LevelOverrideRow {
    const char* name;
    Level level;
};

constexpr LevelOverrideRow kLevelOverrides[] = {
    {"down", Level::Action},  // a fighter knocked down is news, not a step
};

const LevelRow& levelRow(Level level) {
    for (const LevelRow& row : kLevels)
        if (row.level == level) return row;
    return kLevels[0];
}

Level speakerLevel(Speaker speaker, Level level = Level::OfSpeaker) {
    if (level != Level::OfSpeaker) return level;
    for (const SpeakerLevelRow& row : kSpeakerLevels)
        if (row.speaker == speaker) return row.level;
    return Level::Shout;
}

Level effectLevel(std::string_view name, EffectFamily family) {
    for (const LevelOverrideRow& row : kLevelOverrides)
        if (name == row.name) return row.level;
    for (const FamilyLevelRow& row : kFamilyLevels)
        if (row.family == family) return row.level;
    return Level::Action;
}

void setLevel(SoundCue& cue, Level level) {
    const LevelRow& row = levelRow(level);
    cue.playedLufs = row.playedLufs;
    cue.peak = kMasterPeak * float(std::pow(10.0, row.peakDb / 20.0));
}

// The referee's and the announcer's calls; a short call may be said slower
// than its speaker's pace, so it is not over before a player takes it in,
// and a call that another follows closely said faster, so it is over first:
// each point call ends before "Game point!", which follows a goal that wins
// a set 50 frames after the point is called.
//
// A call whose words were changed after the cues said after it had been
// tuned by ear keeps the words and pace it had: the synthesizer's state runs
// on from one utterance to the next, so it still says them in the call's
// place, unheard, and every cue said after them keeps its voice.
struct FormerWords {
    const char* words = nullptr;
    int pacePercent = 100;
};

struct CallRow {
    const char* name;
    Speaker speaker;
    const char* words;
    int pacePercent = 100;
    Level level = Level::OfSpeaker;
    FormerWords former{};
};

constexpr CallRow kCalls[] = {
    {"vs", Speaker::Announcer, "Versus!"},
    {"time_up", Speaker::Referee, "Time up!"},
    {"draw", Speaker::Referee, "Draw!", 75},
    {"sudden_death", Speaker::Announcer, "Sudden death!", 110},
    {"next_fight", Speaker::Announcer, "Next fight!"},
    {"continue", Speaker::Announcer, "Continue?"},
    {"game_point", Speaker::Referee, "Game point!", 80},
    {"game_set", Speaker::Referee, "Game set!", 80},
    {"set_ready", Speaker::Referee, "Set. Ready!"},
    {"shoot", Speaker::Referee, "Shoot!"},
    // The first word of the select screen's title, said as the screen's
    // music starts, which opens softer under it. A player may choose a
    // fighter as soon as the screen opens, and the fighter's name is called
    // at once: the call is one short word, said briskly and under the names,
    // so that a name called a quarter of a second after it is over it.
    // "Choose!" was heard as "Juno", a fighter's name; the whole title would
    // still be said over the first names.
    {"select_fighter", Speaker::Announcer, "Select!", 140, Level::Opening, {"Choose!", 140}},
    {"3_point", Speaker::Referee, "Three points!", 125},
    {"4_point", Speaker::Referee, "Four points!", 125},
    {"5_point", Speaker::Referee, "Five points!", 140},
};

// Calls the game starts close together, the second `framesLater` frames
// after the first (0: in the same frame): the second waits, silent, until the
// first has been said. As a sudden death begins, "Versus!" and "Sudden
// death!" are called together, and its introduction calls "Set. Ready!" 40
// frames later, as every set's introduction does.
struct CallAfterRow {
    const char* call;
    const char* after;
    int framesLater;
};

constexpr CallAfterRow kCallsAfter[] = {
    {"sudden_death", "vs", 0},
    {"set_ready", "sudden_death", 40},
};

// A fighter's voices are its prefix and two digits ("j_00"); the digits pick
// the line, the prefix the voice. Lines 00 and 01 follow a perfect throw, 02
// a deflect, 03 to 12 the specials and supers, 13 and 14 a won match, 15 a
// knock-down; the last fighter has three more.
struct VoiceSetRow {
    const char* prefix;
    Speaker speaker;
};

constexpr VoiceSetRow kVoiceSets[] = {
    {"j_", Speaker::FighterJ}, {"c_", Speaker::FighterC}, {"d_", Speaker::FighterD},
    {"t_", Speaker::FighterT}, {"h_", Speaker::FighterH}, {"b_", Speaker::FighterB},
    {"w_", Speaker::FighterW}, {"a_", Speaker::FighterA}, {"b2_", Speaker::FighterB2},
};

// Lines that wait, silent, after the game starts them: the lines of the
// specials and supers start with the special's sound (a dive's blast five
// frames after its line) and come just after its strike, while the sound
// holds back under the words. The lines of a won match start half a second
// into the winner's pose, while the referee still calls "Game set!" and just
// before the fanfare and the crowd open up: the winner waits until they have
// had their moment, so the words are heard over their fading ring.
struct LineWaitRow {
    int firstLine, lastLine;
    double leadIn;  // seconds
};

constexpr LineWaitRow kLineWaits[] = {
    {3, 12, 0.15},
    {13, 14, 1.0},
};

constexpr const char* kShoutLines[] = {
    "Take that!",   "Hyah!",    "Hup!",     "Here goes!", "Haah!",     "Eat this!",    "Yaah!",
    "Fly!",         "Hoo-ah!",  "Full power!", "Smash!",  "It's over!", "Crush!",     "Too easy!",
    // "Hmph" has no vowel, and the synthesizer spells such a word out letter
    // by letter; "Humph" is the same grunt in letters it says as a word.
    "Yes! I won!",  "Aaagh!",   "Humph!",   "Not yet!",   "Ha ha ha!",
};

struct EffectRow {
    const char* name;
    EffectRecipe recipe;
};

// How long a special's sound holds back under the shout the fighter starts
// with it.
constexpr float kUnderShout = 0.45f;  // seconds

// family, seconds, pitch Hz, sweep, weight, tone, and for an effect the game
// starts with a call or a shout, how long it holds back under the words: the
// goal and the point calls start together (and a goal that wins the set is
// followed within two seconds by "Game point!" or "Game set!"), the fanfares
// with "Game point!" and (a few frames after it) "Game set!", the whistle a
// few frames after "Shoot!", a special's sound with the fighter's shout.

constexpr EffectRow kEffects[] = {
    // Throws, catches and the court, shared by every fighter.
    {"throw_0", {F::Whoosh, 0.30f, 500, 2.2f, 0.2f, 0.0f}},
    {"throw_1", {F::Whoosh, 0.32f, 600, 2.5f, 0.3f, 0.2f}},
    {"throw_2", {F::Whoosh, 0.40f, 700, 3.2f, 0.4f, 0.8f}},
    {"tyakuti", {F::Thud, 0.25f, 70, 1.0f, 0.3f, 0.2f}},
    {"dush", {F::Dash, 0.35f, 110, 2.5f, 0.3f, 0.3f}},
    {"kyatti", {F::Catch, 0.35f, 900, 1.0f, 0.4f, 0.5f}},
    {"hit", {F::Hit, 0.35f, 90, 1.0f, 0.5f, 0.2f}},
    {"down", {F::Thud, 0.45f, 55, 1.0f, 0.9f, 0.6f}},
    {"hajiki", {F::Deflect, 0.40f, 1800, 2.5f, 0.3f, 0.5f}},
    {"tyouhissatu", {F::PowerUp, 1.30f, 220, 2.0f, 0.8f, 0.8f}},
    {"reverse", {F::Whoosh, 0.45f, 2000, 0.25f, 0.3f, 0.4f}},
    {"rob2", {F::Whoosh, 0.60f, 300, 3.0f, 0.1f, 0.1f}},
    {"k_hit", {F::Hit, 0.60f, 70, 1.0f, 1.0f, 0.6f}},
    {"m_baku", {F::Explosion, 1.20f, 110, 1.0f, 0.7f, 0.6f}},
    {"d_k_hit", {F::Clang, 0.35f, 240, 1.0f, 0.5f, 0.3f}},
    {"d_srip", {F::Skid, 0.50f, 1800, 0.6f, 0.3f, 0.0f}},
    {"goal", {F::Goal, 2.95f, 90, 1.0f, 0.8f, 0.0f, 2.05f}},
    {"s_line_hit", {F::Clang, 0.50f, 420, 1.0f, 0.3f, 0.7f}},
    // Menus, the referee's whistle and the fanfares of the match flow.
    {"cursor", {F::Blip, 0.07f, 1320, 1.0f, 0.0f, 0.0f}},
    {"kettei", {F::Chime, 0.45f, 1760, 1.5f, 0.0f, 0.0f}},
    {"shoot_on", {F::Whistle, 0.80f, 2900, 1.0f, 0.0f, 0.0f, 0.33f}},
    {"game_point_on", {F::Stinger, 1.70f, 392, 1.5f, 0.0f, 0.5f, 1.0f}},
    {"game_set_on", {F::Stinger, 1.70f, 262, 0.7f, 0.0f, 1.0f, 0.65f}},
    // Fighter J.
    {"j_hissatu_1", {F::Zap, 0.60f, 330, 2.0f, 0.4f, 0.3f, kUnderShout}},
    {"j_hissatu_2", {F::Zap, 0.70f, 260, 2.6f, 0.5f, 0.6f, kUnderShout}},
    {"j_hissatu_3", {F::Zap, 0.80f, 400, 0.5f, 0.6f, 0.9f, kUnderShout}},
    {"thw_j_0", {F::Whoosh, 0.50f, 650, 3.0f, 0.6f, 0.9f}},
    {"thw_j_1", {F::Whoosh, 0.60f, 450, 4.0f, 0.8f, 1.0f}},
    {"j_thw_d_0", {F::Explosion, 1.00f, 100, 1.0f, 0.8f, 0.4f}},
    {"j_thw_d_1", {F::Whoosh, 0.70f, 350, 2.8f, 0.2f, 0.5f}},
    // Fighter C.
    {"c_hissatu_0", {F::Zap, 0.70f, 180, 3.0f, 0.5f, 0.4f}},
    {"c_hissatu_1", {F::Zap, 0.30f, 150, 1.2f, 0.3f, 0.0f}},
    {"c_hissatu_2", {F::Whoosh, 0.50f, 800, 2.6f, 0.4f, 1.0f}},
    {"c_hissatu_3", {F::Zap, 0.60f, 500, 1.8f, 0.4f, 0.7f, kUnderShout}},
    {"thw_c_0", {F::Whoosh, 0.60f, 550, 3.5f, 0.8f, 0.9f}},
    {"c_hissatu_d_0", {F::Shot, 0.25f, 1500, 0.5f, 0.2f, 0.0f}},
    {"c_thw_d_0", {F::Zap, 0.40f, 120, 1.5f, 0.6f, 0.2f}},
    {"c_thw_d_1", {F::Whoosh, 0.50f, 350, 2.2f, 0.3f, 0.3f}},
    {"c_thw_d_2", {F::Hit, 0.60f, 65, 1.0f, 0.9f, 0.8f}},
    // Fighter D.
    {"d_hissatu_0", {F::Hit, 0.55f, 60, 1.0f, 1.0f, 0.4f, kUnderShout}},
    {"d_hissatu_1", {F::Whoosh, 0.55f, 400, 3.0f, 0.9f, 0.6f}},
    {"d_hissatu_2", {F::Explosion, 0.90f, 80, 1.0f, 0.9f, 0.2f, kUnderShout}},
    {"d_hissatu_d_0", {F::Explosion, 0.90f, 130, 1.0f, 0.5f, 1.0f}},
    {"d_thw_d_0", {F::Explosion, 1.10f, 95, 1.0f, 0.8f, 0.7f}},
    {"d_thw_d_1", {F::Explosion, 1.50f, 70, 1.0f, 1.0f, 0.9f, kUnderShout}},
    {"d_thw_d_2", {F::Whoosh, 1.10f, 1600, 0.3f, 0.8f, 0.5f}},
    // Fighter T.
    {"t_hissatu_0", {F::Zap, 0.60f, 280, 2.2f, 0.5f, 0.2f}},
    {"t_hissatu_1", {F::Zap, 0.65f, 350, 0.6f, 0.4f, 0.5f}},
    {"t_hissatu_2", {F::Zap, 0.80f, 200, 3.5f, 0.7f, 0.8f}},
    {"thw_t_0", {F::Whoosh, 0.55f, 600, 3.2f, 0.7f, 0.7f}},
    {"t_hissatu_d_0", {F::Clang, 0.45f, 330, 1.0f, 0.6f, 0.5f}},
    {"t_thw_d_0", {F::Shot, 0.40f, 900, 0.3f, 0.8f, 0.0f}},
    // Fighter H.
    {"h_hissatu_0", {F::Zap, 0.70f, 240, 2.5f, 0.5f, 0.5f}},
    {"h_dush", {F::Dash, 0.40f, 130, 3.0f, 0.4f, 0.8f}},
    {"h_hissatu_d_0", {F::Shot, 0.20f, 1100, 1.6f, 0.1f, 0.0f}},
    {"h_hissatu_d_1", {F::Skid, 0.25f, 2200, 0.7f, 0.5f, 0.0f}},
    {"h_hissatu_d_2", {F::Whoosh, 0.25f, 900, 1.8f, 0.1f, 0.6f}},
    {"h_thw_d_0", {F::Thud, 0.30f, 85, 1.0f, 0.5f, 0.5f}},
    {"h_thw_d_1", {F::Hit, 0.45f, 80, 1.0f, 0.7f, 0.5f}},
    // Fighter B.
    {"b_tyakuti", {F::Thud, 0.35f, 50, 1.0f, 1.0f, 0.3f}},
    {"b_dush", {F::Dash, 0.45f, 80, 2.0f, 1.0f, 0.4f}},
    {"b_shot_0", {F::Shot, 0.30f, 1800, 0.2f, 0.3f, 0.0f}},
    {"b_shot_1", {F::Shot, 0.35f, 1400, 0.25f, 0.5f, 0.0f}},
    {"b_shot_2", {F::Shot, 0.45f, 1000, 0.3f, 0.8f, 0.0f}},
    {"b_kyatti", {F::Catch, 0.40f, 650, 1.0f, 0.9f, 0.6f}},
    {"b_hissatu_0", {F::Zap, 0.70f, 140, 2.0f, 0.9f, 0.3f}},
    {"b_hissatu_1", {F::Zap, 0.80f, 110, 2.8f, 1.0f, 0.6f}},
    {"b_thw_0", {F::Whoosh, 0.55f, 380, 2.6f, 1.0f, 0.5f}},
    {"b_thw_d_0", {F::Explosion, 1.30f, 85, 1.0f, 0.9f, 0.8f}},
    {"b_thw_1", {F::Whoosh, 0.65f, 300, 3.4f, 1.0f, 0.8f}},
    // Fighter W.
    {"w_hissatu_0", {F::Zap, 0.60f, 420, 2.0f, 0.3f, 0.6f}},
    {"w_hissatu_1", {F::Zap, 0.75f, 300, 3.0f, 0.5f, 1.0f}},
    {"w_hissatu_d_2", {F::Clang, 0.45f, 520, 1.0f, 0.4f, 0.6f}},
    {"w_thw_d_0", {F::Dash, 0.25f, 160, 3.5f, 0.2f, 1.0f}},
    {"w_thw_d_1", {F::Explosion, 1.20f, 75, 1.0f, 1.0f, 0.3f}},
    // Fighter A.
    {"a_hissatu_0", {F::Zap, 0.60f, 520, 1.6f, 0.3f, 0.9f}},
    {"a_hissatu_d_0", {F::Zap, 0.45f, 1200, 0.4f, 0.2f, 1.0f}},
    {"a_hissatu_1", {F::Zap, 0.65f, 380, 2.4f, 0.4f, 0.4f}},
    {"a_hissatu_1_1", {F::Zap, 0.40f, 760, 1.3f, 0.3f, 0.1f}},
    {"a_hissatu_2", {F::Zap, 0.85f, 230, 3.2f, 0.6f, 0.7f}},
    {"a_thw_0", {F::Whoosh, 0.50f, 700, 2.8f, 0.5f, 0.6f}},
    {"a_thw_1", {F::Whoosh, 0.60f, 500, 3.6f, 0.7f, 0.9f}},
    // Fighter B2.
    {"b2_hissatu_0", {F::Zap, 0.60f, 160, 2.0f, 0.8f, 0.1f}},
    {"b2_hissatu_1", {F::Zap, 0.70f, 200, 2.5f, 0.8f, 0.4f}},
    {"b2_hissatu_g_1", {F::Explosion, 0.80f, 90, 1.0f, 0.7f, 0.0f}},
    {"b2_hissatu_2", {F::Zap, 0.75f, 130, 3.0f, 0.9f, 0.6f}},
    {"b2_hissatu_3", {F::Zap, 0.80f, 260, 0.5f, 0.7f, 0.8f}},
    {"b2_hissatu_4", {F::PowerUp, 0.90f, 160, 1.8f, 1.0f, 0.3f}},
    {"b2_hissatu_d_4", {F::Whoosh, 0.70f, 1400, 0.35f, 0.7f, 0.4f}},
    {"b2_hissatu_d_3", {F::Explosion, 1.00f, 100, 1.0f, 0.9f, 0.5f}},
    {"b2_hissatu_3_1", {F::Zap, 0.50f, 340, 0.7f, 0.6f, 0.2f}},
    {"b2_hissatu_g_2", {F::Hit, 0.50f, 75, 1.0f, 0.8f, 0.9f}},
    {"b2_thw_0", {F::Whoosh, 0.50f, 420, 2.4f, 0.9f, 0.3f}},
    {"b2_thw_1", {F::Whoosh, 0.60f, 360, 3.0f, 1.0f, 0.6f}},
    {"b2_thw_g_1", {F::Clang, 0.15f, 1100, 1.0f, 0.0f, 0.0f}},
    {"b2_thw_g_1_1", {F::Clang, 0.35f, 380, 1.0f, 0.7f, 0.2f}},
    {"b2_thw_2", {F::Whoosh, 0.70f, 320, 3.8f, 1.0f, 1.0f}},
    {"b2_tyakuti", {F::Thud, 0.40f, 45, 1.0f, 1.0f, 0.5f}},
    {"b2_hajiki", {F::Deflect, 0.45f, 1300, 2.0f, 0.9f, 0.6f}},
};

struct MusicRow {
    const char* name;
    MusicPiece piece;
};

using S = Scale;
using P = Progression;
using G = Groove;
using I = Instrument;
using B = BassLine;
using H = Harmony;
using D = Density;

// How far the select music, which the announcer calls the names over, is
// cut in the band of the words (dB).
constexpr double kUnderAnnouncer = 5.0;
// How far (dB) and how long (seconds) its opening is held down under the
// screen's call, which starts with it: its first beat is its loudest.
constexpr double kUnderOpeningCall = 4.0;
constexpr double kOpeningCallSeconds = 0.5;

// Each piece in a key and at a tempo of its own, with a band and a groove of
// its own: the rock pieces have guitars and a picked bass, the driving ones
// synthesizers. MIDI tonics: 35 B1 .. 46 A#2. The loudness is what the
// piece sounds at in LUFS; the boss piece sits level with the loudest stage
// piece, so the referee's calls stand as far over it as over the others.
constexpr MusicRow kMusic[] = {
    {"bgm_title", {38, S::Major, 120, G::Rock, P::Anthem, P::AnthemLift, I::Brass, I::PluckBass, I::Organ,
                   B::Eighths, H::Pad, D::Medium, 400, I::Flute, -24.60}},
    {"bgm_charasel", {41, S::Major, 116, G::Bounce, P::Bouncy, P::BouncyTurn, I::PulseLead, I::PluckBass,
                      I::Pluck, B::Octaves, H::Arpeggio, D::Busy, 401, I::Flute, -26.85, kUnderAnnouncer,
                      kUnderOpeningCall, kOpeningCallSeconds}},
    {"bgm_s_normal", {43, S::Mixolydian, 122, G::Rock, P::MixoRock, P::MixoTurn, I::Guitar, I::PluckBass,
                      I::Guitar, B::Rock, H::PowerChords, D::Medium, 402, I::Organ, -25.70}},
    {"bgm_s_narrow", {40, S::Minor, 180, G::Drive, P::MinorDrive, P::MinorRise, I::SawLead, I::SubBass, I::Pluck,
                      B::Octaves, H::Arpeggio, D::Busy, 403, I::StringPad, -25.45}},
    {"bgm_s_wide", {45, S::Major, 118, G::HalfTime, P::Pop, P::AnthemLift, I::Flute, I::SubBass, I::Pluck,
                    B::HalfNotes, H::Strum, D::Medium, 404, I::StringPad, -25.30}},
    {"bgm_ed", {39, S::Major, 90, G::Ballad, P::Ballad, P::BalladTurn, I::Bell, I::SubBass, I::WarmPad,
                B::HalfNotes, H::Pad, D::Sparse, 405, I::StringPad, -24.20}},
    {"bgm_boss", {36, S::HarmonicMinor, 184, G::Breakbeat, P::MinorBoss, P::MinorBossTurn, I::SawLead, I::SawBass,
                  I::StringPad, B::Sixteenths, H::Pad, D::Busy, 406, I::Organ, -24.90}},
    {"bgm_s_china", {46, S::MajorPentatonic, 112, G::Temple, P::Pentatonic, P::PentatonicTurn, I::Flute,
                     I::PluckBass, I::Koto, B::HalfNotes, H::Arpeggio, D::Medium, 407, I::Bell, -26.70}},
    {"bgm_s_india", {37, S::PhrygianDominant, 104, G::Tabla, P::Modal, P::ModalTurn, I::Sitar, I::SubBass,
                     I::Drone, B::Drone, H::Drone, D::Medium, 408, I::Flute, -24.95}},
    {"bgm_s_ejpt", {35, S::DoubleHarmonic, 114, G::Maqsum, P::Modal, P::ModalTurn, I::Reed, I::PluckBass,
                    I::Pluck, B::Maqsum, H::Strum, D::Busy, 409, I::StringPad, -28.60}},
    {"bgm_boss2", {42, S::Minor, 176, G::Drive, P::MinorDrive, P::MinorRise, I::PulseLead, I::SawBass,
                   I::WarmPad, B::Sixteenths, H::OffbeatStabs, D::Busy, 410, I::Bell, -25.15}},
};

// The line number of a fighter's voice file ("j_07" is 7 for "j_"), or -1.
int voiceLine(std::string_view name, std::string_view prefix) {
    constexpr size_t kDigits = 2;
    if (name.size() != prefix.size() + kDigits || name.substr(0, prefix.size()) != prefix) return -1;
    const char tens = name[prefix.size()], units = name[prefix.size() + 1];
    if (!std::isdigit(static_cast<unsigned char>(tens)) || !std::isdigit(static_cast<unsigned char>(units)))
        return -1;
    return (tens - '0') * 10 + (units - '0');
}

// Names are said at the announcer's pace, so that each is over before the
// next call of the screens: in the two-player game "Versus!" may follow the
// last name 41 frames later.
constexpr int kNamePacePercent = 100;

// Names the synthesizer says more clearly spelt as they sound: each with a
// vowel of its own and the stress on its first syllable, so that no two
// names, nor a name and a call, sound alike.
struct SaidAsRow {
    const char* shown;
    const char* said;
};

constexpr SaidAsRow kSaidAs[] = {
    // Not "Sirra", which runs into "Juno", nor "Sighra", heard as "I", nor
    // "Sigh-rah", whose second stress draws it out into "Time up".
    {"CYRA", "Sighruh"},
    {"HALLE", "Hallie"},  // two syllables, not "Hal"
    {"ASHA", "Ahsha"},    // not "a-SHA"
    {"DORAN", "Dorran"},  // a short vowel, not "Door-"
    {"BRANT", "Brannt"},  // a short vowel held on its consonant, not "Bran", heard as "Draw"
};

// "CYRA" as the announcer says it, "Sighruh!": capitals alone may be spelt
// out.
std::string wordsOf(const char* shown) {
    std::string words = shown ? shown : "";
    for (const SaidAsRow& row : kSaidAs)
        if (words == row.shown) words = row.said;
    for (size_t i = 1; i < words.size(); ++i)
        words[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[i])));
    return words + "!";
}

}  // namespace

SoundCue describeSound(int32_t soundId) {
    SoundCue cue;
    const char* found = soundFileName(soundId);
    if (!found) return cue;
    const std::string_view name = found;
    // A fighter's name call says the name the select screen shows.
    for (FighterKind kind = Fighter::J; kind <= Fighter::B2; ++kind)
        if (fighterNameCall(kind) == soundId) {
            cue.kind = CueKind::Spoken;
            cue.speaker = Speaker::Announcer;
            cue.words = wordsOf(fighterShownName(kind));
            cue.pacePercent = kNamePacePercent;
            setLevel(cue, Level::Name);
            return cue;
        }
    for (const CallRow& row : kCalls)
        if (name == row.name) {
            cue.kind = CueKind::Spoken;
            cue.speaker = row.speaker;
            cue.words = row.words;
            cue.pacePercent = row.pacePercent;
            setLevel(cue, speakerLevel(cue.speaker, row.level));
            for (const CallAfterRow& after : kCallsAfter)
                if (name == after.call) {
                    cue.after = after.after;
                    cue.framesAfter = after.framesLater;
                }
            if (row.former.words) {
                cue.formerWords = row.former.words;
                cue.formerPacePercent = row.former.pacePercent;
            }
            return cue;
        }
    for (const EffectRow& row : kEffects)
        if (name == row.name) {
            cue.kind = CueKind::Effect;
            cue.effect = row.recipe;
            setLevel(cue, effectLevel(name, row.recipe.family));
            return cue;
        }
    for (const MusicRow& row : kMusic)
        if (name == row.name) {
            cue.kind = CueKind::Music;
            cue.music = row.piece;
            return cue;
        }
    for (const VoiceSetRow& row : kVoiceSets) {
        const int line = voiceLine(name, row.prefix);
        if (line >= 0 && line < int(std::size(kShoutLines))) {
            cue.kind = CueKind::Spoken;
            cue.speaker = row.speaker;
            cue.words = kShoutLines[line];
            for (const LineWaitRow& wait : kLineWaits)
                if (line >= wait.firstLine && line <= wait.lastLine) cue.leadIn = wait.leadIn;
            setLevel(cue, speakerLevel(cue.speaker));
            return cue;
        }
    }
    return cue;
}

}  // namespace synth
