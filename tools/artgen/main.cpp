// Draws every picture of the game into a resource folder, or makes contact sheets of them.
//   artgen --out DIR [--threads N] [--manifest FILE]
//   artgen --sheet OUT.png --root DIR [--cols N] [--cell WxH] [--zoom Z] [--bg RRGGBB] NAME...
//   artgen --mock OUT.png --root DIR [--style N] [--back N] [--landscape] BACKGROUND_NAME

#include "ArtCatalog.h"
#include "ContactSheet.h"
#include "ResourceList.h"
#include "TableMock.h"

#include <fontconfig/fontconfig.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

// Returns 2 so that main can tell a bad command line from a failed run, which exits with 1.
int Usage() {
  std::fprintf(stderr,
               "usage: artgen --out DIR [--threads N] [--manifest FILE]\n"
               "       artgen --sheet OUT.png --root DIR [--cols N] [--cell WxH] [--zoom Z]"
               " [--bg RRGGBB] NAME...\n"
               "       artgen --mock OUT.png --root DIR [--style N] [--back N] [--landscape]"
               " BACKGROUND\n");
  return 2;
}

}  // namespace

// Modes are tried in the order mock, sheet, full render; if several are given, the first of these
// wins and the others are ignored.
int main(int argc, char** argv) {
  std::string out, manifest, sheet, root, mock;
  int style = 1, back = 0;
  bool landscape = false;
  // hardware_concurrency may report 0 when the count is unknown, hence the floor of 1.
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  int cols = 8, cellW = 200, cellH = 280;
  double zoom = 1;
  unsigned bg = 0x3A5A40;
  std::vector<std::string> names;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Steps `i` past the value it returns. With no argument left it gives an empty string, so a
    // trailing `--out` ends in the usage text and a trailing `--threads` becomes 1.
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--out") out = next();
    else if (a == "--threads") threads = static_cast<unsigned>(std::max(1, std::atoi(next().c_str())));
    else if (a == "--manifest") manifest = next();
    else if (a == "--sheet") sheet = next();
    else if (a == "--mock") mock = next();
    else if (a == "--style") style = std::atoi(next().c_str());
    else if (a == "--back") back = std::atoi(next().c_str());
    else if (a == "--landscape") landscape = true;
    else if (a == "--root") root = next();
    else if (a == "--cols") cols = std::max(1, std::atoi(next().c_str()));
    else if (a == "--zoom") zoom = std::atof(next().c_str());
    else if (a == "--bg") bg = static_cast<unsigned>(std::strtoul(next().c_str(), nullptr, 16));
    else if (a == "--cell") {
      std::string v = next();
      // Both numbers are required: "200x" converts only one and is refused.
      if (std::sscanf(v.c_str(), "%dx%d", &cellW, &cellH) != 2) return Usage();
    } else if (!a.empty() && a[0] == '-') return Usage();
    else names.push_back(a);
  }
  // Sets up fontconfig on the main thread, before any mode starts drawing.
  FcInit();
  if (!mock.empty()) {
    if (root.empty() || names.size() != 1) return Usage();
    return tessaly::TableMock::write(mock, root, style, back, names[0], landscape) ? 0 : 1;
  }
  if (!sheet.empty()) {
    if (root.empty()) return Usage();
    return tessaly::ContactSheet::write(sheet, root, names, cols, cellW, cellH, zoom, bg) ? 0 : 1;
  }
  if (out.empty()) return Usage();
  tessaly::ArtCatalog catalog;
  // The catalogue must be filled before it is rendered or its manifest written.
  tessaly::ResourceList::addAll(catalog);
  auto start = std::chrono::steady_clock::now();
  bool ok = catalog.render(out, threads);
  if (manifest.empty()) manifest = (std::filesystem::path(out) / "art_manifest.txt").string();
  // writeManifest stands on the left of && so that it still runs after a failed render; swapped,
  // it would be skipped.
  ok = catalog.writeManifest(manifest) && ok;
  // The time covers the manifest as well as the pictures.
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("artgen: %zu pictures in %.2f s on %u threads\n", catalog.jobs().size(), secs,
              threads);
  return ok ? 0 : 1;
}
