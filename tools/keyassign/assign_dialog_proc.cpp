#include <algorithm>
#include <string>

#include "tools/keyassign/assign_app.h"
#include "tools/keyassign/control_ids.h"
#include "tools/keyassign/volume_text.h"

namespace {

using platform::ScrollRequest;

// A volume's number box and scroll bar.
struct VolumeControls {
    ControlId box;
    ControlId bar;
    int32_t AssignApp::*volume;
};
constexpr VolumeControls kEffectVolume = {CtlEffectBox, CtlEffectBar, &AssignApp::effectVolume};
constexpr VolumeControls kMusicVolume = {CtlMusicBox, CtlMusicBar, &AssignApp::musicVolume};

// Both bars, then both boxes; each box reads its new text back at once.
void refreshVolumeControls(AssignApp& app, DialogModel& dialog) {
    dialog.setScrollPos(CtlEffectBar, app.effectVolume);
    dialog.setScrollPos(CtlMusicBar, app.musicVolume);
    dialog.setItemText(CtlEffectBox, std::to_string(app.effectVolume));
    dialog.setItemText(CtlMusicBox, std::to_string(app.musicVolume));
}

// A volume box's text changed (typed, or set by the tool itself). Only a
// value out of range is written back; "abc" means 0 and stays as typed.
void volumeBoxChanged(AssignApp& app, DialogModel& dialog, const VolumeControls& v) {
    int32_t& volume = app.*v.volume;
    volume = parseVolumeText(dialog.itemText(v.box));
    if (volume < 0) {
        volume = 0;
        dialog.setItemText(v.box, "0");
    } else if (volume > kVolumeMax) {
        volume = kVolumeMax;
        dialog.setItemText(v.box, std::to_string(kVolumeMax));
    }
    dialog.setScrollPos(v.bar, volume);
}

void volumeBarScrolled(AssignApp& app, DialogModel& dialog, const VolumeControls& v,
                       const DialogMessage& msg) {
    int32_t& volume = app.*v.volume;
    switch (msg.request) {
    case ScrollRequest::LineLeft: volume = std::max(volume - 1, 0); break;
    case ScrollRequest::LineRight: volume = std::min(volume + 1, kVolumeMax); break;
    case ScrollRequest::ThumbPosition:
    case ScrollRequest::ThumbTrack:
        // A thumb reported outside the bar's range never becomes a volume.
        volume = std::clamp(msg.position, 0, kVolumeMax);
        break;
    default: break;  // page clicks, top, bottom and the end of a scroll do nothing
    }
    refreshVolumeControls(app, dialog);
}

}  // namespace

intptr_t assignDialogProc(AssignApp& app, DialogModel& dialog, const DialogMessage& msg) {
    switch (msg.kind) {
    case DialogMessageKind::InitDialog:
        // Player 1's shoot is the first slot to assign.
        dialog.checkRadioButton(kFirstSlotRadio, kLastSlotRadio, CtlShoot1p);
        dialog.setScrollRange(CtlEffectBar, 0, kVolumeMax);
        dialog.setScrollRange(CtlMusicBar, 0, kVolumeMax);
        refreshVolumeControls(app, dialog);
        return 0;
    case DialogMessageKind::Command:
        switch (msg.id) {
        case CtlOk:
            saveControlSettings(app);
            dialog.destroy();
            app.handleMessage({platform::MessageType::Close});
            return 1;
        case CtlCancel:
            dialog.destroy();
            app.handleMessage({platform::MessageType::Close});
            return 1;
        case CtlEffectBox: volumeBoxChanged(app, dialog, kEffectVolume); return 0;
        case CtlMusicBox: volumeBoxChanged(app, dialog, kMusicVolume); return 0;
        default: return 0;  // radio buttons and the check box keep their own state
        }
    case DialogMessageKind::HScroll:
        if (msg.id == CtlEffectBar) volumeBarScrolled(app, dialog, kEffectVolume, msg);
        if (msg.id == CtlMusicBar) volumeBarScrolled(app, dialog, kMusicVolume, msg);
        return 0;
    }
    return 0;
}
