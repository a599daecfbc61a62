/*
 * Turns a Windows-style library name into the platform's shared-library file name and loads it
 * with dlopen from a single folder: the one set by setLibraryFolder, or else the running program's
 * folder read from /proc/self/exe. The symbol lookup and unload helpers take the handle
 * loadLibrary returns and do nothing with a null one.
 */
#include "platform/dynamic_library.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace platform {
namespace {

// The override lives in a function-local static; empty means "use programFolder()".
// setLibraryFolder always stores it with a trailing '/'.
std::string& libraryFolderOverride() {
    static std::string folder;
    return folder;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::string sharedLibraryFileName(const std::string& windowsName) {
    std::string lower;
    // Lowercased only to test the suffix, so "WuVorbis.DLL" matches; the result keeps the caller's
    // case: "libWuVorbis.so".
    for (char c : windowsName) lower += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    if (!endsWith(lower, ".dll")) return windowsName;
    return "lib" + windowsName.substr(0, windowsName.size() - 4) + ".so";
}

std::string programFolder() {
    char path[PATH_MAX];
    // readlink does not terminate the string, so its length n builds it; on failure the current
    // folder "./" is used.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (n <= 0) return "./";
    std::string exe(path, size_t(n));
    const size_t slash = exe.rfind('/');
    return slash == std::string::npos ? "./" : exe.substr(0, slash + 1);
}

void setLibraryFolder(const std::string& folder) {
    // A trailing '/' is added so folder and file name join directly: "/tmp/libs" becomes
    // "/tmp/libs/".
    libraryFolderOverride() = folder.empty() || endsWith(folder, "/") ? folder : folder + "/";
}

void* loadLibrary(const std::string& windowsName) {
    const std::string& override = libraryFolderOverride();
    const std::string folder = override.empty() ? programFolder() : override;
    // A path with a '/' makes dlopen skip the search path: only this folder counts.
    const std::string path = folder + sharedLibraryFileName(windowsName);
    return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* findLibrarySymbol(void* library, const char* name) {
    return library ? dlsym(library, name) : nullptr;
}

void freeLibrary(void* library) {
    if (library) dlclose(library);
}

}  // namespace platform
