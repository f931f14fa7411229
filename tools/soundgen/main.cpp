// Synthesises the game's sound effects as 16-bit mono WAV files.
//   soundgen OUT_DIR

#include "Wave.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using tessaly::Wave;

namespace {

// One output file: name becomes the file name before .wav, and seconds fixes the buffer length, so
// anything make adds beyond it is lost. Amplitudes inside make matter only relative to each other,
// since main scales the result to peak.
struct Recipe {
  const char* name;
  double seconds;
  std::function<void(Wave&)> make;
  double peak = 0.7;  // loudest sample, 0 to 1
};

// C major pitches used by the chimes.
constexpr double C5 = 523.25, E5 = 659.26, G5 = 783.99, C6 = 1046.5, E6 = 1318.5, G6 = 1568.0;
// The lower C minor pitches of the losing cue.
constexpr double C3 = 130.81, G3 = 196.0, C4 = 261.63, Eb4 = 311.13, G4 = 392.0;

// A soft rounded note: a slow-rising sine with a quiet octave above it, sagging a little in
// pitch by `sag` (0.02 is two percent) as it fades.
void MellowNote(Wave& w, double start, double f, double length, double amp, double sag) {
  // The decay is a fifth of the length, so a 1.4 s note falls with a time constant of 0.28 s; the
  // octave fades sooner.
  w.tone(start, length, f, f * (1 - sag), amp, 0.025, length / 5);
  w.tone(start, length, 2 * f, 2 * f * (1 - sag), amp * 0.22, 0.02, length / 8);
}

// Built on the first call and kept until the program exits, so the returned reference stays valid.
const std::vector<Recipe>& Recipes() {
  static const std::vector<Recipe> recipes = {
      {"putcard", 0.16, [](Wave& w) { w.snap(0.0, 0.8, 1.0, 11); }},
      {"flipcard", 0.22, [](Wave& w) {
         w.noise(0.0, 0.12, 900, 4200, 1.2, 0.9, 0.03, 0.035, 21);
         w.snap(0.1, 0.55, 1.15, 22);
       }},
      {"dealcard", 1.3, [](Wave& w) {
         for (int i = 0; i < 18; ++i) {
           // The small i % 3 shift makes the spacing uneven. The last card starts at 1.105 + 0.012
           // = 1.117 s and its snap ends near 1.23 s, inside the 1.3 s buffer; more cards need a
           // longer one.
           double t = i * 0.065 + (i % 3) * 0.006;
           w.noise(t, 0.05, 1500, 3800, 1.3, 0.55, 0.008, 0.014, 30 + i);
           w.snap(t + 0.03, 0.28, 0.9 + (i % 4) * 0.05, 60 + i);
         }
       }},
      {"miniDeal", 0.5, [](Wave& w) {
         for (int i = 0; i < 5; ++i) {
           double t = i * 0.07;
           w.noise(t, 0.05, 1400, 3600, 1.3, 0.6, 0.008, 0.014, 90 + i);
           w.snap(t + 0.03, 0.32, 1.0, 100 + i);
         }
       }},
      {"playundo", 0.24, [](Wave& w) {
         // The centre glides downwards here, the reverse of the rising sweep in flipcard.
         w.noise(0.0, 0.14, 4200, 900, 1.2, 0.9, 0.01, 0.05, 41);
         w.snap(0.12, 0.4, 0.85, 42);
       }},
      {"clickerror", 0.28, [](Wave& w) {
         for (int k = 0; k < 2; ++k) {
           double t = k * 0.11;
           w.tone(t, 0.12, 262, 220, 0.6, 0.003, 0.035);
           // An octave above the tone before it, quieter and quicker to fade.
           w.tone(t, 0.12, 524, 440, 0.18, 0.003, 0.02);
           w.noise(t, 0.03, 800, 600, 1.0, 0.3, 0.001, 0.008, 50 + k);
         }
       }},
      {"collect", 0.9, [](Wave& w) {
         const double notes[] = {C6, E6, G6};
         // Each bell lasts 5 * 0.18 = 0.9 s, so the later two are cut by the end of the buffer and
         // rely on the closing fade in normalise.
         for (int i = 0; i < 3; ++i) w.bell(i * 0.07, notes[i], 0.5, 0.18);
         w.noise(0.0, 0.5, 7000, 9000, 3.0, 0.12, 0.05, 0.12, 61);
       }},
      {"wingame", 1.9, [](Wave& w) {
         const double notes[] = {C5, E5, G5, C6, G5, C6, E6};
         const double times[] = {0, 0.12, 0.24, 0.36, 0.6, 0.72, 0.84};
         for (int i = 0; i < 7; ++i) {
           // The last note is louder and rings about twice as long as the others.
           w.bell(times[i], notes[i], i == 6 ? 0.6 : 0.42, i == 6 ? 0.35 : 0.16);
           w.tone(times[i], 0.3, notes[i] / 2, notes[i] / 2, 0.12, 0.01, 0.08);
         }
         w.noise(0.84, 0.9, 8000, 10000, 4.0, 0.1, 0.1, 0.25, 71);
       }},
      {"gamelost", 2.0, [](Wave& w) {
         // Three notes falling through C minor, then a low chord that sighs away.
         const double notes[] = {G4, Eb4, C4};
         for (int i = 0; i < 3; ++i) MellowNote(w, i * 0.2, notes[i], 0.9, 0.4, 0.0);
         MellowNote(w, 0.6, C3, 1.4, 0.35, 0.02);
         MellowNote(w, 0.6, G3, 1.4, 0.22, 0.02);
         MellowNote(w, 0.62, Eb4, 1.3, 0.12, 0.02);
       }, 0.45},  // its low notes carry more energy than the chimes: kept quieter than a win
      {"fireworksound", 2.4, [](Wave& w) {
         const double starts[] = {0.0, 0.55, 1.05};
         for (int b = 0; b < 3; ++b) {
           double t = starts[b];
           // Each burst is a rising whistle, a low bang as it ends at t + 0.35, then 14 crackles
           // from t + 0.42.
           w.tone(t, 0.35, 900 + b * 150, 2200 + b * 200, 0.12, 0.05, 0.2);
           w.noise(t + 0.35, 0.3, 300, 120, 0.7, 1.0, 0.002, 0.06, 80 + b);
           for (int k = 0; k < 14; ++k) {
             double c = t + 0.42 + k * 0.045 + (k % 3) * 0.013;
             // Steps of 20 per burst exceed the 14 crackles, so no two crackles share a seed.
             w.noise(c, 0.02, 4500 + (k % 4) * 700, 4000, 2.5, 0.35, 0.0005, 0.004, 200 + b * 20 + k);
           }
         }
       }},
      {"crownshow", 1.4, [](Wave& w) {
         const double notes[] = {G5, C6, E6, G6, C6 * 2};
         for (int i = 0; i < 5; ++i) w.bell(i * 0.06, notes[i], 0.38, 0.22);
         // Ten faint chirps, each rising 400 Hz and starting 180 Hz above the one before.
         for (int k = 0; k < 10; ++k) w.tone(0.3 + k * 0.05, 0.3, 2800 + k * 180, 3200 + k * 180, 0.05, 0.01, 0.06);
         w.noise(0.0, 1.0, 6000, 11000, 3.0, 0.1, 0.2, 0.3, 91);
       }},
  };
  return recipes;
}

}  // namespace

// Exits with 2 on wrong usage, 1 if some file could not be written and 0 otherwise.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundgen OUT_DIR\n");
    return 2;
  }
  std::filesystem::path dir = argv[1];
  std::error_code ec;
  // Taking ec keeps this from throwing. A directory that could not be made shows up below, when
  // writeWav fails to open its file.
  std::filesystem::create_directories(dir, ec);
  bool ok = true;
  for (const Recipe& r : Recipes()) {
    Wave w(r.seconds);
    r.make(w);
    // Has to come between make and writeWav: overlapping sounds can sum past 1, and writeWav would
    // flatten those peaks.
    w.normalise(r.peak);
    std::string file = (dir / (std::string(r.name) + ".wav")).string();
    if (!w.writeWav(file)) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", file.c_str());
      // Carries on with the remaining sounds, so one run reports every file that fails.
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
