#pragma once
// Recording one frame into a side's input history and matching a special
// command against it. Both are plain functions of the records so that the
// command reader and the tests share them.
#include <cstdint>

#include "fighters/control/commands.h"

struct InputRecord;

// Writes the entry at `index`: the held directions (1 when none) and the
// buttons A, B, C that are held and were not held before (their latch was
// clear). Clears the latch of every released button and sets that of every
// held one.
void recordInputFrame(InputHistory& history, uint8_t buttonLatch[3], const InputRecord& input,
                      int index);

// Sum of the direction bits held in the record, or Key::Neutral when none.
KeyCode heldDirectionBits(const InputRecord& input);

// Matches `command` newest-first against the history whose newest entry is
// `index`, looking no further back than `window` entries (the current entry
// being entry 0). Each key, last one first, is searched from where the later
// key was found, so several keys may share one entry. On a match stores in
// `pressOffset` how many entries back the pattern's last key was found.
bool matchCommand(const SpecialCommand& command, int window, const InputHistory& history,
                  int index, int* pressOffset);
