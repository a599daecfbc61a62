#pragma once
// The tool's window icon (internal to the dialog layer).
#include <gtk/gtk.h>

namespace platform {

// A flying disc seen from above, at 32 x 32 and 16 x 16 pixels; the caller
// owns the list and its pixbufs.
GList* makeDialogIcons();

}  // namespace platform
