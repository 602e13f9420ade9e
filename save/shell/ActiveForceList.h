#pragma once
// The forces that have a ruler, in force-record order, each with the ruler's
// display name: how every page names and offers forces. The forces page
// rebuilds it on every load, before the other pages refill; it stays valid
// until the next load.
#include <string>
#include <vector>

namespace savewright {

class SaveDocument;

struct ActiveForce {
  int force = 0;     // force record 0-49
  std::string name;  // the ruler's officer display name, at most 11 GBK bytes
};

class ActiveForceList {
 public:
  static constexpr std::size_t kMaxNameBytes = 11;

  // A force is listed when its ruler number is below the officer count.
  void Rebuild(const SaveDocument& document);
  void Clear() { entries_.clear(); }

  int Count() const { return static_cast<int>(entries_.size()); }
  const std::vector<ActiveForce>& Entries() const { return entries_; }
  const ActiveForce& At(int index) const { return entries_.at(index); }
  // The entry's position for a force record, or -1 when the force is not listed.
  int IndexOfForce(int force) const;
  // The listed force's name, or nullptr when the force is not listed.
  const std::string* NameOfForce(int force) const;

 private:
  std::vector<ActiveForce> entries_;
};

}  // namespace savewright
