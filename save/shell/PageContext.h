#pragma once
// Everything a page of the page host works with. The frame owns all of it for
// the whole run; pages keep the reference.
#include <string>
#include <vector>

namespace s9::ui {
class DesktopServices;
class ImageList;
}  // namespace s9::ui

namespace savewright {

class ActiveForceList;
class PageFrame;
class PageHost;
class SaveDocument;

struct PageContext {
  SaveDocument& document;
  s9::ui::DesktopServices& services;
  // Officers' faces by portrait number (64 x 80 each).
  const s9::ui::ImageList& portraits;
  // Rebuilt by the forces page on every load, before the other pages refill.
  ActiveForceList& activeForces;
  // Every officer's display name by number, made by the host on every load
  // before the pages refill, for the refills: a new officer's name is some
  // 350 bytes to convert, and several pages list every officer. An edit
  // since may have changed a name, so other code names officers itself.
  const std::vector<std::string>& officerNames;
  // Pages reach each other through the host, never through globals.
  PageHost& host;
  PageFrame& frame;
};

}  // namespace savewright
