#pragma once
// The one object that lives for the whole run: it binds the records to the platform's store
// and data folder, plays the named sound effects, notices a new calendar day, counts the
// launch, opens the game table, and saves every record when the game is paused or quits.

#include <functional>
#include <memory>
#include <string>

#include "app/SoundPlayer.h"
#include "scene/Component.h"
#include "scene/Signal.h"

namespace tessaly {

class GameTableLink;
class Platform;
class ShareBridge;

class AppGameRoot : public Component {
 public:
  struct Options {
    // Shows the game table once start-up is done; returns the table's save link (or null
    // when the first screen holds no game).
    std::function<GameTableLink*()> showGameTable;
    // Builds the clip table on the first sound; empty loads "Sounds" through the bound
    // resource loader (ResourcesHelper).
    SoundPlayer::ClipLoader clipLoader;
  };

  // The root of the running game, set while one exists.
  static AppGameRoot* Instance;

  // Creates the "AppGameRoot" node with the root on it and binds the records to the
  // platform's preference store and data folder.
  static AppGameRoot* Create(Scene& scene, Platform& platform, Options options);

  AppGameRoot(Platform& platform, Options options);
  ~AppGameRoot() override;

  // Plays a named sound effect once, when the settings have sound on.
  void PlayOneShot(const std::string& sound);
  // Stops whatever the sound player is playing.
  void StopCurrentAudio();
  // The full save: statistics, the table's game, progress, settings, then the store's flush.
  // False when the flush did not reach the disk.
  bool SaveData();
  // Starts a new calendar day when one began since the last opening; true when it did.
  bool CheckTodayIsNewDay();

  // The sound player on "AudioManager" (null before the first frame).
  SoundPlayer* SoundAudioSource() const { return soundAudioSource_; }
  GameTableLink* Table() const { return table_; }
  // Replaces the table's save link (when the table is rebuilt or goes away).
  void SetTable(GameTableLink* table) { table_ = table; }
  ShareBridge& Share() { return *share_; }

  // A new day began (panels showing the calendar refresh themselves).
  Signal<> onNewDay;
  // The game came back from the background, after the day check.
  Signal<> onAppResumed;
  // A full save is about to write the records (on pause and on quit).
  Signal<> onSaving;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnPause();
  void OnResume();
  void SaveTableGame();

  Platform& platform_;
  Options options_;
  std::unique_ptr<ShareBridge> share_;
  SoundPlayer* soundAudioSource_ = nullptr;
  GameTableLink* table_ = nullptr;
  int pausedConnection_ = 0;
  int resumedConnection_ = 0;
  int quitConnection_ = 0;
};

}  // namespace tessaly
