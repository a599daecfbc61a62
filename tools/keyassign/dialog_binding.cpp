/*
 * Connects the platform dialog view to the tool's dialog model. Each user action on screen is fed
 * to the model, and Escape goes to the main window's handler. After every settled event and every
 * timed step, the model's reported changes are copied onto the view. The constructor builds
 * "MYDIALOG" and shows it only if the model is visible; run() then steps the app every kTurnMs
 * until it quits or the dialog dies.
 */
#include "tools/keyassign/dialog_binding.h"

#include "tools/keyassign/assign_app.h"
#include "tools/keyassign/control_ids.h"

DialogBinding::DialogBinding(AssignApp& app) : app_(app) {
    platform::DialogEvents events;
    events.clicked = [this](int32_t id, bool checked) { app_.dialog.click(id, checked); };
    events.edited = [this](int32_t id, const std::string& text) { app_.dialog.typeText(id, text); };
    events.scrolled = [this](int32_t id, platform::ScrollRequest request, int32_t position) {
        app_.dialog.scroll(id, request, position);
    };
    // The close box (and the window manager's close) arrive as Cancel.
    events.closeBox = [this] { app_.dialog.command(CtlCancel); };
    // Escape is the main window's accelerator, whatever has the focus.
    events.escape = [this] {
        app_.handleMessage({platform::MessageType::Command, 0, kMainCommandEscape});
    };
    events.activeChanged = [this](bool active) { app_.dialog.setActive(active); };
    events.settled = [this] {
        showChanges();
        endIfClosed();
    };
    view_ = platform::DialogView::create("MYDIALOG", std::move(events), &whyNot_);
    // On failure whyNot_ holds the reason, ok() is false, and every other method returns at once.
    if (!view_) return;
    showChanges();
    if (app_.dialog.visible()) view_->show();
}

DialogBinding::~DialogBinding() = default;

void DialogBinding::showChanges() {
    if (!view_) return;
    // Each control the model reports gets its text, check and scroll set together.
    app_.dialog.takeChanges([this](int32_t id, const DialogControl& c) {
        view_->setText(id, c.text);
        view_->setChecked(id, c.checked);
        view_->setScroll(id, c.scrollMin, c.scrollMax, c.scrollPos);
    });
}

void DialogBinding::endIfClosed() {
    if (view_ && !app_.dialog.alive()) view_->destroy();
}

void DialogBinding::run() {
    if (!view_) return;
    // Returning false from the callback ends the loop.
    view_->run(kTurnMs, [this] {
        // No step runs once the dialog is gone.
        if (!app_.running() || !app_.dialog.alive()) {
            endIfClosed();
            return false;
        }
        app_.step();
        showChanges();
        return true;
    });
}
