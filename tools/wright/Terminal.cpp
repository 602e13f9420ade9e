// The one call wright needs that the standard library lacks.
#include "tools/wright/Walker.h"

#ifdef _WIN32
#include <io.h>
#define WRIGHT_ISATTY _isatty
#else
#include <unistd.h>
#define WRIGHT_ISATTY isatty
#endif
#include <cstdio>

namespace wright {

bool StderrIsTerminal() {
  return WRIGHT_ISATTY(2) != 0;
}

}  // namespace wright
