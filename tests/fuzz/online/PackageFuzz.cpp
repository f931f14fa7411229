// Arbitrary bytes as a downloaded theme or thumbnail package: opening refuses what is not a
// zip archive, and every entry of one that opens can be read and its picture decoded (within
// the picture size limit) without crashing.
#include <cstdint>
#include <string>
#include <vector>

#include "records/ResourcePackage.h"
#include "resources/PngReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  auto package =
      tessaly::ResourcePackage::OpenFromBytes(std::vector<std::uint8_t>(data, data + size), &error);
  if (!package) return 0;
  for (const std::string& name : package->EntryNames()) {
    auto bytes = package->LoadEntry(name);
    if (!bytes) continue;
    tessaly::PngReader reader;
    if (!reader.OpenBytes(std::vector<unsigned char>(bytes->begin(), bytes->end()), name, error))
      continue;
    // Large pictures are legal; decoding them here only costs time.
    const auto pixels = static_cast<std::size_t>(reader.Size().width) *
                        static_cast<std::size_t>(reader.Size().height);
    if (pixels > 4'000'000) continue;
    std::vector<std::uint32_t> out(pixels);
    reader.Decode(out.data(), reader.Size().width, error);
  }
  package->Unload();
  return 0;
}
