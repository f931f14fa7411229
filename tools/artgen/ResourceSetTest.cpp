// Checks the built resource folder against the list of resources the game asks for: every
// file is there, pictures decode at their listed size and are not blank, sounds are playable
// 16-bit WAV, fonts are real font files.

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Width and height stay 0 when a line of the list gives only a path, as one without a size field
// does.
struct Entry {
  std::string path;
  int width = 0, height = 0;
};

// An unreadable list gives an empty vector rather than an error. The loops in the later tests
// would then check nothing, so EveryRequiredResourceExists asserts that the list is not empty.
std::vector<Entry> ReadRequired() {
  std::vector<Entry> entries;
  std::ifstream in(REQUIRED_RESOURCES);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    Entry e;
    std::string size;
    fields >> e.path >> size;
    // A field such as "256x128" sets width 256 and height 128.
    if (!size.empty()) std::sscanf(size.c_str(), "%dx%d", &e.width, &e.height);
    entries.push_back(e);
  }
  return entries;
}

fs::path Root() { return fs::path(TESSALY_RESOURCE_DIR); }

bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Returns at most `limit` bytes. Reading past the end of a short file is fine: gcount tells how
// much arrived and the vector shrinks to that, so a file that cannot be opened yields an empty
// vector.
std::vector<char> ReadBytes(const fs::path& p, size_t limit) {
  std::ifstream in(p, std::ios::binary);
  std::vector<char> bytes(limit);
  in.read(bytes.data(), static_cast<std::streamsize>(limit));
  bytes.resize(static_cast<size_t>(in.gcount()));
  return bytes;
}

// Plain char may be signed, so each byte goes through uint8_t to stop values from 0x80 up
// spreading sign bits over the others. The top byte is widened first so that its shift stays
// unsigned. Bytes 44 AC 00 00 give 44100.
uint32_t Le32(const char* p) {
  return uint8_t(p[0]) | uint8_t(p[1]) << 8 | uint8_t(p[2]) << 16 | uint32_t(uint8_t(p[3])) << 24;
}
uint16_t Le16(const char* p) { return static_cast<uint16_t>(uint8_t(p[0]) | uint8_t(p[1]) << 8); }

TEST(ResourceSetTest, EveryRequiredResourceExists) {
  auto entries = ReadRequired();
  ASSERT_GT(entries.size(), 0u) << "cannot read " << REQUIRED_RESOURCES;
  std::vector<std::string> missing;
  for (const auto& e : entries) {
    if (!fs::is_regular_file(Root() / e.path) || fs::file_size(Root() / e.path) == 0) {
      missing.push_back(e.path);
    }
  }
  // The message is evaluated only when the expectation fails, so front() is not called on an empty
  // vector.
  EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first: " << missing.front();
}

TEST(ResourceSetTest, PicturesDecodeAtTheirSizeAndAreNotBlank) {
  for (const auto& e : ReadRequired()) {
    if (!EndsWith(e.path, ".png")) continue;
    std::string file = (Root() / e.path).string();
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
    // Cairo reports a missing or broken PNG through the surface status, not a null pointer, so
    // this check must come before the size and pixel reads.
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << e.path;
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    EXPECT_EQ(w, e.width) << e.path;
    EXPECT_EQ(h, e.height) << e.path;
    // A picture whose drawing silently did nothing comes out fully transparent.
    bool inked = false;
    const unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    // Looking at every third row is enough to find ink, and both loops stop at the first pixel
    // with non-zero alpha, held in the top byte.
    for (int y = 0; y < h && !inked; y += 3) {
      const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
      for (int x = 0; x < w && !inked; ++x) inked = (row[x] >> 24) != 0;
    }
    EXPECT_TRUE(inked) << e.path << " is blank";
    cairo_surface_destroy(s);
  }
}

TEST(ResourceSetTest, SoundsArePlayableWav) {
  for (const auto& e : ReadRequired()) {
    if (!EndsWith(e.path, ".wav")) continue;
    // Reads up to 4 MiB. Three seconds of 16-bit stereo at 44100 Hz need about 530 KB, so a sound
    // within the length limit fits whole.
    auto bytes = ReadBytes(Root() / e.path, 1 << 22);
    ASSERT_GE(bytes.size(), 44u) << e.path;
    const char* b = bytes.data();
    EXPECT_EQ(std::memcmp(b, "RIFF", 4), 0) << e.path;
    EXPECT_EQ(std::memcmp(b + 8, "WAVE", 4), 0) << e.path;
    EXPECT_EQ(Le16(b + 20), 1) << e.path << " is not PCM";
    EXPECT_EQ(Le32(b + 24), 44100u) << e.path;
    EXPECT_EQ(Le16(b + 34), 16) << e.path;
    // The fixed offsets expect the plain 44-byte header, with the samples right behind it and
    // nothing after them.
    uint32_t dataBytes = Le32(b + 40);
    EXPECT_EQ(dataBytes + 44, bytes.size()) << e.path;
    // Two bytes per sample, then rate, then channel count: 88200 bytes in mono make 1 second.
    double seconds = dataBytes / 2.0 / 44100 / Le16(b + 22);
    EXPECT_GT(seconds, 0.05) << e.path;
    EXPECT_LT(seconds, 3.0) << e.path;
    int peak = 0;
    // The cast to int16_t brings back the sign, and abs works on int, so -32768 gives 32768.
    for (size_t i = 44; i + 1 < bytes.size(); i += 2) {
      peak = std::max(peak, std::abs(static_cast<int16_t>(Le16(b + i))));
    }
    EXPECT_GT(peak, 8000) << e.path << " is nearly silent";
  }
}

TEST(ResourceSetTest, FontsAreFontFiles) {
  for (const auto& e : ReadRequired()) {
    if (!EndsWith(e.path, ".ttf") && !EndsWith(e.path, ".ttc")) continue;
    auto head = ReadBytes(Root() / e.path, 4);
    ASSERT_EQ(head.size(), 4u) << e.path;
    std::string tag(head.begin(), head.end());
    // Accepts the collection, OpenType and Apple tags, or the bytes 0 1 0 0 that open a TrueType
    // file.
    bool font = tag == "ttcf" || tag == "OTTO" || tag == "true" ||
                (head[0] == 0 && head[1] == 1 && head[2] == 0 && head[3] == 0);
    EXPECT_TRUE(font) << e.path;
  }
}

TEST(ResourceSetTest, ManifestListsOnlyFilesThatExist) {
  std::ifstream in(Root() / "art_manifest.txt");
  ASSERT_TRUE(in) << "no art_manifest.txt in " << Root();
  std::string line;
  int listed = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    // The name ends at the first space. Without one, find returns npos and substr keeps the whole
    // line.
    std::string name = line.substr(0, line.find(' '));
    EXPECT_TRUE(fs::is_regular_file(Root() / (name + ".png"))) << name;
    ++listed;
  }
  EXPECT_GT(listed, 0);
}

}  // namespace
