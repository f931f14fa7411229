#pragma once
// Deterministic value noise and fractal sums of it, for felt, wood, clouds and terrain.

#include <cstdint>

namespace tessaly {

class Noise {
 public:
  explicit Noise(uint32_t seed) : seed_(seed) {}

  // Smooth noise in [-1, 1] with features about one unit apart.
  double value(double x, double y) const;
  // Sum of `octaves` layers of noise, each twice as fine and half as strong; about [-1, 1].
  double fbm(double x, double y, int octaves) const;
  // White noise in [0, 1) for a lattice point.
  double white(int x, int y) const;

 private:
  uint32_t seed_;
};

}  // namespace tessaly
