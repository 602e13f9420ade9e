/*
 * Passes the arguments and standard streams to RunWright and returns its result.
 */
#include <iostream>

#include "tools/wright/Commands.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return wright::RunWright(argc, argv, std::cout, std::cerr);
}
