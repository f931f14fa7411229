// Checks the resources the generators built, as the game will ask for them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "platform/PlatformFactory.h"
#include "resources/ResourcesHelper.h"
#include "resources/TableDressing.h"
#include "support/TempFolder.h"

namespace tessaly {
namespace {

// Shares one headless platform and one loader over the built resources among all tests of the
// suite. The tests reach the loader mostly through ResourcesHelper, so the binding made in
// SetUpTestSuite has to last until the last test is done.
class BuiltResourcesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    PlatformOptions options;
    options.resourceDir = TESSALY_BUILT_RESOURCES;
    data_ = new TempFolder();
    options.dataDir = data_->Path();
    std::string error;
    // release() hands ownership to the raw static pointer, which TearDownTestSuite deletes.
    platform_ = CreateHeadlessPlatform(options, error).release();
    ASSERT_TRUE(platform_) << error;
    loader_ = new ResourceLoader(*platform_);
    ResourcesHelper::Bind(loader_);
  }
  static void TearDownTestSuite() {
    // Undone in reverse order: the helper lets go of the loader before it is deleted, the loader
    // goes before the platform it was built on, and the data folder goes last.
    ResourcesHelper::Bind(nullptr);
    delete loader_;
    delete platform_;
    delete data_;
  }

  static Platform* platform_;
  static ResourceLoader* loader_;
  static TempFolder* data_;
};
TempFolder* BuiltResourcesTest::data_ = nullptr;
Platform* BuiltResourcesTest::platform_ = nullptr;
ResourceLoader* BuiltResourcesTest::loader_ = nullptr;

// Sizes are in canvas units, not pixels. An invalid sprite ends the helper before its size is
// asked for.
void ExpectUnits(const Sprite& sprite, float width, float height, const std::string& what) {
  ASSERT_TRUE(sprite.Valid()) << what;
  EXPECT_NEAR(sprite.NativeSize().x, width, 0.01f) << what;
  EXPECT_NEAR(sprite.NativeSize().y, height, 0.01f) << what;
}

// The sound names of the required list ("Sounds/putcard.wav" gives "putcard").
std::set<std::string> RequiredSounds() {
  // A list that cannot be opened gives an empty set and no error here; EverySoundAndFontLoads
  // checks for that.
  std::ifstream list(TESSALY_REQUIRED_RESOURCES);
  std::set<std::string> names;
  std::string line;
  const std::regex sound(R"(^Sounds/(\w+)\.wav\b)");
  std::smatch match;
  while (std::getline(list, line)) {
    if (std::regex_search(line, match, sound)) names.insert(match[1]);
  }
  return names;
}

