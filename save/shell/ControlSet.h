#pragma once
// Controls of one kind a page resolves from its dialog items when it is
// built: a number the template lacks, or a control of another kind, throws
// there, at form build, not when a handler first reaches it.
#include <initializer_list>
#include <map>
#include <span>
#include <stdexcept>
#include <string>

#include "save/shell/DialogTemplate.h"

namespace savewright {

template <class T>
class ControlSet {
 public:
  ControlSet(const DialogItems& items, std::span<const int> ids) {
    for (int id : ids) byId_[id] = &items.Get<T>(id);
  }
  ControlSet(const DialogItems& items, std::initializer_list<int> ids)
      : ControlSet(items, std::span<const int>(ids.begin(), ids.size())) {}

  // Only numbers resolved when the page was built.
  T& operator[](int id) const {
    const auto it = byId_.find(id);
    if (it == byId_.end())
      throw std::logic_error("control " + std::to_string(id) + " is not resolved");
    return *it->second;
  }

 private:
  std::map<int, T*> byId_;
};

}  // namespace savewright
