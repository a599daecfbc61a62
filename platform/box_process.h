#pragma once
// A message box in a process of its own, so that its text is drawn by the
// desktop's own dialog tool where there is one (with the desktop's fonts,
// Japanese included), and so that the program is never stuck behind it: the
// program waits for the box the way a modal box is waited for, but a request
// to end the program (SIGTERM or SIGINT, the window's close box, Escape)
// takes the box down at once. The box never outlives the program, however
// the program ends.
#include <cstdint>
#include <string>

namespace platform {

enum class BoxOutcome : uint8_t {
    Closed,        // the user closed the box
    EndRequested,  // the program was asked to end; the request stays queued for its loop
    NotShown,      // no process could be started
};

// The box is drawn by the first desktop dialog tool found on PATH (zenity,
// kdialog), else by the game's own box program beside it
// (vorn_message_box, GTK). Blocks until the box is gone.
BoxOutcome runBoxProcess(const std::string& text, const std::string& title);

}  // namespace platform
