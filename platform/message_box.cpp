#include "platform/message_box.h"

#include <SDL2/SDL.h>

#include <cstdio>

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
    // Every box is also written to standard error, so a headless run keeps it.
    std::fprintf(stderr, "[%s] %s\n", title.c_str(), text.c_str());
    if (hook()) {
        hook()(text, title);
        return;
    }
    if (isHeadless()) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr);
}

}  // namespace platform
