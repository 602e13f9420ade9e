#pragma once
// The programs and extra commands registered with uidrive.
#include <map>
#include <string>
#include <vector>

#include "tools/uidrive/DrivenProgram.h"

namespace uidrive {

class Registry {
 public:
  void AddProgram(std::string name, ProgramFactory factory);
  void AddCommand(std::string words, CommandHandler handler);
  const ProgramFactory* FindProgram(const std::string& name) const;
  // The longest registered command matching the leading words; `used` is
  // set to the number of words it takes.
  const CommandHandler* FindCommand(const std::vector<std::string>& words, std::size_t& used) const;
  std::vector<std::string> ProgramNames() const;

 private:
  std::map<std::string, ProgramFactory> programs_;
  std::map<std::string, CommandHandler> commands_;
};

// The registry RegisterProgram and RegisterCommand fill.
Registry& GlobalRegistry();

}  // namespace uidrive
