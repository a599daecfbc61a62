#include "platform/gl_driver_residence.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <string_view>
#include <vector>

namespace platform {

namespace {

// Mesa's drivers: "<name>_dri.so", loaded by the GL library at run time.
constexpr std::string_view kDriverSuffix = "_dri.so";

int collectDrivers(dl_phdr_info* info, size_t, void* found) {
    const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
    if (name.ends_with(kDriverSuffix)) static_cast<std::vector<std::string>*>(found)->emplace_back(name);
    return 0;
}

}  // namespace

// The driver holds a few blocks for as long as it is loaded, referenced from
// its own data only, and the GL library unloads it when the display closes,
// just before the process ends. Unmapped, those blocks would read as lost to
// a leak checker, which could no longer even name the library that made
// them. Kept mapped (a reference that is never given back, and no unloading),
// the driver stays like the libraries linked at start.
void keepGlDriverResident() {
    static bool done = false;
    if (done) return;
    done = true;
    std::vector<std::string> drivers;
    dl_iterate_phdr(collectDrivers, &drivers);
    for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace platform
