/*
 * Builds sounds by adding sines and filtered noise into one buffer of doubles, then writes it as a
 * WAV file. The generators sum into the same samples, so sounds can overlap, and whatever runs
 * past the end of the buffer is dropped. Sums may exceed 1, so normalise belongs after the last
 * generator and before writeWav, which clips.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace tessaly {

namespace {

// Rises linearly over attack, then falls exponentially: one decay after the peak the level is
// about 0.37. An attack of 0 starts at full level without dividing by zero.
double Envelope(double t, double attack, double decay) {
  double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
  double d = t > attack ? std::exp(-(t - attack) / decay) : 1.0;
  return a * d;
}

// Small deterministic generator, so every build writes the same bytes.
struct Rng {
  // Must not be 0, or the shifts and xors would yield 0 forever.
  uint32_t s;
  double next() {
    s ^= s << 13; s ^= s >> 17; s ^= s << 5;
    return (s & 0xffffff) / double(0x1000000) * 2 - 1;
  }
};

// Low byte first, as WAV requires, whatever the host's byte order.
void Put16(std::ofstream& out, uint16_t v) { out.put(char(v & 255)); out.put(char(v >> 8)); }
void Put32(std::ofstream& out, uint32_t v) { Put16(out, v & 0xffff); Put16(out, v >> 16); }

}  // namespace

Wave::Wave(double seconds) : samples_(static_cast<size_t>(seconds * Rate), 0.0) {}

void Wave::tone(double start, double length, double f0, double f1, double amp, double attack,
                double decay) {
  size_t i0 = static_cast<size_t>(start * Rate);
  size_t n = static_cast<size_t>(length * Rate);
  double phase = 0;
  for (size_t k = 0; k < n && i0 + k < samples_.size(); ++k) {
    double t = k / double(Rate);
    double f = f0 + (f1 - f0) * (t / length);
    // Summing phase steps lets f glide without jumps; sin(2 pi f t) with a moving f would
    // overshoot f1.
    phase += 2 * M_PI * f / Rate;
    samples_[i0 + k] += std::sin(phase) * amp * Envelope(t, attack, decay);
  }
}

void Wave::bell(double start, double f, double amp, double decay) {
  const double ratios[] = {1.0, 2.01, 2.76, 4.07, 5.4};
  const double gains[] = {1.0, 0.45, 0.3, 0.16, 0.08};
  for (int i = 0; i < 5; ++i) {
    // After five decays the fundamental is down to about 0.7 percent, so little is cut off. The
    // fifth partial decays 3.8 times as fast.
    tone(start, decay * 5, f * ratios[i], f * ratios[i], amp * gains[i], 0.002, decay / (1 + i * 0.7));
  }
}

void Wave::noise(double start, double length, double centre, double centre1, double q,
                 double amp, double attack, double decay, uint32_t seed) {
  size_t i0 = static_cast<size_t>(start * Rate);
  size_t n = static_cast<size_t>(length * Rate);
  Rng rng{seed * 2654435761u + 1};
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (size_t k = 0; k < n && i0 + k < samples_.size(); ++k) {
    double t = k / double(Rate);
    // Keep the centre between 0 and half of Rate: above that sin(w) turns negative and the
    // filter's feedback grows instead of dying out.
    double fc = centre + (centre1 - centre) * (t / length);
    // Band-pass biquad, recomputed as the centre glides.
    double w = 2 * M_PI * fc / Rate, alpha = std::sin(w) / (2 * q), cw = std::cos(w);
    double a0 = 1 + alpha;
    double b0 = alpha / a0, b2 = -alpha / a0, a1 = -2 * cw / a0, a2 = (1 - alpha) / a0;
    double x = rng.next();
    double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1; x1 = x; y2 = y1; y1 = y;
    samples_[i0 + k] += y * amp * Envelope(t, attack, decay);
  }
}

void Wave::snap(double start, double amp, double brightness, uint32_t seed) {
  noise(start, 0.07, 2600 * brightness, 1800 * brightness, 1.4, amp * 2.2, 0.0008, 0.012, seed);
  noise(start, 0.05, 6000 * brightness, 5000 * brightness, 2.0, amp * 0.9, 0.0005, 0.006, seed + 1);
  tone(start, 0.08, 190, 120, amp * 0.45, 0.002, 0.018);
}

void Wave::normalise(double peak) {
  double m = 0;
  for (double s : samples_) m = std::max(m, std::abs(s));
  // A silent buffer has no peak to divide by and stays as it is.
  if (m > 0) for (double& s : samples_) s *= peak / m;
  // 0.004 s is 176 samples; the very last is multiplied by 0, so the sound ends without a click.
  size_t fade = std::min(samples_.size(), static_cast<size_t>(0.004 * Rate));
  for (size_t k = 0; k < fade; ++k) samples_[samples_.size() - 1 - k] *= k / double(fade);
}

bool Wave::writeWav(const std::string& path) const {
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  uint32_t bytes = static_cast<uint32_t>(samples_.size() * 2);
  // The RIFF size leaves out its own first 8 bytes: 44 of header less 8 is 36, plus the samples.
  out.write("RIFF", 4); Put32(out, 36 + bytes); out.write("WAVE", 4);
  out.write("fmt ", 4); Put32(out, 16); Put16(out, 1); Put16(out, 1);
  Put32(out, Rate); Put32(out, Rate * 2); Put16(out, 2); Put16(out, 16);
  out.write("data", 4); Put32(out, bytes);
  for (double s : samples_) {
    auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767));
    Put16(out, static_cast<uint16_t>(v));
  }
  return static_cast<bool>(out);
}

}  // namespace tessaly
