/*
 * Builds, once and on first use, a map from sound id to file base name out of constant row tables,
 * and answers the queries declared in sound_ids.h from it. A row names either one id or a run of
 * ids that get two-digit numbered names. The common and on-demand music rows only fill the name
 * map, while each fighter kind's rows also fill that kind's id list. soundKind and soundFilePath
 * both go through soundFileName, so an id in no row is None and gets an empty path. The common
 * set's load order is kept apart as a fixed list.
 */
#include "sound/sound_ids.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "world/fighter_kind.h"

namespace {

// One row names one id, or a run of ids numbered with two digits in id order
// ("j_" from 0 over 57..72 names j_00 .. j_15).
struct NameRow {
    // First and last ids of the row, both inclusive; they are equal for a single name.
    int32_t firstId;
    int32_t lastId;
    const char* name;
    int32_t firstNumber;  // -1: a single name, not a numbered run
};

// Named ids that belong to no fighter kind. These 48 are exactly the ids kCommonLoadOrder lists,
// and loadCommonSounds loads from that list, so a row added here must also be added there to be
// loaded.
constexpr NameRow kCommonRows[] = {
    {0, 0, "throw_0", -1}, {1, 1, "throw_1", -1}, {2, 2, "throw_2", -1}, {3, 3, "tyakuti", -1},
    {4, 4, "dush", -1}, {5, 5, "kyatti", -1}, {6, 6, "hit", -1}, {7, 7, "down", -1},
    {8, 8, "hajiki", -1}, {9, 9, "tyouhissatu", -1}, {10, 10, "cursor", -1}, {11, 11, "kettei", -1},
    {12, 12, "vs", -1}, {13, 13, "shoot_on", -1}, {14, 14, "k_hit", -1}, {15, 15, "m_baku", -1},
    {16, 16, "game_point_on", -1}, {17, 17, "game_set_on", -1}, {18, 18, "reverse", -1},
    {19, 19, "rob2", -1}, {28, 28, "w", -1}, {29, 29, "a", -1}, {30, 30, "b2", -1},
    {31, 31, "time_up", -1}, {32, 32, "draw", -1}, {33, 33, "sudden_death", -1},
    {34, 34, "next_fight", -1}, {35, 35, "continue", -1}, {36, 36, "game_point", -1},
    {37, 37, "game_set", -1}, {38, 38, "set_ready", -1}, {39, 39, "shoot", -1}, {40, 40, "jet", -1},
    {41, 41, "ravi", -1}, {42, 42, "d", -1}, {43, 43, "tajio", -1}, {44, 44, "achi", -1},
    {45, 45, "maguna", -1}, {46, 46, "select_fighter", -1}, {47, 47, "3_point", -1},
    {48, 48, "4_point", -1}, {49, 49, "5_point", -1}, {230, 230, "d_k_hit", -1},
    {231, 231, "d_srip", -1}, {300, 300, "goal", -1}, {301, 301, "s_line_hit", -1},
    {400, 400, "bgm_title", -1}, {401, 401, "bgm_charasel", -1},
};

// Ids 402 to 410, which soundKind classes as OnDemandMusic; they are named but sit in no load
// list, because SoundSystem::play loads each one itself.
constexpr NameRow kOnDemandMusicRows[] = {
    {402, 402, "bgm_s_normal", -1}, {403, 403, "bgm_s_narrow", -1}, {404, 404, "bgm_s_wide", -1},
    {405, 405, "bgm_ed", -1}, {406, 406, "bgm_boss", -1}, {407, 407, "bgm_s_china", -1},
    {408, 408, "bgm_s_india", -1}, {409, 409, "bgm_s_ejpt", -1}, {410, 410, "bgm_boss2", -1},
};

// Each fighter table lists its ids in ascending order, so fighterSoundIds returns them in id
// order; the trailing run row 57..72 from 0 expands to j_00 through j_15.
constexpr NameRow kFighterJRows[] = {
    {50, 50, "j_hissatu_1", -1}, {51, 51, "j_hissatu_2", -1}, {52, 52, "j_hissatu_3", -1},
    {53, 53, "thw_j_0", -1}, {54, 54, "thw_j_1", -1}, {55, 55, "j_thw_d_0", -1},
    {56, 56, "j_thw_d_1", -1}, {57, 72, "j_", 0},
};
// The run 90..99 gives c_00 to c_09, and the single rows after it carry on with c_11, c_13, c_14
// and c_15.
constexpr NameRow kFighterCRows[] = {
    {80, 80, "c_hissatu_0", -1}, {81, 81, "c_hissatu_1", -1}, {82, 82, "c_hissatu_2", -1},
    {83, 83, "c_hissatu_3", -1}, {84, 84, "thw_c_0", -1}, {85, 85, "c_hissatu_d_0", -1},
    {86, 86, "c_thw_d_0", -1}, {87, 87, "c_thw_d_1", -1}, {88, 88, "c_thw_d_2", -1},
    {90, 99, "c_", 0}, {100, 100, "c_11", -1}, {101, 101, "c_13", -1}, {102, 102, "c_14", -1},
    {103, 103, "c_15", -1},
};
constexpr NameRow kFighterDRows[] = {
    {110, 110, "d_hissatu_0", -1}, {111, 111, "d_hissatu_1", -1}, {112, 112, "d_hissatu_2", -1},
    {113, 113, "d_hissatu_d_0", -1}, {114, 114, "d_thw_d_0", -1}, {115, 115, "d_thw_d_1", -1},
    {116, 116, "d_thw_d_2", -1}, {117, 127, "d_", 0}, {128, 128, "d_11", -1},
    {129, 129, "d_13", -1}, {130, 130, "d_14", -1}, {131, 131, "d_15", -1},
};
constexpr NameRow kFighterTRows[] = {
    {140, 140, "t_hissatu_0", -1}, {141, 141, "t_hissatu_1", -1}, {142, 142, "t_hissatu_2", -1},
    {143, 143, "thw_t_0", -1}, {144, 144, "t_hissatu_d_0", -1}, {145, 145, "t_thw_d_0", -1},
    {146, 155, "t_", 0}, {156, 156, "t_11", -1}, {157, 157, "t_13", -1}, {158, 158, "t_14", -1},
    {159, 159, "t_15", -1},
};
constexpr NameRow kFighterHRows[] = {
    {170, 170, "h_hissatu_0", -1}, {171, 171, "h_dush", -1}, {172, 172, "h_hissatu_d_0", -1},
    {173, 173, "h_hissatu_d_1", -1}, {174, 174, "h_hissatu_d_2", -1}, {175, 175, "h_thw_d_0", -1},
    {176, 176, "h_thw_d_1", -1}, {177, 186, "h_", 0}, {187, 187, "h_11", -1},
    {188, 188, "h_13", -1}, {189, 189, "h_14", -1}, {190, 190, "h_15", -1},
};
constexpr NameRow kFighterBRows[] = {
    {200, 200, "b_tyakuti", -1}, {201, 201, "b_dush", -1}, {202, 202, "b_shot_0", -1},
    {203, 203, "b_shot_1", -1}, {204, 204, "b_shot_2", -1}, {205, 205, "b_kyatti", -1},
    {206, 206, "b_hissatu_0", -1}, {207, 207, "b_hissatu_1", -1}, {208, 208, "b_thw_0", -1},
    {209, 209, "b_thw_d_0", -1}, {210, 210, "b_thw_1", -1}, {211, 220, "b_", 0},
    {221, 221, "b_11", -1}, {222, 222, "b_12", -1}, {223, 223, "b_13", -1}, {224, 224, "b_14", -1},
    {225, 225, "b_15", -1},
};
constexpr NameRow kFighterWRows[] = {
    {500, 500, "w_hissatu_0", -1}, {501, 501, "w_hissatu_1", -1}, {502, 502, "w_hissatu_d_2", -1},
    {503, 503, "w_thw_d_0", -1}, {504, 504, "w_thw_d_1", -1}, {505, 514, "w_", 0},
    {515, 515, "w_11", -1}, {516, 516, "w_13", -1}, {517, 517, "w_14", -1}, {518, 518, "w_15", -1},
};
constexpr NameRow kFighterARows[] = {
    {530, 530, "a_hissatu_0", -1}, {531, 531, "a_hissatu_d_0", -1}, {532, 532, "a_hissatu_1", -1},
    {533, 533, "a_hissatu_1_1", -1}, {534, 534, "a_hissatu_2", -1}, {535, 535, "a_thw_0", -1},
    {536, 536, "a_thw_1", -1}, {537, 546, "a_", 0}, {547, 547, "a_11", -1},
    {548, 548, "a_13", -1}, {549, 549, "a_14", -1}, {550, 550, "a_15", -1},
};
// The run 577..595 from 0 gives b2_00 to b2_18.
constexpr NameRow kFighterB2Rows[] = {
    {560, 560, "b2_hissatu_0", -1}, {561, 561, "b2_hissatu_1", -1},
    {562, 562, "b2_hissatu_g_1", -1}, {563, 563, "b2_hissatu_2", -1},
    {564, 564, "b2_hissatu_3", -1}, {565, 565, "b2_hissatu_4", -1},
    {566, 566, "b2_hissatu_d_4", -1}, {567, 567, "b2_hissatu_d_3", -1},
    {568, 568, "b2_hissatu_3_1", -1}, {569, 569, "b2_hissatu_g_2", -1},
    {570, 570, "b2_thw_0", -1}, {571, 571, "b2_thw_1", -1}, {572, 572, "b2_thw_g_1", -1},
    {573, 573, "b2_thw_g_1_1", -1}, {574, 574, "b2_thw_2", -1}, {575, 575, "b2_tyakuti", -1},
    {576, 576, "b2_hajiki", -1}, {577, 595, "b2_", 0},
};

// A kind's row is kind - Fighter::J: J, C, D, T, H, B, W, A, B2.
constexpr std::span<const NameRow> kFighterRows[] = {
    kFighterJRows, kFighterCRows, kFighterDRows, kFighterTRows, kFighterHRows,
    kFighterBRows, kFighterWRows, kFighterARows, kFighterB2Rows,
};
// Keeps the table indexed by kind - Fighter::J in step with the number of fighter kinds, so adding
// a kind without its rows fails to compile.
static_assert(std::size(kFighterRows) == kFighterKindCount, "one row per fighter kind");

// The common set's load order.
constexpr int32_t kCommonLoadOrder[] = {
    300, 301, 47, 48, 49, 46, 40, 41, 42, 43, 44, 45, 38, 39, 36, 37, 31, 32, 33, 34, 35,
    10, 11, 12, 13, 14, 15, 16, 17, 28, 29, 30, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 18, 19,
    230, 231, 400, 401,
};

// The name map plus the id lists, filled once by the constructor and only read afterwards; names
// is an ordered map, which is what makes allIds ascending.
struct SoundTable {
    std::map<int32_t, std::string> names;
    // One list per fighter kind, in the same kind order as kFighterRows.
    std::vector<int32_t> fighterIds[kFighterKindCount];
    std::vector<int32_t> allIds;

