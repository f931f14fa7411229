#pragma once
// Maps a decoded request path onto a file of the content tree, and names the content type of
// what it finds. Nothing outside the tree is ever reached: dot segments, backslashes, NUL
// bytes and empty segments are refused before the file system is asked, and whatever the
// path resolves to (links included) must still lie inside the tree.

#include <filesystem>
#include <string>
#include <string_view>

namespace tessaly::content {

struct ContentLookup {
  int status = 200;  // 200 found, 400 a path that can never name a file, 404 not there
  std::filesystem::path file;
};

// root must be a canonical folder path.
ContentLookup FindContentFile(const std::filesystem::path& root, std::string_view decodedPath);

// The Content-Type of a file of the tree, from its place and name.
std::string ContentTypeFor(std::string_view decodedPath);

}  // namespace tessaly::content
