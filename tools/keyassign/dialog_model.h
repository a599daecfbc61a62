#pragma once
// The tool's dialog as data: the state of every addressed control (check
// state, text, scroll bar range and position) keyed by control id, and the
// delivery of the dialog's messages to its procedure. The on-screen dialog
// mirrors this model and feeds the user's actions into it, so the whole tool
// runs and is tested without a display.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/dialog/scroll_request.h"

enum class DialogMessageKind : uint8_t {
    InitDialog,  // once, while the dialog is being created
    Command,     // a click, or a number box whose text changed; id = the control
    HScroll,     // a scroll bar request; id = the bar, request and position
};

struct DialogMessage {
    DialogMessageKind kind = DialogMessageKind::Command;
    int32_t id = 0;
    platform::ScrollRequest request = platform::ScrollRequest::EndScroll;
    int32_t position = 0;  // the thumb position of ThumbTrack and ThumbPosition
};

class DialogModel;
using DialogProcedure = std::function<intptr_t(DialogModel&, const DialogMessage&)>;

struct DialogControl {
    bool checked = false;
    std::string text;
    int32_t scrollMin = 0, scrollMax = 0, scrollPos = 0;
    bool changed = true;  // not yet shown on screen
};

class DialogModel {
public:
    // `controls`: the ids the program addresses; the radio buttons
    // first..last form one group (checking one clears the others).
    DialogModel(const int32_t* controls, int count, int32_t firstRadio, int32_t lastRadio);

    // Creates the dialog: the procedure gets InitDialog before this returns.
    void create(DialogProcedure procedure);
    void destroy();
    bool alive() const { return alive_; }
    void show() { visible_ = true; }
    bool visible() const { return visible_; }

    // What the procedure and the program do to the controls. Unknown ids
    // and a destroyed dialog change nothing.
    // Sets a box's text; the box reports it back as its command, at once.
    void setItemText(int32_t id, const std::string& text);
    std::string itemText(int32_t id) const;
    void setChecked(int32_t id, bool checked);
    bool isChecked(int32_t id) const;
    // Checks `id` and clears every other radio button of first..last.
    void checkRadioButton(int32_t first, int32_t last, int32_t id);
    void setScrollRange(int32_t id, int32_t min, int32_t max);
    // The position is kept within the bar's range.
    void setScrollPos(int32_t id, int32_t pos);
    int32_t scrollPos(int32_t id) const;

    // What the user does (the on-screen dialog or a test).
    // A button click: a radio button of the group becomes the checked one, a
    // check box turns to `checked`; then the click reaches the procedure.
    void click(int32_t id, bool checked = false);
    // Text typed into a box: stored, then the box's command.
    void typeText(int32_t id, const std::string& text);
    void scroll(int32_t id, platform::ScrollRequest request, int32_t position = 0);
    // A command straight to the procedure (the close box sends Cancel).
    intptr_t command(int32_t id);

    // Whether the dialog is the active window (the pads read nothing else).
    void setActive(bool active) { active_ = active; }
    bool isActive() const { return alive_ && active_; }

    // Hands every control changed since the last call to `show`, once.
    void takeChanges(const std::function<void(int32_t id, const DialogControl&)>& show);

private:
    DialogControl* find(int32_t id);
    const DialogControl* find(int32_t id) const;
    intptr_t deliver(const DialogMessage& msg);

    std::map<int32_t, DialogControl> controls_;
    int32_t firstRadio_, lastRadio_;
    DialogProcedure procedure_;
    bool alive_ = false;
    bool visible_ = false;
    bool active_ = false;
};
