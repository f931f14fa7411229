/*
 * Turns a web answer in Unix seconds into a running local clock. Update starts the first attempt
 * and times it, the routine in StartSequence checks the answer, and Complete stores the result and
 * prunes the daily tables. Now then adds the real time passed since baseRealTime_ to NetTimeNow,
 * so those two values must belong to the same moment.
 */
#include "online/TimeHelper.h"

#include <charconv>

#include "online/WebWait.h"
#include "platform/Log.h"
#include "platform/WebClient.h"
#include "records/AppStatisticsData.h"
#include "scene/Node.h"

namespace tessaly {
namespace {

const std::int64_t kUnixEpochTicks = DateTime::FromParts(1970, 1, 1)->Ticks;

// The whole body as a signed 64-bit decimal, surrounding white space allowed.
bool ParseSeconds(std::string text, std::int64_t& seconds) {
  // Trimmed by hand because from_chars does not skip white space. The final test wants the number
  // to fill the rest: " 1700000000\n" is accepted, "12 34" is not.
  const auto first = text.find_first_not_of(" \t\r\n");
  const auto last = text.find_last_not_of(" \t\r\n");
  if (first == std::string::npos) return false;
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  const auto [stop, error] = std::from_chars(begin, end, seconds);
  return error == std::errc() && stop == end;
}

}  // namespace

TimeHelper* TimeHelper::Init = nullptr;

TimeHelper::TimeHelper(Services services) : services_(std::move(services)) {
  // The first instance keeps the static pointer; the destructor clears it only if it is its own,
  // so a second instance coming and going leaves it alone.
  if (!Init) Init = this;
  NetTimeNow = services_.deviceNow ? services_.deviceNow() : DateTime{};
}

TimeHelper::~TimeHelper() {
  if (Init == this) Init = nullptr;
}

// The offset is added while both values are seconds: 0 with an offset of 3600 gives
// kUnixEpochTicks plus 3600 * TicksPerSecond.
DateTime TimeHelper::LocalFromUnixSeconds(std::int64_t seconds, std::int64_t offsetSeconds) {
  return DateTime{kUnixEpochTicks + (seconds + offsetSeconds) * DateTime::TicksPerSecond,
                  DateTimeKind::Local};
}

DateTime TimeHelper::Now() const {
  if (!sync_) return services_.deviceNow();
  const double elapsed = services_.realTime() - baseRealTime_;
  return DateTime{NetTimeNow.Ticks + static_cast<std::int64_t>(elapsed * DateTime::TicksPerSecond),
                  DateTimeKind::Local};
}

void TimeHelper::Update(float dt) {
  if (!startSync_) {
    StartGetServerTime();
    return;
  }
  if (syncComplete_) return;
  syncWaitTime_ += dt;
  if (syncWaitTime_ >= kSyncTimeoutSeconds) {
    Log("network time did not answer within " + std::to_string(kSyncTimeoutSeconds) + " s");
    Complete(false, {});
  }
}

// Setting startSync_ here keeps Update from starting a second attempt. Clearing sync_ puts Now
// back on the device clock until an answer arrives. syncComplete_ is left alone, so the time-out
// in Update guards just the first attempt.
void TimeHelper::StartGetServerTime() {
  syncWaitTime_ = 0;
  startSync_ = true;
  sync_ = false;
  StartSequence();
}

void TimeHelper::StartSequence() {
  // Without a web client nothing is requested, and the first attempt ends through the time-out in
  // Update.
  if (!services_.web) return;
  auto request = services_.web->Get(services_.timeUrl);
  GetNode().StartRoutine([this, request]() -> Routine {
    co_await WaitForRequest(request);
    std::int64_t seconds = 0;
    if (!request->Error().empty()) {
      Log("network time failed: " + request->Error());
      Complete(false, {});
    } else if (!ParseSeconds(request->Text(), seconds) || seconds < -62135596800 ||
               seconds > 253402300799) {
      Log("network time answer is not a time: " + request->Text().substr(0, 40));
      Complete(false, {});
    } else {
      // Taken right beside the answer, before Complete sets sync_, because Now measures from this
      // value.
      baseRealTime_ = services_.realTime();
      const std::int64_t offset =
          services_.localOffsetSeconds ? services_.localOffsetSeconds(seconds) : 0;
      Complete(true, LocalFromUnixSeconds(seconds, offset));
    }
  });
}

// A failure leaves sync_ and NetTimeNow untouched, so a time-out does not stop a later answer from
// being accepted.
void TimeHelper::Complete(bool success, const DateTime& time) {
  syncComplete_ = true;
  if (!success) return;
  sync_ = true;
  NetTimeNow = time;
  Log("network time " + time.ToXmlText().value_or("?"));
  if (services_.statistics) PruneDailyTables(services_.statistics(), time);
}

void TimeHelper::PruneDailyTables(AppStatisticsData& statistics, const DateTime& now) {
  // In January the previous month is December of the year before: for 15 January 2024 the cutoff
  // is 1 December 2023.
  int year = now.Year();
  int month = now.Month() - 1;
  if (month == 0) {
    month = 12;
    --year;
  }
  const std::int64_t cutoff = DateTime::FromParts(year, month, 1)->Ticks;
  // Keys are gathered first so that the dictionary is not changed while it is being walked.
  std::vector<std::int64_t> oldDays;
  for (const auto& [day, value] : statistics.DailyDayDictionary) {
    if (day < cutoff) oldDays.push_back(day);
  }
  for (std::int64_t day : oldDays) {
    statistics.DailyDayDictionary.Remove(day);
    statistics.DailyDayGameModeDictionary.Remove(day);
  }
  const std::string thisYear = std::to_string(now.Year());
  // Month keys begin with the year: in 2024, keys starting with "2024" stay, and so does "202312".
  const std::string lastDecember = std::to_string(now.Year() - 1) + "12";
  std::vector<std::string> oldMonths;
  for (const auto& [key, value] : statistics.DailyMonthDailyInfoDic) {
    if (!key.starts_with(thisYear) && key != lastDecember) oldMonths.push_back(key);
  }
  for (const std::string& key : oldMonths) statistics.DailyMonthDailyInfoDic.Remove(key);
}

}  // namespace tessaly
