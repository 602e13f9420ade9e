#pragma once
// Everything a page of the page host works with. The frame owns all of it for
// the whole run; pages keep the reference.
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
  // Pages reach each other through the host, never through globals.
  PageHost& host;
  PageFrame& frame;
};

}  // namespace savewright
