#pragma once
// Run-time loading of a shared library by its Windows name. The game names its
// libraries the Windows way ("wuvorbis.dll"); here that becomes the platform's
// file name ("libwuvorbis.so"), looked up in the program's own folder only,
// never in the working folder or the system search path.
#include <string>

namespace platform {

// "name.dll" -> "libname.so"; any other name is taken as it stands.
std::string sharedLibraryFileName(const std::string& windowsName);

// The folder that holds the running program, with a trailing '/'.
std::string programFolder();

// Tests: look for libraries in `folder` instead of the program's folder
// (an empty string restores the program's folder).
void setLibraryFolder(const std::string& folder);

// A loaded library, or null when the file is missing or cannot be loaded.
void* loadLibrary(const std::string& windowsName);
// An exported symbol of a loaded library, or null when it has none.
void* findLibrarySymbol(void* library, const char* name);
void freeLibrary(void* library);

}  // namespace platform
