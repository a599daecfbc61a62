#include "platform/message_box.h"

#include <cstdio>

#include "platform/box_process.h"
#include "platform/window.h"

namespace platform {

namespace {
MessageBoxHook& hook() {
    static MessageBoxHook h;
    return h;
}
}  // namespace

void setMessageBoxHook(MessageBoxHook h) { hook() = std::move(h); }

void showMessageBox(const std::string& text, const std::string& title) {
    // Every box is also written to standard error as it is given (UTF-8), so
    // a headless run keeps it and a terminal shows it whatever the box can draw.
    std::fprintf(stderr, "[%s] %s\n", title.c_str(), text.c_str());
    if (hook()) {
        hook()(text, title);
        return;
    }
    if (isHeadless()) return;
    runBoxProcess(text, title);
}

}  // namespace platform
