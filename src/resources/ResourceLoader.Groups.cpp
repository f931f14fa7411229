/*
 * Turns the PNG files of a folder into a sprite group, on shared atlas pages or with a texture
 * each. The atlas path opens the files first, since packing needs their sizes, then decodes on
 * several threads straight into the pages and makes the textures afterwards. The other path
 * decodes and uploads in one pipeline. Workers report trouble through Picture::error alone;
 * logging, texture making and filling the group stay on the calling thread.
 */
#include "resources/ResourceLoader.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <system_error>

#include "platform/Log.h"
#include "resources/AtlasPacker.h"
#include "resources/ParallelFor.h"
#include "resources/PngReader.h"

namespace tessaly {

// One picture on its way through loading. A worker touches only the element of its own index, so
// the vector needs no lock, but it must not change size while workers run.
struct ResourceLoader::Picture {
  std::string name;  // sprite name: the file name without ".png"
  std::filesystem::path file;
  float pixelsPerUnit = 1;
  PngReader reader;
  std::string error;  // set by a worker when the picture cannot be used
  AtlasPacker::Placement placement;
  std::vector<std::uint32_t> pixels;  // only for a picture with a texture of its own
};

namespace {

// Repeats the picture's outermost pixels into the ring around it.
void ExtrudeEdges(std::uint32_t* page, int stride, const RectI& r) {
  // The page must have a free pixel on each side of r. For r = {10, 20, 4, 3}, columns 9 and 14
  // take the values of columns 10 and 13 in rows 20 to 22.
  for (int y = r.y; y < r.y + r.h; ++y) {
    std::uint32_t* row = page + static_cast<size_t>(y) * stride;
    row[r.x - 1] = row[r.x];
    row[r.x + r.w] = row[r.x + r.w - 1];
  }
  // Copies w + 2 pixels starting at x - 1, so the corners are filled too; that is why the sides
  // are done first. In the example, row 20 goes to row 19 and row 22 to row 23, six pixels each.
  auto copyRow = [&](int from, int to) {
    std::copy_n(page + static_cast<size_t>(from) * stride + r.x - 1, r.w + 2, page + static_cast<size_t>(to) * stride + r.x - 1);
  };
  copyRow(r.y, r.y - 1);
  copyRow(r.y + r.h - 1, r.y + r.h);
}

// Wipes the picture's area and its ring to transparent, because a failed decode may have written
// some rows already.
void ClearRect(std::uint32_t* page, int stride, const RectI& r) {
  for (int y = r.y - 1; y <= r.y + r.h; ++y) std::fill_n(page + static_cast<size_t>(y) * stride + r.x - 1, r.w + 2, 0u);
}

}  // namespace

const SpriteGroup& ResourceLoader::LoadSpriteGroup(std::string_view folder, GroupPacking packing) {
  auto& cache = groups_[packing == GroupPacking::Atlas ? 0 : 1];
  if (auto cached = cache.find(folder); cached != cache.end()) return cached->second;
  // The entry is made before the folder is looked at, so a missing or empty folder is remembered
  // as an empty group and logged once per packing.
  SpriteGroup& group = cache[std::string(folder)];

  auto directory = Resolve(folder, "");
  std::error_code error;
  if (!directory) return group;
  if (!std::filesystem::is_directory(*directory, error)) {
    Log("no sprite folder " + std::string(folder) + " at " + directory->string());
    return group;
  }
  std::vector<Picture> pictures;
  for (const auto& entry : std::filesystem::directory_iterator(*directory, error)) {
    if (!entry.is_regular_file(error) || entry.path().extension() != ".png") continue;
    Picture& picture = pictures.emplace_back();
    picture.name = entry.path().stem().string();
    picture.file = entry.path();
    picture.pixelsPerUnit = PixelsPerUnit(std::string(folder) + "/" + picture.name);
  }
  if (error) Log("cannot list sprite folder " + std::string(folder) + ": " + error.message());
  if (pictures.empty()) {
    Log("no pictures in sprite folder " + std::string(folder));
    return group;
  }
  if (packing == GroupPacking::Atlas) {
    ReadPictures(pictures);
    PackAtlas(pictures, group);
  } else {
    MakeSeparateTextures(pictures, group);
  }
  return group;
}

void ResourceLoader::ReadPictures(std::vector<Picture>& pictures) {
  // Open's result can be ignored here because it sets the error text whenever it fails.
  ParallelFor::Run(pictures.size(), [&](size_t i) { pictures[i].reader.Open(pictures[i].file, pictures[i].error); });
  // Logging stays on this thread; a damaged picture is left out and the rest still load.
  std::erase_if(pictures, [](const Picture& picture) {
    if (picture.error.empty()) return false;
    Log("skipping sprite " + picture.name + ": " + picture.error);
    return true;
  });
}

void ResourceLoader::PackAtlas(std::vector<Picture>& pictures, SpriteGroup& group) {
  std::vector<SizeI> sizes;
  // Sizes go in the order of pictures, as placements[i] is matched to pictures[i] below; pictures
  // must not be reordered or erased in between.
  for (const Picture& picture : pictures) sizes.push_back(picture.reader.Size());
  AtlasPacker::Layout layout = AtlasPacker::Pack(sizes);
  // Fresh page memory is slow to touch the first time; clear it in bands on every thread.
  constexpr size_t kBandPixels = size_t{1} << 18;
  std::vector<std::unique_ptr<std::uint32_t[]>> pages;
  std::vector<std::pair<std::uint32_t*, size_t>> bands;
  for (const SizeI& size : layout.pages) {
    const size_t count = static_cast<size_t>(size.width) * static_cast<size_t>(size.height);
    // Plain new[] leaves the pixels unset, so the bands are the first to touch them. A 1000x600
    // page has 600000 pixels and gives bands of 262144, 262144 and 75712.
    pages.emplace_back(new std::uint32_t[count]);
    for (size_t at = 0; at < count; at += kBandPixels) bands.emplace_back(pages.back().get() + at, std::min(kBandPixels, count - at));
  }
  ParallelFor::Run(bands.size(), [&](size_t b) { std::fill_n(bands[b].first, bands[b].second, 0u); });
  for (size_t i = 0; i < pictures.size(); ++i) {
    pictures[i].placement = layout.placements[i];
    const SizeI size = pictures[i].reader.Size();
    // A negative page means a texture of its own; giving it a rect at the origin lets the code
    // below take width and height from at.rect in both cases.
    if (pictures[i].placement.page < 0) pictures[i].placement.rect = {0, 0, size.width, size.height};
  }

  // The pages are cleared by now, since Run returns after its last call. Workers share pages
  // without a lock, which relies on the placements keeping pictures and their one-pixel rings
  // apart.
  ParallelFor::Run(pictures.size(), [&](size_t i) {
    Picture& picture = pictures[i];
    const AtlasPacker::Placement& at = picture.placement;
    if (at.page < 0) {  // too large to share a page
      picture.pixels.resize(static_cast<size_t>(at.rect.w) * static_cast<size_t>(at.rect.h));
      picture.reader.Decode(picture.pixels.data(), at.rect.w, picture.error);
      return;
    }
    std::uint32_t* page = pages[static_cast<size_t>(at.page)].get();
    const int stride = layout.pages[static_cast<size_t>(at.page)].width;
    // Decoding starts at the picture's top left pixel and steps by the page's width: at x 10, y 20
    // on a page 1024 wide that is pixel 20490.
    if (picture.reader.Decode(page + static_cast<size_t>(at.rect.y) * stride + at.rect.x, stride, picture.error)) {
      ExtrudeEdges(page, stride, at.rect);
    } else {
      ClearRect(page, stride, at.rect);
    }
  });

  std::vector<TextureId> pageTextures;
  for (size_t p = 0; p < pages.size(); ++p) {
    pageTextures.push_back(MakeTexture(layout.pages[p], pages[p].get()));
    pages[p].reset();  // free the page's pixels as soon as they are on the texture
  }
  for (Picture& picture : pictures) {
    if (!picture.error.empty()) {
      Log("skipping sprite " + picture.name + ": " + picture.error);
      continue;
    }
    const AtlasPacker::Placement& at = picture.placement;
    TextureId texture = at.page < 0 ? MakeTexture({at.rect.w, at.rect.h}, picture.pixels.data())
                                    : pageTextures[static_cast<size_t>(at.page)];
    // A picture whose texture could not be made is missing from the group, like a damaged one.
    if (!texture) continue;
    Sprite sprite{texture, at.page < 0 ? RectI{0, 0, at.rect.w, at.rect.h} : at.rect};
    sprite.pixelsPerUnit = picture.pixelsPerUnit;
    group.emplace(picture.name, sprite);
  }
}

void ResourceLoader::MakeSeparateTextures(std::vector<Picture>& pictures, SpriteGroup& group) {
  // Workers read and decode; this thread makes each texture as soon as its picture is ready.
  auto decode = [&](size_t i) {
    Picture& picture = pictures[i];
    if (!picture.reader.Open(picture.file, picture.error)) return;
    const SizeI size = picture.reader.Size();
    picture.pixels.resize(static_cast<size_t>(size.width) * static_cast<size_t>(size.height));
    picture.reader.Decode(picture.pixels.data(), size.width, picture.error);
  };
  // Pipeline calls this on the calling thread after decode(i) has returned, so it may read the
  // picture and change the group without a lock.
  auto upload = [&](size_t i) {
    Picture& picture = pictures[i];
    if (!picture.error.empty()) {
      Log("skipping sprite " + picture.name + ": " + picture.error);
      return;
    }
    const SizeI size = picture.reader.Size();
    if (TextureId texture = MakeTexture(size, std::move(picture.pixels))) {
      Sprite sprite = Sprite::Whole(texture, size);
      sprite.pixelsPerUnit = picture.pixelsPerUnit;
      group.emplace(picture.name, sprite);
    }
    // Swapping with an empty vector gives the memory back, which clear() need not do. With the
    // reader reset as well, a picture's buffers last from its decode to its upload, not until the
    // whole folder is done.
    std::vector<std::uint32_t>().swap(picture.pixels);  // when the renderer did not take them
    picture.reader = PngReader();
  };
  ParallelFor::Pipeline(pictures.size(), decode, upload);
}

}  // namespace tessaly