    // Expands each row into one name per id from firstId to lastId. For a numbered run the suffix
    // is firstNumber plus the id's offset in the run, printed with %02d, so in the run 57..72 from
    // 0, id 60 becomes j_03. A later row naming the same id would replace the earlier name in the
    // map, while ids would still receive the id again.
    void addRows(std::span<const NameRow> rows, std::vector<int32_t>* ids) {
        for (const NameRow& row : rows) {
            for (int32_t id = row.firstId; id <= row.lastId; ++id) {
                std::string name = row.name;
                if (row.firstNumber >= 0) {
                    // 16 bytes hold any int printed by %02d, sign included, plus the terminator.
                    char number[16];
                    std::snprintf(number, sizeof(number), "%02d", row.firstNumber + (id - row.firstId));
                    name += number;
                }
                names[id] = name;
                // A null list means the rows feed only the name map and belong to no fighter set.
                if (ids) ids->push_back(id);
            }
        }
    }

    // Common and music rows go in first, then the fighter tables in kind order; allIds is taken
    // last from the finished map, so it covers every row.
    SoundTable() {
        addRows(kCommonRows, nullptr);
        addRows(kOnDemandMusicRows, nullptr);
        for (int row = 0; row < kFighterKindCount; ++row) addRows(kFighterRows[row], &fighterIds[row]);
        for (const auto& [id, name] : names) allIds.push_back(id);
    }
};

// A function-local static, so the table is built on the first query and, by the language's rules,
// only once even when first calls happen at the same time. It is never changed afterwards, so the
// c_str pointers soundFileName returns stay valid for the life of the program.
const SoundTable& table() {
    static const SoundTable instance;
    return instance;
}

}  // namespace

