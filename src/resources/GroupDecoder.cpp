/*
 * Loads a group of picture files into textures and returns the sprites that refer to them. Decode
 * either packs the pictures onto shared atlas pages or gives each its own texture, and appends the
 * textures it makes to the caller's list. File reading and pixel decoding run through ParallelFor,
 * with failures carried as error texts. A picture that fails is logged and left out of the group
 * without stopping the others.
 */
#include "resources/GroupDecoder.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/Log.h"
#include "resources/AtlasPacker.h"
#include "resources/ParallelFor.h"
#include "resources/PngReader.h"

namespace tessaly {
namespace {

// Keeps one picture's state between the passes: the reader opened for the header later decodes the
// pixels, and the placement links the picture to its page.
struct Picture {
  PictureFile file;
  PngReader reader;
  std::string error;  // set by a worker when the picture cannot be used
  AtlasPacker::Placement placement;
  std::vector<std::uint32_t> pixels;  // only for a picture with a texture of its own
};

// Repeats the picture's outermost pixels into the ring around it.
void ExtrudeEdges(std::uint32_t* page, int stride, const RectI& r) {
  // The side columns come first because the row copies below take r.w + 2 pixels, side ring
  // included, which also fills the four corners. The rectangle needs a free pixel on every side,
  // which AtlasPacker reserves.
  for (int y = r.y; y < r.y + r.h; ++y) {
    std::uint32_t* row = page + static_cast<size_t>(y) * stride;
    row[r.x - 1] = row[r.x];
    row[r.x + r.w] = row[r.x + r.w - 1];
  }
  auto copyRow = [&](int from, int to) {
    std::copy_n(page + static_cast<size_t>(from) * stride + r.x - 1, r.w + 2, page + static_cast<size_t>(to) * stride + r.x - 1);
  };
  copyRow(r.y, r.y - 1);
  copyRow(r.y + r.h - 1, r.y + r.h);
}

// Covers the ring as well as the picture, so nothing from a failed decode stays on the shared
// page.
void ClearRect(std::uint32_t* page, int stride, const RectI& r) {
  for (int y = r.y - 1; y <= r.y + r.h; ++y) std::fill_n(page + static_cast<size_t>(y) * stride + r.x - 1, r.w + 2, 0u);
}

// Returns true for a damaged picture, so it can serve both as the erase_if predicate and as a skip
// test.
bool LogIfDamaged(const Picture& picture) {
  if (picture.error.empty()) return false;
  Log("skipping sprite " + picture.file.name + ": " + picture.error);
  return true;
}

// One Decode call: the pictures, the renderer and the textures made so far.
class Decoding {
 public:
  Decoding(Renderer& renderer, std::vector<TextureId>& textures) : renderer_(renderer), textures_(textures) {}

  void PackAtlas(std::vector<Picture>& pictures, SpriteGroup& group);
  void MakeSeparateTextures(std::vector<Picture>& pictures, SpriteGroup& group);

 private:
  // Records only real textures in the caller's list but hands back a failed one too, so that
  // pageTextures keeps one entry per page.
  TextureId Keep(TextureId texture) {
    if (texture) textures_.push_back(texture);
    return texture;
  }
  void AddOnPage(SpriteGroup& group, const Picture& picture, TextureId texture, RectI source) {
    // When a page's texture could not be made, its pictures are left out of the group.
    if (!texture) return;
    Sprite sprite{texture, source};
    sprite.pixelsPerUnit = picture.file.pixelsPerUnit;
    group.emplace(picture.file.name, sprite);
  }

