#pragma once
// The web client on libcurl's multi interface. Run against the real clock, a finished
// transfer is handed over at the next poll. Run against a simulated clock (headless runs,
// where frames take no real time), the poll keeps simulated time from running ahead of real
// time while a transfer is on its way, and hands an answer over at the first frame whose
// simulated time since the request reached the real time the answer took: an answer that
// took 2.9 s arrives 2.9 simulated seconds after its request, whatever the frame rate. An
// answer may also say how long it stands for (header "Tessaly-Test-Latency: SECONDS", sent by
// test servers): on the simulated clock it is handed over no sooner, so a test of a slow
// server sees the same frame on any machine; the real clock ignores the header.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/WebClient.h"

namespace tessaly {

class CurlWebClient : public WebClient {
 public:
  // simulatedClock: seconds of the simulated clock; empty for the real clock.
  explicit CurlWebClient(std::function<double()> simulatedClock = {});
  ~CurlWebClient() override;
  CurlWebClient(const CurlWebClient&) = delete;
  CurlWebClient& operator=(const CurlWebClient&) = delete;

  std::shared_ptr<WebRequest> Get(const std::string& url,
                                  const WebRequestOptions& options = {}) override;
  void Poll() override;
  int InFlight() const override;

  // Bytes of answers one poll takes in, all transfers together.
  static constexpr std::size_t kBytesPerPoll = 256 * 1024;

 private:
  struct Transfer;
  using Clock = std::chrono::steady_clock;

  static std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* user);
  void Perform();
  void CollectFinished();
  void Finish(Transfer& transfer, int curlCode);
  // Blocks while simulated time is ahead of real time for a transfer still running.
  void HoldSimulatedTimeBack();
  void HandOver();
  double SimulatedNow() const;

  void* multi_ = nullptr;  // CURLM
  std::function<double()> simulatedClock_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  std::size_t bytesThisPoll_ = 0;
};

}  // namespace tessaly
