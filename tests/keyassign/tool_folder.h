#pragma once
// Runs a tool test in a fresh working folder with a "vorn_data" folder (the
// tool reads and writes vorn_data/key.bin relative to it).
#include <filesystem>
#include <string>
#include <vector>

#include "shell/work_folder.h"
#include "tools/keyassign/assign_app.h"

// The real tool, for the tests that run it.
inline const std::string kBindora = std::string(VORN_BIN_DIR) + "/Bindora";

class ToolFolder : public WorkFolder {
public:
    explicit ToolFolder(bool withDataFolder = true) {
        if (withDataFolder) std::filesystem::create_directories(path() / "vorn_data");
    }
};

// The pads as the step reads them: the buttons held on pad 0 and pad 1.
inline PadRecord padHolding(const std::vector<int>& buttons) {
    PadRecord r;
    for (int b : buttons) r.buttons[b] = 1;
    return r;
}

// One turn with these buttons held.
inline void turn(AssignApp& app, const std::vector<int>& pad0, const std::vector<int>& pad1 = {}) {
    app.assignFromPads(padHolding(pad0), padHolding(pad1));
}

// The eight slots in order.
inline std::vector<int32_t> slotsOf(AssignApp& app) {
    std::vector<int32_t> s;
    for (int i = 0; i < kSlotCount; ++i) s.push_back(app.slot(i));
    return s;
}
