/*
 * Checks reading pictures out of a zip archive opened from memory or from a file. A picture can be
 * asked for by its full entry name or by its bare name, and anything that is not a whole archive
 * gives no package. Unloading ends all picture access and notifies the listeners once.
 */
#include "records/ResourcePackage.h"

#include "TestZip.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(ResourcePackageTest, PicturesAreFoundByEntryNameOrByBareName) {
  auto package = ResourcePackage::OpenFromBytes(test::MakeZip({{"horizontal.png", "H-PNG"},
                                                               {"Textures/vertical.png", "V-PNG"},
                                                               {"themeindex3.jpg", "T3"},
                                                               {"notes.txt", "n"}}));
  ASSERT_TRUE(package);
  EXPECT_EQ(package->LoadPicture("horizontal"), Bytes("H-PNG"));
  // The bare name leaves out both the folder and the extension of Textures/vertical.png.
  EXPECT_EQ(package->LoadPicture("vertical"), Bytes("V-PNG"));
  EXPECT_EQ(package->LoadPicture("Textures/vertical.png"), Bytes("V-PNG"));
  EXPECT_EQ(package->LoadPicture("themeindex3"), Bytes("T3"));
  EXPECT_TRUE(package->HasPicture("themeindex3"));
  EXPECT_FALSE(package->LoadPicture("themeindex4"));
  // LoadEntry wants the exact entry name, so leaving out the folder finds nothing here.
  EXPECT_FALSE(package->LoadEntry("vertical.png"));
  // The text file counts as an entry although it is no picture.
  EXPECT_EQ(package->EntryNames().size(), 4u);
}

TEST(ResourcePackageTest, OpensFromAFileAndRefusesWhatIsNotAnArchive) {
  const TempFolder scratch;
  const auto folder = scratch.Path();
  const auto bytes = test::MakeZip({{"a.png", "A"}});
  std::ofstream(folder / "ok", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  std::ofstream(folder / "junk", std::ios::binary) << "this is no archive";
  EXPECT_TRUE(ResourcePackage::OpenFromFile((folder / "ok").string()));
  std::string error;
  EXPECT_FALSE(ResourcePackage::OpenFromFile((folder / "junk").string(), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(ResourcePackage::OpenFromFile((folder / "missing").string()));
  std::ofstream(folder / "empty").flush();
  EXPECT_FALSE(ResourcePackage::OpenFromFile((folder / "empty").string()));
  // Begins with the signature of a zip entry, so checking the first bytes is not enough to accept
  // an archive.
  EXPECT_FALSE(ResourcePackage::OpenFromBytes(Bytes("PK\x03\x04 truncated")));
  EXPECT_FALSE(ResourcePackage::OpenFromBytes({}));
  auto cut = bytes;
  // A zip keeps its directory at the end, so half of the file has lost it even though the first
  // bytes are intact.
  cut.resize(cut.size() / 2);
  EXPECT_FALSE(ResourcePackage::OpenFromBytes(cut));
}

TEST(ResourcePackageTest, UnloadingDropsThePicturesAndTellsTheirUsersOnce) {
  auto package = ResourcePackage::OpenFromBytes(test::MakeZip({{"a.png", "A"}}));
  ASSERT_TRUE(package);
  int told = 0;
  package->AddUnloadListener([&told] { ++told; });
  package->Unload();
  package->Unload();
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(package->IsLoaded());
  EXPECT_FALSE(package->LoadPicture("a"));
}

}  // namespace
}  // namespace tessaly
