#pragma once
// A theme or thumbnail package: a zip archive of pictures, opened from a file or from bytes in
// memory. Pictures come out as their encoded file bytes (the renderer decodes them); a picture
// is found by its entry name or by the entry's file name without folder and extension.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct zip;

namespace tessaly {

class ResourcePackage {
 public:
  // The package in the archive file at `path`, or nullptr (with the reason in `error`).
  static std::shared_ptr<ResourcePackage> OpenFromFile(const std::string& path,
                                                       std::string* error = nullptr);
  // The package in an archive held in memory, or nullptr (with the reason in `error`).
  static std::shared_ptr<ResourcePackage> OpenFromBytes(std::vector<std::uint8_t> bytes,
                                                        std::string* error = nullptr);
  ~ResourcePackage();
  ResourcePackage(const ResourcePackage&) = delete;
  ResourcePackage& operator=(const ResourcePackage&) = delete;

  // The encoded bytes of the picture `name` ("horizontal", "themeindex3"), or nothing.
  std::optional<std::vector<std::uint8_t>> LoadPicture(std::string_view name) const;
  // The bytes of the entry with exactly this name, or nothing.
  std::optional<std::vector<std::uint8_t>> LoadEntry(std::string_view entryName) const;
  bool HasPicture(std::string_view name) const;
  const std::vector<std::string>& EntryNames() const { return names_; }

  // Closes the archive and tells everyone who made something from it (textures) to drop it.
  void Unload();
  bool IsLoaded() const { return archive_ != nullptr; }
  // Called once when the package is unloaded.
  void AddUnloadListener(std::function<void()> listener);

 private:
  ResourcePackage() = default;
  bool Index(std::string* error);
  std::optional<std::int64_t> FindPicture(std::string_view name) const;
  std::optional<std::vector<std::uint8_t>> ReadIndex(std::int64_t index) const;

  zip* archive_ = nullptr;
  std::vector<std::uint8_t> bytes_;  // backing store of a package opened from memory
  std::vector<std::string> names_;
  std::unordered_map<std::string, std::int64_t> byName_;
  std::unordered_map<std::string, std::int64_t> byPicture_;
  std::vector<std::function<void()>> unloadListeners_;
};

}  // namespace tessaly
