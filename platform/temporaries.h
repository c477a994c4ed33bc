#pragma once
// The temporary files that a whole write makes beside its target: short random names of one fixed
// pattern, whatever the target is called, each locked for as long as its writer lives, so that a stale
// one (its writer killed) is told from a live one by its lock alone, in whatever process or container
// the writer ran.
#include <functional>
#include <optional>
#include <string>

namespace platform {

// Takes a random temporary name in a folder (the folder's path, its "/" included): ".velkaro-" and 16
// hexadecimal digits, ".tmp". `take` makes the name or fails with errno set; a name already there
// (EEXIST) is given up for another, a few times over. The path taken; nothing, with errno set, when
// `take` failed otherwise or every name tried was there.
std::optional<std::string> takeTemporaryName(const std::string& folder,
                                             const std::function<bool(const std::string& name)>& take);

// Creates, exclusively, a temporary in a folder for the file `served` and locks it; gives its
// descriptor and sets its path in `name`, or -1 with errno set (EEXIST when every name tried was taken).
int createTemporary(const std::string& folder, const std::string& served, std::string& name);

// Removes the temporaries in a folder that nobody holds: names of the exact pattern whose lock can be
// taken. A live writer's temporary, and any other name, are left alone.
void removeStaleTemporaries(const std::string& folder);

} // namespace platform
