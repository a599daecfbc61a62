// vorn_message_box TITLE TEXT: one message box with an OK button, drawn by
// GTK with the desktop's fonts (the Japanese of the game's messages
// included, with the font the game installs). The game runs it from its own
// folder when the desktop offers no dialog tool of its own
// (platform/box_process.h). OK, Escape and the close box end it.
#include <gtk/gtk.h>

namespace {
constexpr int kUsageError = 2;
constexpr int kNoDisplay = 1;
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return kUsageError;
    if (!gtk_init_check(nullptr, nullptr)) return kNoDisplay;
    GtkWidget* box = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_INFO, GTK_BUTTONS_OK, "%s",
                                            argv[2]);
    gtk_window_set_title(GTK_WINDOW(box), argv[1]);
    gtk_window_set_position(GTK_WINDOW(box), GTK_WIN_POS_CENTER);
    gtk_dialog_run(GTK_DIALOG(box));
    gtk_widget_destroy(box);
    return 0;
}