  Renderer& renderer_;
  std::vector<TextureId>& textures_;
};

// Must finish before the sizes are collected: removing pictures shifts the indices that placements
// are matched by.
void ReadHeaders(std::vector<Picture>& pictures) {
  ParallelFor::Run(pictures.size(), [&](size_t i) { pictures[i].reader.Open(pictures[i].file.file, pictures[i].error); });
  // Logging stays on this thread; a damaged picture is left out and the rest still load.
  std::erase_if(pictures, LogIfDamaged);
}

// Runs in passes that depend on each other: headers give sizes, sizes give the layout, the layout
// gives page memory, and only then can the pictures be decoded into place. Textures are made after
// the decoding pass, and sprites last.
void Decoding::PackAtlas(std::vector<Picture>& pictures, SpriteGroup& group) {
  ReadHeaders(pictures);
  std::vector<SizeI> sizes;
  for (const Picture& picture : pictures) sizes.push_back(picture.reader.Size());
  AtlasPacker::Layout layout = AtlasPacker::Pack(sizes);
  // Fresh page memory is slow to touch the first time; clear it in bands on every thread.
  constexpr size_t kBandPixels = size_t{1} << 18;
  std::vector<std::unique_ptr<std::uint32_t[]>> pages;
  std::vector<std::pair<std::uint32_t*, size_t>> bands;
  for (const SizeI& size : layout.pages) {
    const size_t count = static_cast<size_t>(size.width) * static_cast<size_t>(size.height);
    // Plain new[] leaves the pixels uninitialised, which keeps the clearing for the bands;
    // make_unique would zero the whole page here on one thread.
    pages.emplace_back(new std::uint32_t[count]);
    // A page of 600000 pixels gives two bands of 262144 and a last one of 75712.
    for (size_t at = 0; at < count; at += kBandPixels) bands.emplace_back(pages.back().get() + at, std::min(kBandPixels, count - at));
  }
  ParallelFor::Run(bands.size(), [&](size_t b) { std::fill_n(bands[b].first, bands[b].second, 0u); });
  for (size_t i = 0; i < pictures.size(); ++i) {
    pictures[i].placement = layout.placements[i];
    const SizeI size = pictures[i].reader.Size();
    if (pictures[i].placement.page < 0) pictures[i].placement.rect = {0, 0, size.width, size.height};
  }

  // Workers write to the same pages without a lock because the cells, rings included, do not
  // overlap, and each index touches only its own Picture.
  ParallelFor::Run(pictures.size(), [&](size_t i) {
    Picture& picture = pictures[i];
    const AtlasPacker::Placement& at = picture.placement;
    if (at.page < 0) {  // too large to share a page
      picture.pixels.resize(static_cast<size_t>(at.rect.w) * static_cast<size_t>(at.rect.h));
      // The result is not tested here; the error text is picked up by LogIfDamaged in the last
      // loop.
      picture.reader.Decode(picture.pixels.data(), at.rect.w, picture.error);
      return;
    }
    std::uint32_t* page = pages[static_cast<size_t>(at.page)].get();
    const int stride = layout.pages[static_cast<size_t>(at.page)].width;
    // The target is the picture's top left pixel on the page, and the stride is the page width, so
    // that each picture row lands one page row further down.
    if (picture.reader.Decode(page + static_cast<size_t>(at.rect.y) * stride + at.rect.x, stride, picture.error)) {
      ExtrudeEdges(page, stride, at.rect);
    } else {
      ClearRect(page, stride, at.rect);
    }
  });

  std::vector<TextureId> pageTextures;
  for (size_t p = 0; p < pages.size(); ++p) {
    const SizeI size = layout.pages[p];
    pageTextures.push_back(Keep(renderer_.CreateTexture(size.width, size.height, pages[p].get())));
    pages[p].reset();  // free the page's pixels as soon as they are on the texture
  }
  for (Picture& picture : pictures) {
    // Header failures are already gone; this catches the pictures whose pixels failed to decode.
    if (LogIfDamaged(picture)) continue;
    const AtlasPacker::Placement& at = picture.placement;
    if (at.page >= 0) {
      AddOnPage(group, picture, pageTextures[static_cast<size_t>(at.page)], at.rect);
      continue;
    }
    GroupDecoder::Decoded whole{std::move(picture.pixels), {at.rect.w, at.rect.h}, {}};
    const Sprite sprite = GroupDecoder::Upload(renderer_, picture.file, std::move(whole), textures_);
    if (sprite.Valid()) group.emplace(picture.file.name, sprite);
  }
}

// Each picture has its own slot in decoded, filled by decode and emptied by upload. Moving the
// slot into Upload lets its pixels go early instead of holding the whole group in memory. The slot
// must be filled before upload runs for the same index.
void Decoding::MakeSeparateTextures(std::vector<Picture>& pictures, SpriteGroup& group) {
  // Workers read and decode; this thread makes each texture as soon as its picture is ready.
  std::vector<GroupDecoder::Decoded> decoded(pictures.size());
  auto decode = [&](size_t i) { decoded[i] = GroupDecoder::Read(pictures[i].file.file); };
  auto upload = [&](size_t i) {
    const Sprite sprite = GroupDecoder::Upload(renderer_, pictures[i].file, std::move(decoded[i]), textures_);
    if (sprite.Valid()) group.emplace(pictures[i].file.name, sprite);
  };
  ParallelFor::Pipeline(pictures.size(), decode, upload);
}

}  // namespace

// Takes the file list by value and moves the entries into the working pictures. The textures list
// is only appended to, so entries already there stay.
SpriteGroup GroupDecoder::Decode(Renderer& renderer, std::vector<PictureFile> files, GroupPacking packing,
                                 std::vector<TextureId>& textures) {
  std::vector<Picture> pictures(files.size());
  for (size_t i = 0; i < files.size(); ++i) pictures[i].file = std::move(files[i]);
  SpriteGroup group;
  Decoding decoding(renderer, textures);
  if (packing == GroupPacking::Atlas) {
    decoding.PackAtlas(pictures, group);
  } else {
    decoding.MakeSeparateTextures(pictures, group);
  }
  return group;
}

GroupDecoder::Decoded GroupDecoder::Read(const std::filesystem::path& file) {
  Decoded decoded;
  decoded.pixels = PngReader::DecodeFile(file, decoded.size, decoded.error);
  return decoded;
}

// Empty pixels mark a failed read, whose error is logged here. A texture is added to the list only
// once it exists, and an invalid Sprite tells the caller to leave the picture out. The pixel
// source lets the same file be decoded again later.
Sprite GroupDecoder::Upload(Renderer& renderer, const PictureFile& picture, Decoded decoded,
                            std::vector<TextureId>& textures) {
  if (decoded.pixels.empty()) {
    Log("skipping sprite " + picture.name + ": " + decoded.error);
    return {};
  }
  const SizeI size = decoded.size;
  const TextureId texture = renderer.CreateTextureFromPixels(size.width, size.height, std::move(decoded.pixels));
  if (!texture) return {};
  textures.push_back(texture);
  renderer.SetPixelSource(texture, SourceOf(picture.file));
  Sprite sprite = Sprite::Whole(texture, size);
  sprite.pixelsPerUnit = picture.pixelsPerUnit;
  return sprite;
}

// The returned function owns its copy of the path, so it stays usable after the PictureFile is
// gone. It reads the file anew on each call, and a failure is logged and gives an empty vector.
Renderer::PixelSource GroupDecoder::SourceOf(std::filesystem::path file) {
  return [file = std::move(file)]() {
    SizeI size;
    std::string error;
    std::vector<std::uint32_t> pixels = PngReader::DecodeFile(file, size, error);
    if (pixels.empty()) Log("cannot read picture " + file.string() + " again: " + error);
    return pixels;
  };
}

}  // namespace tessaly
