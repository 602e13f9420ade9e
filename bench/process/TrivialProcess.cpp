// The smallest C++ program that uses the standard library's streams: what
// any process of ours costs before it does anything, for the memory figures.
#include <iostream>

int main() {
  std::cout << "trivial\n";
  return 0;
}
