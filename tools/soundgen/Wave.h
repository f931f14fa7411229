#pragma once
// A mono sample buffer at 44.1 kHz with the few building blocks the game's sounds are made
// of, and a writer for 16-bit PCM WAV files.

#include <cstdint>
#include <string>
#include <vector>

namespace tessaly {

class Wave {
 public:
  static constexpr int Rate = 44100;

  explicit Wave(double seconds);

  // Adds a sine partial starting at `start` s: frequency glides from f0 to f1, amplitude
  // rises over `attack` s and decays exponentially with time constant `decay` s.
  void tone(double start, double length, double f0, double f1, double amp, double attack,
            double decay);
  // A bell: a few inharmonic partials of `f`, higher ones dying faster.
  void bell(double start, double f, double amp, double decay);
  // Band-passed noise burst around `centre` Hz (gliding to `centre1`), with an envelope like `tone`.
  void noise(double start, double length, double centre, double centre1, double q, double amp,
             double attack, double decay, uint32_t seed);
  // A card snap: a bright click over a soft low thump.
  void snap(double start, double amp, double brightness, uint32_t seed);

  // Scales the peak to `peak` (0..1) and fades the last milliseconds to silence.
  void normalise(double peak);
  bool writeWav(const std::string& path) const;
  double seconds() const { return samples_.size() / double(Rate); }

 private:
  std::vector<double> samples_;
};

}  // namespace tessaly
