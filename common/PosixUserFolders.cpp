/*
 * Picks the per-user state folder from the environment, XDG_STATE_HOME first and HOME second. An
 * empty result means there is none, and NoUserStateFolderReason supplies the wording for that
 * case.
 */
#include <cstdlib>
#include <filesystem>

#include "common/UserFolders.h"

namespace s9 {
namespace fs = std::filesystem;

std::string UserStateFolder() {
  // A relative XDG_STATE_HOME is invalid and ignored.
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state && fs::path(state).is_absolute()) return (fs::path(state) / "wright").string();
  const char* home = std::getenv("HOME");
  if (home && *home) return (fs::path(home) / ".local" / "state" / "wright").string();
  return {};
}

const char* NoUserStateFolderReason() {
  return "neither XDG_STATE_HOME nor HOME is set";
}

}  // namespace s9
