/*
 * Collects drawing jobs in a list, renders them to PNG files with cairo and can list their sizes
 * in a text file. Jobs are added first; render and writeManifest only read the list, so the worker
 * threads share it without a lock. Both take pixel sizes from the same rounding, so the manifest
 * agrees with the images.
 */
#include "ArtCatalog.h"

#include "PngWriter.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

namespace tessaly {

namespace {

int Pixels(double units, double scale) { return static_cast<int>(std::lround(units * scale)); }

bool RenderOne(const ArtJob& job, const std::string& root) {
  int w = Pixels(job.width, job.scale), h = Pixels(job.height, job.scale);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  cairo_scale(cr, job.scale, job.scale);
  Painter p(cr, job.scale);
  job.draw(p);
  cairo_destroy(cr);
  std::filesystem::path file = std::filesystem::path(root) / (job.name + ".png");
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::string error;
  const bool written = PngWriter::Write(s, file, error);
  cairo_surface_destroy(s);
  if (!written) {
    std::fprintf(stderr, "artgen: cannot write %s: %s\n", file.c_str(), error.c_str());
    return false;
  }
  return true;
}

}  // namespace

void ArtCatalog::add(std::string name, double width, double height, double scale,
                     std::function<void(Painter&)> draw) {
  jobs_.push_back({std::move(name), width, height, scale, std::move(draw)});
}

bool ArtCatalog::render(const std::string& root, unsigned threads) const {
  std::atomic<size_t> next{0};
  std::atomic<bool> ok{true};
  auto worker = [&] {
    // The shared counter hands each index to one worker, and a worker leaves once its number
    // reaches the list's size. A failed job clears ok, but the rest still run.
    for (size_t i = next++; i < jobs_.size(); i = next++) {
      if (!RenderOne(jobs_[i], root)) ok = false;
    }
  };
  std::vector<std::thread> pool;
  // Counts from 1 because the calling thread works too: 4 starts three extra threads, 0 or 1
  // starts none.
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  for (auto& t : pool) t.join();
  return ok;
}

bool ArtCatalog::writeManifest(const std::string& path) const {
  std::ofstream out(path);
  if (!out) return false;
  out << "# name pixel_width pixel_height design_width design_height\n";
  for (const auto& j : jobs_) {
    out << j.name << ' ' << Pixels(j.width, j.scale) << ' ' << Pixels(j.height, j.scale) << ' '
        << j.width << ' ' << j.height << '\n';
  }
  return static_cast<bool>(out);
}

}  // namespace tessaly
