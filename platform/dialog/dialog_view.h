#pragma once
// A dialog on screen, built from one of our dialog descriptions (GTK inside,
// our own types outside). Its controls are addressed by the ids the
// description gives them, and the user's actions come back as events shaped
// like the messages of a dialog procedure. Setting a control from code never
// raises an event: the program's own model raises what it must.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/dialog/scroll_request.h"

namespace platform {

struct DialogEvents {
    // A push button clicked, a radio button that became checked, or a check
    // box toggled (`checked`: its new state; false for push buttons).
    std::function<void(int32_t id, bool checked)> clicked;
    // The user changed a box's text.
    std::function<void(int32_t id, const std::string& text)> edited;
    // An arrow, trough or thumb of a scroll bar; the bar itself moves only
    // when the program sets it.
    std::function<void(int32_t id, ScrollRequest request, int32_t position)> scrolled;
    std::function<void()> closeBox;  // the close box or the window manager's close
    std::function<void()> escape;    // Escape, whichever control has the focus
    std::function<void(bool active)> activeChanged;  // the dialog became (in)active
    // Once the user's action has been handled, from the loop (outside any of
    // the signals above): the time to bring the screen up to date.
    std::function<void()> settled;
};

// Opens the desktop the dialogs show on, once (later calls give the same
// answer). False when there is none: no display set, or one that cannot be
// opened. A program checks this before it does anything a user without a
// desktop would not want done.
bool openDialogDisplay();

class DialogView {
public:
    // Builds the dialog named `name` (e.g. "MYDIALOG"), hidden. Null when it
    // cannot be built (no display, no description of that name, or one that
    // does not build); `whyNot`, when given, then says why in words.
    static std::unique_ptr<DialogView> create(const std::string& name, DialogEvents events,
                                              std::string* whyNot = nullptr);
    ~DialogView();
    DialogView(const DialogView&) = delete;
    DialogView& operator=(const DialogView&) = delete;

    // Each setter applies to its kind of control (text to boxes, check to
    // radio buttons and check boxes, scroll to bars); other ids are ignored.
    void setText(int32_t id, const std::string& text);
    void setChecked(int32_t id, bool checked);
    void setScroll(int32_t id, int32_t min, int32_t max, int32_t pos);
    void show();
    // Closes the window, off the screen when this returns; further calls do
    // nothing.
    void destroy();

    // The loop: calls `tick` every `periodMs` milliseconds until it returns
    // false, handling the user's actions in between.
    void run(int periodMs, const std::function<bool()>& tick);

    struct Impl;

private:
    explicit DialogView(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// Dialog units of the descriptions as pixels (one fixed conversion for the
// dialog font's character cell).
constexpr int dialogUnitsToPixelsX(int x) { return x * 3 / 2; }
constexpr int dialogUnitsToPixelsY(int y) { return y * 13 / 8; }

}  // namespace platform
