#include "platform/gfx_device.h"
// Placeholder translation unit; the device is implemented with the shell work.