// Every quoted name the game's code hands to PlayOneShot, with the file that names it.
std::map<std::string, std::string> SoundsTheGamePlays() {
  std::map<std::string, std::string> names;
  // Takes all text from the opening parenthesis to the first semicolon, across line breaks too. A
  // brace stops the match, so a definition of PlayOneShot with its body is not taken for a call.
  const std::regex call(R"(PlayOneShot\(([^;{]*);)");
  const std::regex quoted(R"re("([^"]+)")re");
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(TESSALY_SOURCE_DIR "/src")) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    std::ifstream file(entry.path());
    const std::string code((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (std::sregex_iterator c(code.begin(), code.end(), call), end; c != end; ++c) {
      const std::string args = (*c)[1];
      // One call can hold several names, for instance in a choice between two sounds, so each
      // quoted piece is collected.
      for (std::sregex_iterator q(args.begin(), args.end(), quoted); q != end; ++q) {
        // emplace keeps the first file met for a name, which is enough for the failure message.
        names.emplace((*q)[1], entry.path().filename().string());
      }
    }
  }
  return names;
}

TEST_F(BuiltResourcesTest, EveryRequiredPictureOfEveryGroupIsFoundAtItsDesignedSize) {
  std::ifstream list(TESSALY_REQUIRED_RESOURCES);
  ASSERT_TRUE(list) << TESSALY_REQUIRED_RESOURCES;
  std::map<std::string, std::string> groupOfFolder;
  // Turned round from group and folder to folder and group, because the list gives paths.
  for (const auto& [group, folder] : ResourcesHelper::AllTexture) groupOfFolder[folder] = group;
  std::map<std::string, int> found;
  std::string line;
  while (std::getline(list, line)) {
    std::istringstream fields(line);
    std::string path, size;
    // The length is tested before the ending, since size() - 4 would wrap around on a shorter
    // path.
    if (line.empty() || line[0] == '#' || !(fields >> path) || path.size() < 4 ||
        path.compare(path.size() - 4, 4, ".png") != 0) {
      continue;
    }
    fields >> size;
    const auto slash = path.rfind('/');
    auto group = groupOfFolder.find(path.substr(0, slash));
    // Pictures in folders that belong to no group are not checked here.
    if (group == groupOfFolder.end()) continue;
    // The 5 stands for the slash and ".png": "Textures/Setting/panel_bg.png" has 29 characters and
    // its last slash at 16, which leaves the 8 of "panel_bg".
    const std::string name = path.substr(slash + 1, path.size() - slash - 5);
    const Sprite sprite = ResourcesHelper::GetSprite(group->second, name);
    ASSERT_TRUE(sprite.Valid()) << path;
    int pixelW = 0, pixelH = 0;
    // A row without a size such as 276x396 is checked only for being found.
    if (std::sscanf(size.c_str(), "%dx%d", &pixelW, &pixelH) == 2) {
      EXPECT_EQ(sprite.source.w, pixelW) << path;
      EXPECT_EQ(sprite.source.h, pixelH) << path;
    }
    ++found[group->second];
  }
  // Keeps the loop above from passing idly: a group that no row named reads as 0 here and fails.
  for (const auto& [group, folder] : ResourcesHelper::AllTexture) {
    EXPECT_GT(found[group], 0) << "no required picture names group " << group;
  }
}

TEST_F(BuiltResourcesTest, EveryFaceStyleAndBackIsACardOnTheCanvas) {
  // 5 styles of 52 cards make 260 faces, each 92 x 132 units whatever its pixel size.
  for (int style = 1; style <= 5; ++style) {
    for (int suit = 0; suit < 4; ++suit) {
      for (int number = 1; number <= 13; ++number) {
        ExpectUnits(TableDressing::CardFaceSprite(suit, style, number), 92, 132,
                    TableDressing::CardFaceName(suit, style, number));
      }
    }
  }
  for (int back = 0; back <= 16; ++back) {
    ExpectUnits(TableDressing::CardBackSprite(back), 92, 132, TableDressing::CardBackName(back));
  }
}

TEST_F(BuiltResourcesTest, BuiltInBackgroundsFillTheReferenceCanvas) {
  const int indices[] = {0, 1, 2, 3, 4, 5, 6, 2000, 2001};
  for (int index : indices) {
    for (bool landscape : {false, true}) {
      const BackgroundPicture picture = TableDressing::Background(index, landscape);
      ASSERT_EQ(picture.source, BackgroundPicture::Source::Resource);
      ExpectUnits(loader_->LoadSprite(picture.resourcePath), landscape ? 1280 : 720, landscape ? 720 : 1280,
                  picture.resourcePath);
    }
  }
}

TEST_F(BuiltResourcesTest, EverySoundTheGamePlaysIsRequired) {
  const auto required = RequiredSounds();
  const auto played = SoundsTheGamePlays();
  // Without this floor, a scan that matched nothing would leave the loop below with nothing to
  // check and the test would pass.
  EXPECT_GE(played.size(), 5u) << "the scan of the game's code found too few sound names";
  for (const auto& [name, file] : played) {
    EXPECT_TRUE(required.contains(name)) << file << " plays \"" << name << "\", which "
                                         << "tools/artgen/required_resources.txt does not list";
  }
}

TEST_F(BuiltResourcesTest, EverySoundAndFontLoads) {
  const auto required = RequiredSounds();
  EXPECT_FALSE(required.empty());
  for (const std::string& name : required) {
    EXPECT_NE(ResourcesHelper::GetAudioClip(name), 0u) << name;
  }
  EXPECT_NE(loader_->LoadFont("Fonts/MuseoSans_700"), 0u);
  EXPECT_NE(loader_->LoadFont("Fonts/MuseoSansRounded-500"), 0u);
  EXPECT_NE(ResourcesHelper::ArialFont, 0u);
}

}  // namespace
}  // namespace tessaly
