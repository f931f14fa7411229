/*
 * Opens a zip archive, indexes its entries by full name and by short picture name, and reads
 * single entries on demand. Both open functions hand the archive to a new package before calling
 * Index, so if indexing fails, dropping the package closes the archive. Every load first turns a
 * name into an entry index and then goes through ReadIndex. Unload closes the archive but keeps
 * the name lists, so lookups still answer afterwards while loads return nothing.
 */
#include "records/ResourcePackage.h"

#include <zip.h>

#include <filesystem>

namespace tessaly {
namespace {

// Larger entries are not pictures of ours; refusing them keeps a damaged or hostile archive
// from claiming unbounded memory.
constexpr zip_uint64_t kMaxEntryBytes = 64ull << 20;

bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

std::string ZipErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  // The message belongs to the error object, so it is copied before zip_error_fini releases it.
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

// "Textures/horizontal.png" -> "horizontal".
std::string PictureName(std::string_view entry) {
  const std::size_t slash = entry.find_last_of('/');
  if (slash != std::string_view::npos) entry.remove_prefix(slash + 1);
  const std::size_t dot = entry.find_last_of('.');
  // A leading dot does not count as the start of an extension, so ".png" stays ".png"; only the
  // last extension goes, so "a.b.png" gives "a.b".
  if (dot != std::string_view::npos && dot > 0) entry = entry.substr(0, dot);
  return std::string(entry);
}

}  // namespace

std::shared_ptr<ResourcePackage> ResourcePackage::OpenFromFile(const std::string& path,
                                                               std::string* error) {
  // libzip takes an empty file for an empty archive; an empty download is no package.
  std::error_code ec;
  // The size call runs first and sets ec. On failure it returns the largest value, not 0, so ec
  // needs its own test; it also picks the message for a file that is missing rather than empty.
  if (std::filesystem::file_size(path, ec) == 0 || ec) {
    Fail(error, "cannot open " + path + ": " + (ec ? ec.message() : "the file is empty"));
    return nullptr;
  }
  int code = 0;
  zip* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
  if (!archive) {
    Fail(error, "cannot open " + path + ": " + ZipErrorText(code));
    return nullptr;
  }
  // The constructor is private, so std::make_shared cannot reach it.
  std::shared_ptr<ResourcePackage> package(new ResourcePackage());
  package->archive_ = archive;
  if (!package->Index(error)) return nullptr;
  return package;
}

std::shared_ptr<ResourcePackage> ResourcePackage::OpenFromBytes(std::vector<std::uint8_t> bytes,
                                                                std::string* error) {
  if (bytes.empty()) {
    Fail(error, "the package bytes are empty");
    return nullptr;
  }
  // The bytes move into the package before the source is made, because libzip reads from this
  // buffer without copying it. The buffer must stay in place and unchanged while the archive is
  // open.
  std::shared_ptr<ResourcePackage> package(new ResourcePackage());
  package->bytes_ = std::move(bytes);
  zip_error_t zipError;
  zip_error_init(&zipError);
  zip_source_t* source =
      zip_source_buffer_create(package->bytes_.data(), package->bytes_.size(), 0, &zipError);
  if (!source) {
    Fail(error, std::string("cannot read the package bytes: ") + zip_error_strerror(&zipError));
    zip_error_fini(&zipError);
    return nullptr;
  }
  zip* archive = zip_open_from_source(source, ZIP_RDONLY, &zipError);
  if (!archive) {
    Fail(error, std::string("cannot open the package bytes: ") + zip_error_strerror(&zipError));
    zip_error_fini(&zipError);
    // A successful open takes over the source; after a failed one it still belongs to this
    // function and must be freed here.
    zip_source_free(source);
    return nullptr;
  }
  zip_error_fini(&zipError);
  package->archive_ = archive;
  if (!package->Index(error)) return nullptr;
  return package;
}

ResourcePackage::~ResourcePackage() {
  // Discarding closes the archive without writing anything back. The members are destroyed after
  // this body, so bytes_ outlives the archive that reads from it.
  if (archive_) zip_discard(archive_);
}

// Fills names_ and both maps in archive order. Since emplace keeps an existing key, the first of
// two equal names wins: with "a/x.png" before "b/x.jpg", "x" means the former. Folder entries,
// which end in "/", get no picture name.
bool ResourcePackage::Index(std::string* error) {
  const zip_int64_t count = zip_get_num_entries(archive_, 0);
  if (count < 0) return Fail(error, "the package lists no entries");
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(archive_, static_cast<zip_uint64_t>(i), 0);
    if (!name) continue;
    names_.emplace_back(name);
    byName_.emplace(name, i);
    if (!names_.back().empty() && names_.back().back() != '/')
      byPicture_.emplace(PictureName(name), i);
  }
  return true;
}

// The exact entry name is tried before the short one, so an entry really called "horizontal" wins
// over "Textures/horizontal.png".
std::optional<std::int64_t> ResourcePackage::FindPicture(std::string_view name) const {
  const std::string key(name);
  if (const auto it = byName_.find(key); it != byName_.end()) return it->second;
  if (const auto it = byPicture_.find(key); it != byPicture_.end()) return it->second;
  return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> ResourcePackage::ReadIndex(std::int64_t index) const {
  if (!archive_) return std::nullopt;
  zip_stat_t stat;
  zip_stat_init(&stat);
  const auto at = static_cast<zip_uint64_t>(index);
  // The size must be known and within the limit before the buffer is allocated from it.
  if (zip_stat_index(archive_, at, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
      stat.size > kMaxEntryBytes) {
    return std::nullopt;
  }
  zip_file_t* file = zip_fopen_index(archive_, at, 0);
  if (!file) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stat.size));
  const zip_int64_t read = zip_fread(file, bytes.data(), bytes.size());
  zip_fclose(file);
  // A short read counts as failure, so callers never get a picture with a zero-filled tail.
  if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) return std::nullopt;
  return bytes;
}

std::optional<std::vector<std::uint8_t>> ResourcePackage::LoadPicture(std::string_view name) const {
  const auto index = FindPicture(name);
  if (!index) return std::nullopt;
  return ReadIndex(*index);
}

std::optional<std::vector<std::uint8_t>> ResourcePackage::LoadEntry(
    std::string_view entryName) const {
  const auto it = byName_.find(std::string(entryName));
  if (it == byName_.end()) return std::nullopt;
  return ReadIndex(it->second);
}

bool ResourcePackage::HasPicture(std::string_view name) const {
  return FindPicture(name).has_value();
}

void ResourcePackage::Unload() {
  if (!archive_) return;
  // The archive is closed before its backing bytes are released, since it may still refer to them.
  zip_discard(archive_);
  archive_ = nullptr;
  bytes_.clear();
  bytes_.shrink_to_fit();
  // The listeners are moved out before they run. By then archive_ is null, so a listener that
  // calls Unload again returns at once, and none is called twice.
  auto listeners = std::move(unloadListeners_);
  unloadListeners_.clear();
  for (auto& listener : listeners) listener();
}

void ResourcePackage::AddUnloadListener(std::function<void()> listener) {
  // Once the package is unloaded, a new listener is dropped without being called.
  if (archive_) unloadListeners_.push_back(std::move(listener));
}

}  // namespace tessaly
