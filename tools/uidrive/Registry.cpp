/*
 * Keeps program factories and command handlers in one shared registry and finds them again by
 * their script words. RegisterProgram and RegisterCommand fill it through GlobalRegistry, so they
 * have to run before a lookup can succeed. The number reader that the program adapters use for
 * their arguments is here too.
 */
#include "tools/uidrive/Registry.h"

namespace uidrive {

void Registry::AddProgram(std::string name, ProgramFactory factory) {
  programs_[std::move(name)] = std::move(factory);
}

void Registry::AddCommand(std::string words, CommandHandler handler) {
  commands_[std::move(words)] = std::move(handler);
}

const ProgramFactory* Registry::FindProgram(const std::string& name) const {
  auto it = programs_.find(name);
  return it == programs_.end() ? nullptr : &it->second;
}

// Joins the leading words with single blanks and goes on after a hit, so a longer command wins
// over a shorter one. Without a match `used` stays as it was.
const CommandHandler* Registry::FindCommand(const std::vector<std::string>& words,
                                            std::size_t& used) const {
  const CommandHandler* best = nullptr;
  std::string key;
  for (std::size_t n = 0; n < words.size(); ++n) {
    if (n > 0) key += ' ';
    key += words[n];
    if (auto it = commands_.find(key); it != commands_.end()) {
      best = &it->second;
      used = n + 1;
    }
  }
  return best;
}

std::vector<std::string> Registry::ProgramNames() const {
  std::vector<std::string> names;
  for (const auto& entry : programs_) names.push_back(entry.first);
  return names;
}

Registry& GlobalRegistry() {
  static Registry registry;
  return registry;
}

void RegisterProgram(std::string name, ProgramFactory factory) {
  GlobalRegistry().AddProgram(std::move(name), std::move(factory));
}

void RegisterCommand(std::string words, CommandHandler handler) {
  GlobalRegistry().AddCommand(std::move(words), std::move(handler));
}

bool ParseScriptNumber(const std::string& word, std::uint64_t& value) {
  int base = 10;
  std::size_t i = 0;
  if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
    base = 16;
    i = 2;
  }
  if (i >= word.size()) return false;
  std::uint64_t v = 0;
  for (; i < word.size(); ++i) {
    char c = word[i];
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      return false;
    // Tested before multiplying, so v cannot wrap: 1844674407370955161 followed by 5 is exactly
    // UINT64_MAX and passes, followed by 6 it is refused.
    if (v > (UINT64_MAX - digit) / base) return false;
    v = v * base + digit;
  }
  value = v;
  return true;
}

}  // namespace uidrive
