#pragma once
// Headless Savewright started as a person starts it, with the sample save of
// one variant open: what the page benchmarks measure from.
#include <memory>
#include <sstream>
#include <string>

#include "common/ui/ScriptedServices.h"
#include "save/shell/MainWindow.h"

namespace savewright::bench {

class SampleSession {
 public:
  explicit SampleSession(bool extended);
  // Whether the save opened with nothing shown; else Shown() says what was.
  bool Opened() const;
  std::string Shown() const { return shown_.str(); }
  MainWindow& Main() { return *main_; }

 private:
  std::ostringstream shown_;
  s9::ui::ScriptedServices services_;
  std::unique_ptr<MainWindow> main_;
};

}  // namespace savewright::bench
