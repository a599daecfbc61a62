#pragma once
#include <functional>
#include <string>

namespace platform {

// Shows a modal message box (UTF-8 text and title), always writing it to
// standard error too. On a desktop the box runs in a process of its own
// (box_process.h): the call returns when it is closed, or at once when the
// program is asked to end. In headless runs (no display, SDL's
// offscreen/dummy drivers) and in tests the box never blocks: it goes to
// the hook when one is set, and to standard error.
void showMessageBox(const std::string& text, const std::string& title);

// Tests: every message box is handed to this hook instead of being shown.
using MessageBoxHook = std::function<void(const std::string& text, const std::string& title)>;
void setMessageBoxHook(MessageBoxHook hook);

}  // namespace platform
