/*
 * Builds a closed heart polyline and finds points on it by distance travelled. Load reads a file
 * through Parse and turns to Formula when that gives no curve; both hand their samples to the
 * constructor, which closes the ring and measures it. PointAt searches the running lengths, so
 * FountainPoints come out evenly spaced however unevenly the curve was sampled.
 */
#include "game/celebration/fountains/HeartOutline.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace tessaly {

namespace {

constexpr int kSamplesPerSegment = 48;

Vec3 Bezier(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, float t) {
  const float u = 1 - t;
  const float w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
  return {w0 * a.x + w1 * b.x + w2 * c.x + w3 * d.x, w0 * a.y + w1 * b.y + w2 * c.y + w3 * d.y, 0};
}

}  // namespace

// Needs at least one sample, as front() is read at once; Parse supplies 96 or more and Formula
// 240. The running lengths never fall, which the binary search in PointAt relies on.
HeartOutline::HeartOutline(std::vector<Vec3> samples) : samples_(std::move(samples)) {
  samples_.push_back(samples_.front());
  lengths_.assign(samples_.size(), 0);
  for (std::size_t i = 1; i < samples_.size(); ++i) {
    const double dx = samples_[i].x - samples_[i - 1].x;
    const double dy = samples_[i].y - samples_[i - 1].y;
    lengths_[i] = lengths_[i - 1] + std::sqrt(dx * dx + dy * dy);
  }
}

std::optional<HeartOutline> HeartOutline::Parse(const std::string& text, std::string& error) {
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object() || !json.contains("points") || !json["points"].is_array()) {
    error = "not a JSON object with a points list";
    return std::nullopt;
  }
  std::vector<Vec3> controls;
  for (const auto& point : json["points"]) {
    if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number()) {
      error = "a point is not two numbers";
      return std::nullopt;
    }
    const float x = point[0].get<float>(), y = point[1].get<float>();
    // A number such as 1e39 is fine as a JSON double but too large for a float.
    if (!std::isfinite(x) || !std::isfinite(y)) {
      error = "a point is not finite";
      return std::nullopt;
    }
    controls.push_back({x, y, 0});
  }
  if (controls.size() < 6 || controls.size() % 3 != 0) {
    error = "the points are not whole closed segments (3 a segment, at least 2)";
    return std::nullopt;
  }
  std::vector<Vec3> samples;
  for (std::size_t s = 0; s < controls.size(); s += 3) {
    // The modulo closes the curve: with 6 controls, the segment from control 3 ends at control 0.
    // Samples stop at 47/48 because a segment's end is the next one's first sample.
    const Vec3& end = controls[(s + 3) % controls.size()];
    for (int k = 0; k < kSamplesPerSegment; ++k) {
      samples.push_back(Bezier(controls[s], controls[s + 1], controls[s + 2], end,
                               static_cast<float>(k) / kSamplesPerSegment));
    }
  }
  return HeartOutline(std::move(samples));
}

HeartOutline HeartOutline::Formula() {
  // The classic heart curve, scaled to about 500 units across, starting at the top dip.
  std::vector<Vec3> samples;
  constexpr int count = 240;
  for (int i = 0; i < count; ++i) {
    // i = 0 gives (0, 5 * 15.5 + 40) = (0, 117.5), the dip; i = 120 gives the bottom tip at y =
    // -223.5.
    const float t = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / count;
    const float x = 16 * std::pow(std::sin(t), 3.0f);
    const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    samples.push_back({x * 15.5f, y * 15.5f + 40, 0});
  }
  return HeartOutline(std::move(samples));
}

HeartOutline HeartOutline::Load(const std::optional<std::filesystem::path>& file) {
  if (file) {
    std::ifstream in(*file, std::ios::binary);
    if (in) {
      std::stringstream text;
      text << in.rdbuf();
      std::string error;
      if (auto outline = Parse(text.str(), error)) return *outline;
      Log("heart outline " + file->string() + " is damaged (" + error + "): drawing the formula heart");
    } else {
      Log("heart outline " + file->string() + " cannot be read: drawing the formula heart");
    }
  } else {
    Log("heart outline has no resource file: drawing the formula heart");
  }
  return Formula();
}

Vec3 HeartOutline::PointAt(float t) const {
  // Wraps t into one lap: 1 becomes 0 and -0.25 becomes 0.75.
  t -= std::floor(t);
  const double total = lengths_.back();
  const double at = total * t;
  auto it = std::upper_bound(lengths_.begin(), lengths_.end(), at);
  // With running lengths 0, 10, 30 and at = 15, the search stops at index 2 and u is 5 / 20 =
  // 0.25. The clamp covers at equal to the total, where the search runs off the end.
  const std::size_t i = std::clamp<std::size_t>(static_cast<std::size_t>(it - lengths_.begin()), 1, samples_.size() - 1);
  const double span = lengths_[i] - lengths_[i - 1];
  const float u = span > 0 ? static_cast<float>((at - lengths_[i - 1]) / span) : 0;
  const Vec3& a = samples_[i - 1];
  const Vec3& b = samples_[i];
  return {a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u, 0};
}

std::vector<Vec3> HeartOutline::FountainPoints() const {
  std::vector<Vec3> points;
  // x = 1 gives 51/52 and x = 52 gives 0, so the list runs backwards along the outline and
  // finishes at its start.
  for (int x = 1; x <= 52; ++x) points.push_back(PointAt(1 - static_cast<float>(x) / 52));
  return points;
}

}  // namespace tessaly
