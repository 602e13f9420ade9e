#pragma once
// What a page may ask of the main window: its size and the folders it keeps.
#include <string>

namespace savewright {

class PageFrame {
 public:
  virtual ~PageFrame() = default;
  // Moves the main window to a new outer size (title bar and menu included),
  // keeping its position; the page host follows the new client area.
  virtual void ResizeMainWindow(int width, int height) = 0;
  virtual const std::string& StartFolder() const = 0;
  virtual const std::string& GameFolder() const = 0;
  // The folder of the last save opened, without a trailing separator.
  virtual const std::string& SaveFolder() const = 0;
};

}  // namespace savewright
