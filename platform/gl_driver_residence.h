#pragma once
// Keeps the OpenGL driver mapped for the life of the process.

namespace platform {

// Call once a GL context exists (its driver is loaded by then); later calls
// do nothing.
void keepGlDriverResident();

}  // namespace platform
