/*
 * Runs web GETs side by side on one curl multi handle, moved on by the caller's own calls to Get
 * and Poll. Get starts a Transfer and returns a WebRequest; curl then feeds AppendBody, and Finish
 * records the outcome in the Transfer. HandOver, the last step of Poll, passes that outcome to the
 * WebRequest, so a caller sees its request change nowhere but in Poll. A caller that drops its
 * WebRequest cancels the download.
 */
#include "platform/CurlWebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include "platform/Log.h"

namespace tessaly {

// Held by unique_ptr because curl keeps its raw address for the write callback, the error buffer
// and CURLINFO_PRIVATE; it must not move when transfers_ grows.
struct CurlWebClient::Transfer {
  CurlWebClient* client = nullptr;
  std::weak_ptr<WebRequest> request;
  // Null once Finish has freed it, or when the address was refused and curl never started.
  CURL* easy = nullptr;
  std::size_t maxBodyBytes = 0;
  std::vector<std::uint8_t> body;
  bool bodyTooLarge = false;
  bool paused = false;  // this frame's share of received bytes is used up
  char curlError[CURL_ERROR_SIZE] = {};
  // Filled when the transfer ended.
  bool ended = false;
  std::string error;
  long status = 0;
  Clock::time_point sentReal;
  double sentSimulated = 0;
  double tookSeconds = 0;  // real time from the request to its end
  double latencySeconds = 0;  // what the answer says it stands for

  double RealElapsed() const {
    return std::chrono::duration<double>(Clock::now() - sentReal).count();
  }
};

std::size_t CurlWebClient::AppendBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  CurlWebClient& client = *transfer->client;
  // Past this poll's share the transfer waits for the next frame (curl keeps the data);
  // the first piece of a poll always goes through, so every download moves on.
  if (client.bytesThisPoll_ > 0 && client.bytesThisPoll_ + bytes > kBytesPerPoll) {
    // With pieces of 16384 bytes, sixteen fill the 262144 of a poll and the seventeenth lands
    // here, uncopied; curl delivers it again once Poll resumes the transfer.
    transfer->paused = true;
    return CURL_WRITEFUNC_PAUSE;
  }
  client.bytesThisPoll_ += bytes;
  if (transfer->body.empty()) {
    // The whole body's room at once rather than growing it many times.
    curl_off_t length = -1;
    curl_easy_getinfo(transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length > 0 && static_cast<std::size_t>(length) <= transfer->maxBodyBytes)
      transfer->body.reserve(static_cast<std::size_t>(length));
  }
  // Checked before copying, so the body never exceeds the limit even when no length was announced.
  if (transfer->body.size() + bytes > transfer->maxBodyBytes) {
    transfer->bodyTooLarge = true;
    return 0;  // ends the transfer with a write error
  }
  transfer->body.insert(transfer->body.end(), data, data + bytes);
  return bytes;
}

namespace {

bool IsWebAddress(const std::string& url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

// The answer's "Tessaly-Test-Latency" in seconds, 0 without one; at most a day.
double DeclaredLatency(CURL* easy) {
  curl_header* header = nullptr;
  if (curl_easy_header(easy, "Tessaly-Test-Latency", 0, CURLH_HEADER, -1, &header) != CURLHE_OK)
    return 0;
  char* end = nullptr;
  // "2.5" reads as 2.5 and "100000" as 86400; text without a leading number, an infinity or a
  // negative value counts as no header.
  const double seconds = std::strtod(header->value, &end);
  if (end == header->value || !std::isfinite(seconds) || seconds < 0) return 0;
  return std::min(seconds, 86400.0);
}

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

CurlWebClient::CurlWebClient(std::function<double()> simulatedClock)
    : simulatedClock_(std::move(simulatedClock)) {
  InitCurlOnce();
  multi_ = curl_multi_init();
}

CurlWebClient::~CurlWebClient() {
  for (auto& transfer : transfers_) {
    if (transfer->easy) {
      curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer->easy);
      curl_easy_cleanup(transfer->easy);
    }
  }
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

double CurlWebClient::SimulatedNow() const { return simulatedClock_ ? simulatedClock_() : 0.0; }

std::shared_ptr<WebRequest> CurlWebClient::Get(const std::string& url,
                                               const WebRequestOptions& options) {
  auto request = std::make_shared<WebRequest>(url);
  auto transfer = std::make_unique<Transfer>();
  transfer->client = this;
  transfer->request = request;
  transfer->maxBodyBytes = options.maxBodyBytes;
  transfer->sentReal = Clock::now();
  transfer->sentSimulated = SimulatedNow();
  if (!IsWebAddress(url)) {
    // Refused without curl, yet reported like other failures: the next Poll hands it over, on
    // either clock, since both its durations are zero.
    transfer->ended = true;
    transfer->error = "not a web address";
    transfers_.push_back(std::move(transfer));
    return request;
  }
  CURL* easy = curl_easy_init();
  transfer->easy = easy;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "Tessaly");
  // At least 1 ms, because curl reads 0 as no timeout: 2.5 s gives 2500, 0 gives 1.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                   static_cast<long>(std::max(1.0, options.timeoutSeconds * 1000.0)));
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->curlError);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
  transfers_.push_back(std::move(transfer));
  // Connecting starts now rather than at the next frame.
  Perform();
  return request;
}

