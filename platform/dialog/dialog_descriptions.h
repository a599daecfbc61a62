#pragma once
// The dialog descriptions built into the program (GtkBuilder text).

namespace platform {

// The description named `name`, or null.
const char* dialogDescription(const char* name);

}  // namespace platform
