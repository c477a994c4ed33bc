#pragma once
// The temporary files that a whole write makes beside its target: short random names of one fixed
// pattern, whatever the target is called, each locked for as long as its writer lives, so that a stale
// one (its writer killed) is told from a live one by its lock alone, in whatever process or container
// the writer ran.
#include <string>

namespace platform {

// How many random names a write tries before it gives up (each is taken only if nobody has it).
constexpr int temporaryAttempts = 8;

// A new random temporary name in a folder (its path, the folder's "/" included): ".velkaro-" and 16
// hexadecimal digits, ".tmp".
std::string temporaryName(const std::string& folder);

// Creates, exclusively, a temporary in a folder for the file `served` and locks it; gives its
// descriptor and sets its path in `name`, or -1 with errno set (EEXIST when every name tried was taken).
int createTemporary(const std::string& folder, const std::string& served, std::string& name);

// Removes the temporaries in a folder that nobody holds: names of the exact pattern whose lock can be
// taken. A live writer's temporary, and any other name, are left alone.
void removeStaleTemporaries(const std::string& folder);

} // namespace platform
