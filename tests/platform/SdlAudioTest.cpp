/*
 * Plays real WAV files through SDL's dummy audio driver, so no sound device is needed. Each test
 * sets the driver hint before anything opens audio, and creates the libraries before the SdlAudio
 * that uses them, so that they are also destroyed after it.
 */
#include "platform/sdl/SdlAudio.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <fstream>

#include "LogCapture.h"
#include "platform/sdl/SdlLibraries.h"
#include "support/TempFolder.h"

namespace tessaly {
namespace {
// A short 16-bit mono click.
void WriteWav(const std::filesystem::path& path) {
  const std::uint32_t rate = 22050;
  // 2205 samples at 22050 a second last a tenth of a second, and at two bytes each they take 4410
  // bytes.
  const std::uint32_t samples = 2205;
  const std::uint32_t dataBytes = samples * 2;
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  u32(36 + dataBytes);
  out << "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out << "data";
  u32(dataBytes);
  // A square wave: 25 samples high and 25 low, repeated about 441 times a second.
  for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i % 50) < 25 ? 8000 : -8000));
}
}  // namespace

TEST(SdlAudioTest, PlaysByNameOnAnyFreeChannelWithoutASoundDevice) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  SdlLibraries libraries(0);
  TempFolder temp;
  WriteWav(temp / "card_flip.wav");
  SdlAudio audio;
  ASSERT_TRUE(audio.IsOpen());
  const SoundId flip = audio.LoadSound((temp / "card_flip.wav").string());
  ASSERT_NE(flip, 0u);
  for (int i = 0; i < 40; ++i) audio.Play(flip);  // more at once than there are channels
  audio.Play(0);
  // Every play of a loaded sound is logged, even if no channel was free for it. The play of 0 adds
  // nothing.
  EXPECT_EQ(audio.PlayedLog().size(), 40u);
  EXPECT_EQ(audio.PlayedLog().front(), "card_flip");
}

TEST(SdlAudioTest, StopAllSilencesEveryChannel) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  SdlLibraries libraries(0);
  TempFolder temp;
  WriteWav(temp / "card_flip.wav");
  SdlAudio audio;
  ASSERT_TRUE(audio.IsOpen());
  const SoundId flip = audio.LoadSound((temp / "card_flip.wav").string());
  for (int i = 0; i < 3; ++i) audio.Play(flip);
  // -1 counts the playing channels together. This guards the test: without a sound running, the
  // silence after StopAll would prove nothing.
  ASSERT_GT(Mix_Playing(-1), 0);
  audio.StopAll();
  EXPECT_EQ(Mix_Playing(-1), 0);
  audio.Play(flip);  // and the channels are free for the next sound
  EXPECT_GT(Mix_Playing(-1), 0);
}

TEST(SdlAudioTest, MissingOrBrokenFilesGiveZeroWithALogLine) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  SdlLibraries libraries(0);
  TempFolder temp;
  { std::ofstream(temp / "broken.wav") << "RIFF garbage"; }
  SdlAudio audio;
  LogCapture log;
  EXPECT_EQ(audio.LoadSound((temp / "missing.wav").string()), 0u);
  EXPECT_TRUE(log.Contains("missing.wav"));
  EXPECT_EQ(audio.LoadSound((temp / "broken.wav").string()), 0u);
  EXPECT_TRUE(log.Contains("broken.wav"));
  // Neither load succeeded, so no sound has id 1 and the play must be ignored and left out of the
  // log.
  audio.Play(1);
  EXPECT_TRUE(audio.PlayedLog().empty());
}

}  // namespace tessaly
