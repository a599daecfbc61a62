/*
 * Keeps one process-wide copy of the arguments in a function-local static, set either from main's
 * argv or from a prepared list.
 */
#include "platform/process_args.h"

namespace platform {
namespace {
std::vector<std::string>& storage() {
    static std::vector<std::string> args;
    return args;
}
}  // namespace

void setProcessArguments(int argc, char** argv) {
    std::vector<std::string> args;
    // A null entry becomes an empty string.
    for (int i = 0; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    storage() = std::move(args);
}

void setProcessArguments(std::vector<std::string> args) { storage() = std::move(args); }

const std::vector<std::string>& processArguments() { return storage(); }

}  // namespace platform
