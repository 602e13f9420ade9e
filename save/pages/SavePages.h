#pragma once
// Savewright put together: the main window with its six pages in tab order.
#include <memory>

#include "common/ui/DesktopServices.h"
#include "save/shell/MainWindow.h"

namespace savewright {

// Adds the six pages to the host: forces, officers, cities, districts,
// units, treasures.
void AddSavePages(PageHost& host);

// The program's main window as its start creates it.
std::unique_ptr<MainWindow> CreateSavewright(s9::ui::DesktopServices& services);

}  // namespace savewright
