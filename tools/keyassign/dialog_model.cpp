/*
 * Keeps the state of each control the program addresses in a map keyed by id, and passes
 * InitDialog, Command and HScroll messages to the procedure given to create. Setters used by the
 * procedure and the program mark a control as changed. User actions (click, typeText, scroll,
 * command) update the control where needed and then reach the procedure. takeChanges hands each
 * changed control over once. The non-const lookup returns null unless the dialog is alive, so
 * changes made before create or after destroy are dropped, while the const getters still read the
 * last state.
 */
#include "tools/keyassign/dialog_model.h"

#include <algorithm>

DialogModel::DialogModel(const int32_t* controls, int count, int32_t firstRadio, int32_t lastRadio)
    : firstRadio_(firstRadio), lastRadio_(lastRadio) {
    // A duplicate id collapses into one entry. Each entry starts with changed set, so the first
    // takeChanges hands over every control.
    for (int i = 0; i < count; ++i) controls_[controls[i]] = DialogControl{};
}

void DialogModel::create(DialogProcedure procedure) {
    procedure_ = std::move(procedure);
    alive_ = true;
    // alive_ is set first because deliver drops every message while the dialog is not alive.
    deliver({DialogMessageKind::InitDialog});
}

void DialogModel::destroy() {
    alive_ = false;
    visible_ = false;
}

DialogControl* DialogModel::find(int32_t id) {
    if (!alive_) return nullptr;
    auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : &it->second;
}

const DialogControl* DialogModel::find(int32_t id) const {
    auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : &it->second;
}

intptr_t DialogModel::deliver(const DialogMessage& msg) {
    // Before create, after destroy, or with an empty procedure, the message is dropped and the
    // result is 0.
    if (!alive_ || !procedure_) return 0;
    return procedure_(*this, msg);
}

void DialogModel::setItemText(int32_t id, const std::string& text) {
    DialogControl* c = find(id);
    if (!c) return;
    c->text = text;
    c->changed = true;
    // A box reports every change of its text, also one made by the program.
    deliver({DialogMessageKind::Command, id});
}

std::string DialogModel::itemText(int32_t id) const {
    const DialogControl* c = find(id);
    return c ? c->text : std::string();
}

void DialogModel::setChecked(int32_t id, bool checked) {
    DialogControl* c = find(id);
    // Setting the same state again leaves the changed flag alone, so takeChanges does not report
    // the control.
    if (!c || c->checked == checked) return;
    c->checked = checked;
    c->changed = true;
}

bool DialogModel::isChecked(int32_t id) const {
    const DialogControl* c = find(id);
    return c && c->checked;
}

void DialogModel::checkRadioButton(int32_t first, int32_t last, int32_t id) {
    if (!alive_) return;
    for (auto& [cid, c] : controls_) {
        // Only ids that exist in the map are visited, so gaps in first..last cost nothing.
        if (cid >= first && cid <= last) setChecked(cid, cid == id);
    }
}

void DialogModel::setScrollRange(int32_t id, int32_t min, int32_t max) {
    DialogControl* c = find(id);
    if (!c) return;
    c->scrollMin = min;
    // A max below min is raised to min. For example, the range 0, -5 becomes 0..0 and the position
    // becomes 0; the range 0..5 with position 7 moves the position to 5.
    c->scrollMax = std::max(min, max);
    c->scrollPos = std::clamp(c->scrollPos, c->scrollMin, c->scrollMax);
    c->changed = true;
}

void DialogModel::setScrollPos(int32_t id, int32_t pos) {
    DialogControl* c = find(id);
    if (!c) return;
    c->scrollPos = std::clamp(pos, c->scrollMin, c->scrollMax);
    c->changed = true;
}

int32_t DialogModel::scrollPos(int32_t id) const {
    const DialogControl* c = find(id);
    return c ? c->scrollPos : 0;
}

void DialogModel::click(int32_t id, bool checked) {
    if (!find(id)) return;
    // For a radio button of the group, the checked argument is ignored.
    if (id >= firstRadio_ && id <= lastRadio_) {
        checkRadioButton(firstRadio_, lastRadio_, id);
    } else {
        setChecked(id, checked);
    }
    deliver({DialogMessageKind::Command, id});
}

void DialogModel::typeText(int32_t id, const std::string& text) {
    DialogControl* c = find(id);
    if (!c) return;
    c->text = text;  // already on screen: the user typed it there
    deliver({DialogMessageKind::Command, id});
}

void DialogModel::scroll(int32_t id, platform::ScrollRequest request, int32_t position) {
    if (!find(id)) return;
    // The bar's position is not changed here; it moves only when the procedure calls setScrollPos.
    deliver({DialogMessageKind::HScroll, id, request, position});
}

// There is no lookup, so an unknown id still reaches the procedure. The procedure's result is
// returned, or 0 while the dialog is not alive.
intptr_t DialogModel::command(int32_t id) { return deliver({DialogMessageKind::Command, id}); }

void DialogModel::takeChanges(const std::function<void(int32_t id, const DialogControl&)>& show) {
    for (auto& [id, c] : controls_) {
        // The flag is cleared before show runs, so a change made inside show is reported on the
        // next call.
        if (!c.changed) continue;
        c.changed = false;
        show(id, c);
    }
}