const char* soundFileName(int32_t soundId) {
    const auto& names = table().names;
    const auto it = names.find(soundId);
    return it == names.end() ? nullptr : it->second.c_str();
}

// Unnamed ids are caught first, so a gap such as 20 is None. 400 and 401 are the looping common
// music, and named ids from 402 up to kLastMusicId load on demand. Every other named id, including
// fighter ids above 410 such as 500, is an Effect.
SoundKind soundKind(int32_t soundId) {
    if (!soundFileName(soundId)) return SoundKind::None;
    if (soundId == 400 || soundId == 401) return SoundKind::CommonMusic;
    if (soundId >= 402 && soundId <= kLastMusicId) return SoundKind::OnDemandMusic;
    return SoundKind::Effect;
}

// Joins the parts with no separator, so dataFolder must end in '/': vorn_data/ with id 0 gives
// vorn_data/throw_0.suk.
std::string soundFilePath(const std::string& dataFolder, int32_t soundId) {
    const char* name = soundFileName(soundId);
    return name ? dataFolder + name + ".suk" : std::string();
}

// Only 405 is excluded, so the answer is true for any other id, music or not; SoundSystem::play
// asks it only for on-demand music.
bool musicLoops(int32_t soundId) { return soundId != 405; }

// Returns the fixed list and not the name map, so the order is the load order rather than id
// order.
std::span<const int32_t> commonSoundIds() { return kCommonLoadOrder; }

// Rejects kinds outside the fighter range before indexing, so a bad kind yields an empty span
// instead of reading past fighterIds.
std::span<const int32_t> fighterSoundIds(int32_t fighterKind) {
    if (!isFighterKind(fighterKind)) return {};
    return table().fighterIds[fighterKind - Fighter::J];
}

// Views the table's own vector, which lives for the rest of the program.
std::span<const int32_t> allSoundIds() { return table().allIds; }
