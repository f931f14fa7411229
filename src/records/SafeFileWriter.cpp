/*
 * Writes the bytes to a temporary file, closes it and renames it over the target. Until that
 * rename nothing touches the target, and a failure after the temporary file is created removes it
 * again.
 */
#include "records/SafeFileWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace tessaly {
namespace {

bool Fail(std::string* error, const std::string& text) {
  if (error) *error = text;
  return false;
}

}  // namespace

bool SafeFileWriter::Write(const std::filesystem::path& target, std::string_view bytes,
                           std::string* error) {
  std::filesystem::path temporary = target;
  // Appending keeps the full name and the folder: "save.xml" becomes "save.xml.tmp".
  temporary += ".tmp";
  std::FILE* file = std::fopen(temporary.string().c_str(), "wb");
  if (!file)
    return Fail(error, "cannot create " + temporary.string() + ": " + std::strerror(errno));
  bool written =
      std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
#if defined(__unix__) || defined(__APPLE__)
  // fflush only hands the data to the system; fsync then waits for the disk, so the order matters.
  written = written && ::fsync(fileno(file)) == 0;
#endif
  const int savedErrno = errno;
  // fclose stands first so that the file is closed even when writing failed.
  written = std::fclose(file) == 0 && written;
  std::error_code ec;
  if (!written) {
    std::filesystem::remove(temporary, ec);
    return Fail(error, "cannot write " + temporary.string() + ": " + std::strerror(savedErrno));
  }
  std::filesystem::rename(temporary, target, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return Fail(error, "cannot replace " + target.string() + ": " + ec.message());
  }
  return true;
}

}  // namespace tessaly
