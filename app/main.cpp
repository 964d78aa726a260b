// Entry point. FIXME: opens the platform test window once the backends are in place.
#include <cstdio>

int main() {
  std::puts("morvane: nothing to show yet");
  return 0;
}
