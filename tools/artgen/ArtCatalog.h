#pragma once
// The list of every picture the game ships: resource name, size and how to draw it. Drawing
// runs on several threads; each picture is independent and lands at <root>/<name>.png.

#include "Painter.h"

#include <functional>
#include <string>
#include <vector>

namespace tessaly {

struct ArtJob {
  std::string name;      // resource name, e.g. "Textures/GameScreen/background_0_v"
  double width = 0;      // design units
  double height = 0;
  double scale = 1;      // pixels per design unit
  std::function<void(Painter&)> draw;
};

class ArtCatalog {
 public:
  void add(std::string name, double width, double height, double scale,
           std::function<void(Painter&)> draw);
  const std::vector<ArtJob>& jobs() const { return jobs_; }

  // Renders every job under `root` with `threads` workers; returns false if any PNG failed.
  bool render(const std::string& root, unsigned threads) const;
  // Writes one line per job: name, pixel size and design size.
  bool writeManifest(const std::string& path) const;

 private:
  std::vector<ArtJob> jobs_;
};

}  // namespace tessaly