void CurlWebClient::Perform() {
  int running = 0;
  curl_multi_perform(static_cast<CURLM*>(multi_), &running);
  CollectFinished();
}

void CurlWebClient::CollectFinished() {
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // The result is passed by value, as the message does not outlive the removal of its handle in
    // Finish.
    if (transfer) Finish(*transfer, message->data.result);
  }
}

void CurlWebClient::Finish(Transfer& transfer, int curlCode) {
  const auto code = static_cast<CURLcode>(curlCode);
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &transfer.status);
  // Tested first: a body cut off by AppendBody ends as a plain write error, which would hide the
  // real cause.
  if (transfer.bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    transfer.error = "answer larger than " + std::to_string(transfer.maxBodyBytes) + " bytes";
  } else if (code != CURLE_OK) {
    transfer.error = transfer.curlError[0] ? transfer.curlError : curl_easy_strerror(code);
  } else if (transfer.status < 200 || transfer.status > 299) {
    // Redirects are not followed, so a 301 ends here as an error too.
    transfer.error = "HTTP " + std::to_string(transfer.status);
  }
  if (!transfer.error.empty()) transfer.body.clear();
  transfer.tookSeconds = transfer.RealElapsed();
  // Read while the handle lives, as the headers go with it.
  transfer.latencySeconds = DeclaredLatency(transfer.easy);
  transfer.ended = true;
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer.easy);
  curl_easy_cleanup(transfer.easy);
  transfer.easy = nullptr;
}

void CurlWebClient::HoldSimulatedTimeBack() {
  for (;;) {
    double ahead = 0;
    const double now = SimulatedNow();
    for (const auto& transfer : transfers_) {
      if (transfer->ended || transfer->request.expired()) continue;
      // A request sent at simulated 5.0 s and seen at 5.5 s with 0.1 s of real time gone is 0.4 s
      // ahead: the loop waits about 400 ms, or less if data arrives, then measures again. The
      // transfer furthest ahead decides.
      ahead = std::max(ahead, (now - transfer->sentSimulated) - transfer->RealElapsed());
    }
    if (ahead <= 0) return;
    // Rounded up so that a lead below a millisecond still waits instead of spinning.
    const int waitMs = static_cast<int>(std::ceil(std::min(ahead, 1.0) * 1000.0));
    curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, waitMs, nullptr);
    Perform();
  }
}

void CurlWebClient::HandOver() {
  const double now = SimulatedNow();
  std::erase_if(transfers_, [&](const std::unique_ptr<Transfer>& transfer) {
    auto request = transfer->request.lock();
    if (!request) {  // released by its caller
      if (transfer->easy) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer->easy);
        curl_easy_cleanup(transfer->easy);
      }
      return true;
    }
    if (!transfer->ended) return false;
    // An answer that took 0.2 s but declares 2 s, sent at simulated 10.0, stays until that clock
    // reads 12.0; without a simulated clock it goes at once.
    if (simulatedClock_ &&
        now - transfer->sentSimulated < std::max(transfer->tookSeconds, transfer->latencySeconds))
      return false;
    request->error_ = std::move(transfer->error);
    request->status_ = transfer->status;
    request->body_ = std::move(transfer->body);
    request->done_ = true;
    return true;
  });
}

void CurlWebClient::Poll() {
  if (transfers_.empty()) return;
  // Reset before resuming, since curl_easy_pause may call AppendBody at once with the data it
  // kept.
  bytesThisPoll_ = 0;
  for (auto& transfer : transfers_) {
    if (!transfer->paused || !transfer->easy) continue;
    // Cleared first, as the call below may pause the transfer again.
    transfer->paused = false;
    curl_easy_pause(transfer->easy, CURLPAUSE_CONT);
  }
  Perform();
  if (simulatedClock_) HoldSimulatedTimeBack();
  HandOver();
}

int CurlWebClient::InFlight() const {
  // Counts ended answers not yet handed over, but not requests their callers dropped.
  return static_cast<int>(std::count_if(transfers_.begin(), transfers_.end(),
                                        [](const auto& t) { return !t->request.expired(); }));
}

}  // namespace tessaly
