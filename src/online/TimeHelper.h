#pragma once
// The network-aware current time. At its first update it asks the network-time address for
// the seconds since 1970; once that answer is in, Now() is that instant in the device's local
// time, moved on by the real time since, and old daily-challenge entries are pruned. Until
// then (or when the answer never comes) Now() is the device's own local time. An attempt
// counts as failed after 10 s of game time, but an answer that still arrives is taken.

#include <cstdint>
#include <functional>
#include <string>

#include "records/DateTime.h"
#include "scene/Component.h"

namespace tessaly {

class AppStatisticsData;
class WebClient;

class TimeHelper : public Component {
 public:
  static constexpr double kSyncTimeoutSeconds = 10.0;

  struct Services {
    WebClient* web = nullptr;
    std::string timeUrl;
    // Real seconds since start, not slowed by the game's time scale.
    std::function<double()> realTime;
    // The device's local time.
    std::function<DateTime()> deviceNow;
    // The local zone's offset from UTC, in seconds, at a moment given in seconds since 1970.
    std::function<std::int64_t(std::int64_t unixSeconds)> localOffsetSeconds;
    // The statistics record whose daily tables are pruned.
    std::function<AppStatisticsData&()> statistics;
  };

  // The instance, set while one exists.
  static TimeHelper* Init;

  explicit TimeHelper(Services services);
  ~TimeHelper() override;

  // Network time moved on by real time when synchronised, else the device's local time.
  DateTime Now() const;
  // The network time is known.
  bool Sync() const { return sync_; }
  // The first attempt has ended (answer, failure or time-out).
  bool SyncComplete() const { return syncComplete_; }
  // Starts a further attempt (the daily challenge button, when Sync is false).
  void StartGetServerTime();
  // The world's clock jumped by ticks (a scripted change of the wall clock): a known network
  // time moves with it.
  void ShiftClock(std::int64_t ticks) { NetTimeNow.Ticks += ticks; }

  // The network time, in local time, at the moment it arrived.
  DateTime NetTimeNow;

  // The trusted instant (seconds since 1970) as local time, with the zone's offset then.
  static DateTime LocalFromUnixSeconds(std::int64_t seconds, std::int64_t offsetSeconds);
  // Removes day entries before the first of the previous month and month entries of other
  // years than now's, except the previous December.
  static void PruneDailyTables(AppStatisticsData& statistics, const DateTime& now);

 protected:
  void Update(float dt) override;

 private:
  void StartSequence();
  void Complete(bool success, const DateTime& time);

  Services services_;
  bool startSync_ = false;
  bool syncComplete_ = false;
  bool sync_ = false;
  double syncWaitTime_ = 0;
  double baseRealTime_ = 0;
};

}  // namespace tessaly
