/*
 * Hashes a seed and lattice point into a repeatable number, blends the four corners around a
 * position, and sums such layers at rising frequency.
 */
#include "Noise.h"

#include <cmath>

namespace tessaly {

namespace {

uint32_t Mix(uint32_t x) {
  x ^= x >> 16; x *= 0x7feb352d; x ^= x >> 15; x *= 0x846ca68b; x ^= x >> 16;
  return x;
}

double Fade(double t) { return t * t * (3 - 2 * t); }

}  // namespace

double Noise::white(int x, int y) const {
  uint32_t h = Mix(seed_ ^ Mix(static_cast<uint32_t>(x) * 0x27d4eb2du ^
                               Mix(static_cast<uint32_t>(y) * 0x165667b1u)));
  return (h & 0xffffff) / double(0x1000000);
}

double Noise::value(double x, double y) const {
  // Floor rather than a cast keeps negative positions right: -0.3 lies in cell -1 at 0.7.
  double fx = std::floor(x), fy = std::floor(y);
  int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  double tx = Fade(x - fx), ty = Fade(y - fy);
  double a = white(ix, iy), b = white(ix + 1, iy);
  double c = white(ix, iy + 1), d = white(ix + 1, iy + 1);
  double top = a + (b - a) * tx, bottom = c + (d - c) * tx;
  return (top + (bottom - top) * ty) * 2 - 1;
}

double Noise::fbm(double x, double y, int octaves) const {
  double sum = 0, amp = 0.5, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += value(x, y) * amp;
    norm += amp;
    x = x * 2.03 + 17.1;
    y = y * 2.03 - 9.7;
    amp *= 0.5;
  }
  // Dividing by the total weight keeps the range the same for any octave count from one up.
  return sum / norm;
}

}  // namespace tessaly
