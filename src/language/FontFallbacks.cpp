/*
 * Turns the rows of the font list into two ordered fallback lists, title and text, and hands them
 * to the renderer. Apply calls Read, loads the game's two fonts to get their ids, and registers a
 * list under each id that loaded.
 */
#include "language/FontFallbacks.h"

#include <fstream>
#include <sstream>
#include <string>

#include "language/FontTextHelper.h"
#include "platform/Log.h"
#include "resources/ResourceLoader.h"
#include "resources/ResourcePath.h"

namespace tessaly {

int FontFallbacks::CjkFace(std::string_view language) {
  if (language == "Japanese") return 0;
  if (language == "Korean") return 1;
  if (language == "Traditional") return 3;
  return 2;
}

FontFallbacks::Lists FontFallbacks::Read(const std::filesystem::path& resourceFolder,
                                         std::string_view language) {
  Lists lists;
  const std::filesystem::path listFile = resourceFolder / "Fonts" / "fonts.txt";
  std::ifstream in(listFile);
  if (!in) {
    Log("no font list " + listFile.string() + ": text only in the two game fonts");
    return lists;
  }
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string file;
    std::string source;
    int face = 0;
    std::string role;
    // A row needs four words in order: file, source, face number and role; source is read only to
    // reach the words behind it. The file name is checked because it is joined to the resource
    // folder.
    if (!(words >> file >> source >> face >> role) || !ResourcePath::IsSafe(file)) {
      Log("font list: cannot read the row \"" + line + "\"");
      continue;
    }
    if (role != "fallback-title" && role != "fallback-text") continue;
    // A collection takes its face from the language, whatever number the row gives: Korean opens
    // face 1.
    if (file.ends_with(".ttc")) face = CjkFace(language);
    FontFace entry{(resourceFolder / "Fonts" / file).string(), face};
    (role == "fallback-title" ? lists.title : lists.text).push_back(std::move(entry));
  }
  return lists;
}

void FontFallbacks::Apply(ResourceLoader& loader, Renderer& renderer, std::string_view language) {
  Lists lists = Read(loader.GetPlatform().ResourceFolder(), language);
  using Style = FontTextHelper::TextStyle;
  if (FontId title = loader.LoadFont(FontTextHelper::FontPath(Style::Title))) {
    renderer.SetFontFallbacks(title, lists.title);
  }
  if (FontId text = loader.LoadFont(FontTextHelper::FontPath(Style::Normal))) {
    renderer.SetFontFallbacks(text, lists.text);
  }
  // Moved only here, because the text font above still needs the list.
  renderer.SetFontFallbacks(0, std::move(lists.text));
}

}  // namespace tessaly
