/*
 * Evaluates the spline in the object's local space and carries the result to world space through
 * its transform. Distances and normalised positions go through a table of arc lengths, while
 * nearest-point searches use kept sets of world samples with bounding boxes. Both are mutable
 * caches filled on demand, so const queries can write to the component. Each cache remembers the
 * state it was built from and is rebuilt when a query finds that state changed.
 */
#include "engine/path/smooth_path.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/golden_section.h"

namespace engine {

// The new version makes both the arc-length table and the kept samples stale; they are rebuilt by
// the next query that needs them, not here.
void SmoothPath::SetWaypoints(std::vector<Vector3> localPoints) {
  m_Waypoints = std::move(localPoints);
  ++version_;
}

// A closed path has one more segment, from the last waypoint back to the first: 4 waypoints give 4
// closed and 3 open.
float SmoothPath::MaxPos() const {
  int n = waypointCount();
  if (n <= 1) return 0;
  return static_cast<float>(m_Looped ? n : n - 1);
}

// Maps a neighbour index onto a waypoint; there must be at least one. C++ % keeps the sign, hence
// the second wrap: -1 of 4 becomes (-1 + 4) % 4 = 3. On an open path the end waypoint stands in
// for its missing neighbour.
int SmoothPath::Index(int i) const {
  int n = waypointCount();
  if (m_Looped) return ((i % n) + n) % n;
  return std::clamp(i, 0, n - 1);
}

float SmoothPath::WrapPathUnits(float pu) const {
  float max = MaxPos();
  if (max <= 0) return 0;
  if (pu >= 0 && pu < max) return pu;  // what the wrap or clamp below gives in range, without fmod
  if (!m_Looped) return std::clamp(pu, 0.f, max);
  float w = std::fmod(pu, max);
  if (w < 0) w += max;
  // Adding max to a tiny negative remainder can round up to max itself, which is the start again
  // on a closed path. The result there stays below max, so its floor is a valid segment.
  return w >= max ? 0.f : w;
}

// The same wrap or clamp as WrapPathUnits, with the range taken from the unit. On a closed path of
// length 10 a distance of 12 becomes 2 and -3 becomes 7; a normalised 1 becomes 0 there but stays
// 1 on an open path. Distance may build the arc-length table first.
float SmoothPath::StandardizeUnit(float pos, PathPositionUnits units) const {
  float max = units == PathPositionUnits::PathUnits ? MaxPos()
              : units == PathPositionUnits::Distance ? PathLength()
                                                     : 1.f;
  if (max <= 0) return 0;
  if (pos >= 0 && pos < max) return pos;  // as below, without fmod
  if (!m_Looped) return std::clamp(pos, 0.f, max);
  float w = std::fmod(pos, max);
  if (w < 0) w += max;
  return w >= max ? 0.f : w;
}

Vector3 SmoothPath::LocalPosition(float pu) const {
  int n = waypointCount();
  if (n == 0) return {};
  if (n == 1) return m_Waypoints[0];
  pu = WrapPathUnits(pu);
  int i = static_cast<int>(std::floor(pu));
  // The end of an open path has no segment after it, so it is taken as t = 1 of the last one: with
  // 4 waypoints, 3 becomes segment 2 at t = 1.
  if (!m_Looped && i >= n - 1) i = n - 2;
  float t = pu - static_cast<float>(i);
  const Vector3 &p0 = m_Waypoints[Index(i - 1)], &p1 = m_Waypoints[Index(i)], &p2 = m_Waypoints[Index(i + 1)],
                &p3 = m_Waypoints[Index(i + 2)];
  float t2 = t * t, t3 = t2 * t;
  // At t = 0 this leaves p1, and at t = 1 every term but p2 cancels, so the curve passes through
  // its waypoints; p0 and p3 only shape the bend between them.
  return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

// The derivative of LocalPosition's polynomial by t, with the same choice of segment, so the two
// must be changed together. At t = 0 it is (p2 - p0) / 2. Fewer than two waypoints give no
// direction, hence the fixed forward.
Vector3 SmoothPath::LocalTangent(float pu) const {
  int n = waypointCount();
  if (n < 2) return Vector3::forward();
  pu = WrapPathUnits(pu);
  int i = static_cast<int>(std::floor(pu));
  if (!m_Looped && i >= n - 1) i = n - 2;
  float t = pu - static_cast<float>(i);
  const Vector3 &p0 = m_Waypoints[Index(i - 1)], &p1 = m_Waypoints[Index(i)], &p2 = m_Waypoints[Index(i + 1)],
                &p3 = m_Waypoints[Index(i + 2)];
  return ((p2 - p0) + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * (2 * t) + (p1 * 3 - p0 - p2 * 3 + p3) * (3 * t * t)) * 0.5f;
}

Vector3 SmoothPath::EvaluatePosition(float pu) const { return transform().TransformPoint(LocalPosition(pu)); }

Vector3 SmoothPath::EvaluateTangent(float pu) const {
  Vector3 local = LocalPosition(pu);
  // The difference of two transformed points cancels the object's translation but keeps its
  // rotation and scale, so the tangent fits the path as it lies in the world.
  return transform().TransformPoint(local + LocalTangent(pu)) - transform().TransformPoint(local);
}

Quaternion SmoothPath::EvaluateOrientation(float pathUnits) const {
  Vector3 t = EvaluateTangent(pathUnits);
  // Coinciding waypoints can leave no tangent to look along; the object's own rotation then stands
  // in.
  if (t.SqrMagnitude() < 1e-12f) return transform().rotation();
  return Quaternion::LookRotation(t, transform().up());
}

// Samples are measured in world space, so moving, turning or scaling the object calls for a new
// table. Evaluating positions does not use the table, so building it cannot call back into itself.
void SmoothPath::EnsureTable() const {
  const Transform& tr = transform();
  Vector3 pos = tr.position(), scale = tr.lossyScale();
  Quaternion rot = tr.rotation();
  int res = std::max(1, m_Resolution);
  if (tableVersion_ == version_ && tableResolution_ == res && pos == tablePos_ && scale == tableScale_ &&
      rot == tableRot_)
    return;
  tableVersion_ = version_;
  tableResolution_ = res;
  tablePos_ = pos;
  tableScale_ = scale;
  tableRot_ = rot;
  // Both arrays start with the sample at 0 and grow together, so index k means the same sample in
  // each and back() has a value even with no segments.
  units_.assign(1, 0.f);
  distances_.assign(1, 0.f);
  int segments = static_cast<int>(MaxPos());
  Vector3 prev = EvaluatePosition(0);
  for (int s = 0; s < segments; ++s) {
    // Long segments get more samples, so the parameter's uneven speed averages out.
    float chord = Vector3::Distance(EvaluatePosition(static_cast<float>(s)), EvaluatePosition(static_cast<float>(s + 1)));
    // With a resolution of 20, a chord of 5 units gets 50 steps and one of 1 unit gets 20. A
    // resolution above 2000 raises the upper limit too, as std::clamp needs its bounds in order.
    int steps = std::clamp(static_cast<int>(std::ceil(chord / 0.1f)), res, std::max(res, 2000));
    for (int k = 1; k <= steps; ++k) {
      float pu = static_cast<float>(s) + static_cast<float>(k) / static_cast<float>(steps);
      Vector3 p = EvaluatePosition(pu);
      units_.push_back(pu);
      distances_.push_back(distances_.back() + Vector3::Distance(prev, p));
      prev = p;
    }
  }
}

float SmoothPath::PathLength() const {
  if (waypointCount() < 2) return 0;
  EnsureTable();
  return distances_.back();
}

// Finds the last sample at or before the distance and interpolates to the next. With distances 0,
// 2, 5 at units 0, 0.5, 1, a distance of 3 falls in the second gap at 1/3 and gives about 0.667. A
// path without length gives 0.
float SmoothPath::ToNativePathUnits(float pos, PathPositionUnits units) const {
  if (units == PathPositionUnits::PathUnits) return WrapPathUnits(pos);
  float len = PathLength();
  if (len <= 0) return 0;
  float d = units == PathPositionUnits::Distance ? StandardizeUnit(pos, units)
                                                 : StandardizeUnit(pos, PathPositionUnits::Normalized) * len;
  auto it = std::upper_bound(distances_.begin(), distances_.end(), d);
  size_t k = it == distances_.begin() ? 0 : static_cast<size_t>(it - distances_.begin()) - 1;
  // No sample follows when the distance reaches the full length: the end of an open path, or the
  // start again on a closed one, where rounding in the multiplication by len can lead here.
  if (k + 1 >= distances_.size()) return m_Looped ? 0.f : MaxPos();
  float span = distances_[k + 1] - distances_[k];
  float frac = span > 0 ? (d - distances_[k]) / span : 0.f;
  return WrapPathUnits(units_[k] + (units_[k + 1] - units_[k]) * frac);
}

// The inverse lookup: searches the path units and interpolates the distances. At the end of an
// open path no sample follows, so d stays the full length.
float SmoothPath::FromPathNativeUnits(float pu, PathPositionUnits units) const {
  if (units == PathPositionUnits::PathUnits) return WrapPathUnits(pu);
  float len = PathLength();
  if (len <= 0) return 0;
  pu = WrapPathUnits(pu);
  auto it = std::upper_bound(units_.begin(), units_.end(), pu);
  size_t k = it == units_.begin() ? 0 : static_cast<size_t>(it - units_.begin()) - 1;
  float d = distances_[k];
  if (k + 1 < units_.size()) {
    float span = units_[k + 1] - units_[k];
    if (span > 0) d += (distances_[k + 1] - distances_[k]) * (pu - units_[k]) / span;
  }
  return units == PathPositionUnits::Distance ? d : d / len;
}

namespace {
// Samples builds the boxes with these two sizes and ClosestSample walks them with the same, so a
// group covers up to 64 samples. Other values change the speed, not the answer.
constexpr std::size_t kRun = 8;    // samples per bounding box
constexpr std::size_t kGroup = 8;  // runs per box around them

// The squared distance from a point to a box, never above the squared distance to a point in
// the box as Vector3 arithmetic rounds it (each step rounds monotonically).
float BoxDistanceSq(Vector3 lo, Vector3 hi, Vector3 q) {
  // At most one side is positive: for a box from 2 to 5, a point at 1 gives 1, and a point at 3
  // gives max(-1, -2, 0) = 0.
  const float dx = std::max({lo.x - q.x, q.x - hi.x, 0.f});
  const float dy = std::max({lo.y - q.y, q.y - hi.y, 0.f});
  const float dz = std::max({lo.z - q.z, q.z - hi.z, 0.f});
  return dx * dx + dy * dy + dz * dz;
}
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

// m_Looped and m_Resolution are public and can change without a new version, so they enter the key
// by value.
SmoothPath::Key SmoothPath::key() const { return {version_, transform().placementStamp(), m_Looped, m_Resolution}; }

// Returns the set for a density, rebuilding it if the key has moved on. The reference points into
// sampleSets_, so asking for a new density can invalidate it; use it before the next call.
SmoothPath::SampleSet& SmoothPath::Samples(int steps) const {
  const Key now = key();
  SampleSet* set = nullptr;
  for (SampleSet& s : sampleSets_)
    if (s.steps == steps) set = &s;
  if (!set) {
    set = &sampleSets_.emplace_back();
    set->steps = steps;
  } else if (set->key == now) {
    return *set;
  }
  set->key = now;
  // The same positions the scan evaluates: start 0, sample k at k steps of 1 / steps.
  const float start = 0, step = 1.f / static_cast<float>(steps);
  // Rounded, as the float product should be a whole number. Four segments at 10 steps give 40, so
  // 41 points; on a closed path the last wraps round to the first.
  const int count = static_cast<int>(std::round(MaxPos() * static_cast<float>(steps)));
  set->points.clear();
  set->points.push_back(EvaluatePosition(start));
  for (int k = 1; k <= count; ++k) set->points.push_back(EvaluatePosition(start + static_cast<float>(k) * step));
  set->finite = true;
  set->runMin.clear();
  set->runMax.clear();
  for (std::size_t i = 0; i < set->points.size(); i += kRun) {
    Vector3 lo = set->points[i], hi = lo;
    for (std::size_t k = i; k < std::min(i + kRun, set->points.size()); ++k) {
      const Vector3 p = set->points[k];
      // A NaN can slip through std::min and std::max unnoticed, leaving a box that does not cover
      // its sample, so one bad sample turns the boxes off for the whole set.
      set->finite = set->finite && Finite(p);
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    set->runMin.push_back(lo);
    set->runMax.push_back(hi);
  }
  set->groupMin.clear();
  set->groupMax.clear();
  for (std::size_t g = 0; g < set->runMin.size(); g += kGroup) {
    Vector3 lo = set->runMin[g], hi = set->runMax[g];
    for (std::size_t r = g; r < std::min(g + kGroup, set->runMin.size()); ++r) {
      const Vector3 a = set->runMin[r], b = set->runMax[r];
      lo = {std::min(lo.x, a.x), std::min(lo.y, a.y), std::min(lo.z, a.z)};
      hi = {std::max(hi.x, b.x), std::max(hi.y, b.y), std::max(hi.z, b.z)};
    }
    set->groupMin.push_back(lo);
    set->groupMax.push_back(hi);
  }
  // A rebuilt set may be shorter; the old index only has to be valid, as it is just where the next
  // search begins.
  set->last = std::min(set->last, set->points.size() - 1);
  return *set;
}

// The start affects the speed and not the result. The set must hold at least one sample, since the
// first is read at once.
std::size_t SmoothPath::ClosestSample(const SampleSet& set, Vector3 point, std::size_t start) {
  const std::vector<Vector3>& pts = set.points;
  auto dist2 = [&](std::size_t k) { return (pts[k] - point).SqrMagnitude(); };
  std::size_t best = 0;
  float bestD = dist2(0);
  if (!set.finite || !Finite(point)) {
    // The bounds do not hold: every sample in order, first smallest wins.
    for (std::size_t k = 1; k < pts.size(); ++k)
      if (const float d = dist2(k); d < bestD) {
        bestD = d;
        best = k;
      }
    return best;
  }
  // The smallest distance, and of the samples that have it the first, as the scan finds it.
  auto consider = [&](std::size_t k) {
    const float d = dist2(k);
    if (d < bestD || (d == bestD && k < best)) {
      bestD = d;
      best = k;
    }
    return d;
  };
  // Move on from the last answer while a neighbour is nearer: a caller that asks again from
  // close by gets a tight candidate at once.
  const std::size_t n = pts.size();
  std::size_t at = std::min(start, n - 1);
  float atD = consider(at);
  // Each move needs a strictly smaller distance, so the walk cannot circle and must end. It may
  // stop in a local dip, which is why the boxes are still checked. Stepping over the ends is fine
  // on an open path too, as it only offers candidates.
  for (bool moved = true; moved;) {
    moved = false;
    for (std::size_t next : {at == 0 ? n - 1 : at - 1, at + 1 == n ? 0 : at + 1})
      if (const float d = consider(next); d < atD) {
        at = next;
        atD = d;
        moved = true;
        break;
      }
  }
  // Then every run whose box could hold a sample as near (ties included) is searched. A group's
  // box holds its runs' boxes, so it is never farther than any of them: a group that is too far
  // has no run that is near enough.
  for (std::size_t g = 0; g < set.groupMin.size(); ++g) {
    // Strictly greater, so a box exactly as far as the best is still searched: it may hold an
    // equal sample with a lower index. bestD shrinks along the way and rules out more boxes.
    if (BoxDistanceSq(set.groupMin[g], set.groupMax[g], point) > bestD) continue;
    for (std::size_t r = g * kGroup; r < std::min((g + 1) * kGroup, set.runMin.size()); ++r) {
      if (BoxDistanceSq(set.runMin[r], set.runMax[r], point) > bestD) continue;
      for (std::size_t k = r * kRun; k < std::min((r + 1) * kRun, n); ++k) consider(k);
    }
  }
  return best;
}

void SmoothPath::ClosestPointBracket(Vector3 point, int stepsPerSegment, float& lo, float& hi,
                                     std::size_t* sample) const {
  lo = hi = 0;
  if (waypointCount() < 2) return;
  const int steps = std::max(1, stepsPerSegment);
  const float step = 1.f / static_cast<float>(steps);
  SampleSet& set = Samples(steps);
  std::size_t k;
  // A caller's own index is used instead of the shared set.last, so callers tracking different
  // points do not spoil each other's starting place.
  if (sample) k = *sample = ClosestSample(set, point, *sample);
  else k = set.last = ClosestSample(set, point, set.last);
  const float best = static_cast<float>(k) * step;
  // On a closed path the bounds may leave the range so that lo stays below hi: sample 0 at 10
  // steps gives -0.1 to 0.1. An open path cuts this to 0 to 0.1.
  lo = best - step;
  hi = best + step;
  if (!m_Looped) {
    lo = std::max(lo, 0.f);
    hi = std::min(hi, MaxPos());
  }
}

float SmoothPath::FindClosestPoint(Vector3 point, int startSegment, int searchRadius, int stepsPerSegment) const {
  int n = waypointCount();
  if (n < 2) return 0;
  float max = MaxPos();
  int segments = static_cast<int>(max);
  float start = 0, end = max;
  // A radius of 1 covers 3 segments, so on a path of 3 or fewer the whole path is searched; with 4
  // it is a window.
  const bool whole = !(searchRadius >= 0 && 2 * searchRadius + 1 < segments);
  if (!whole) {
    // Segment 2 with radius 1 gives 1 to 4. On a closed path the window may cross the seam, since
    // EvaluatePosition wraps each value.
    start = static_cast<float>(startSegment - searchRadius);
    end = static_cast<float>(startSegment + searchRadius + 1);
    if (!m_Looped) {
      start = std::max(start, 0.f);
      end = std::min(end, max);
    }
  }
  int steps = std::max(1, stepsPerSegment);
  float step = 1.f / static_cast<float>(steps);
  auto dist2 = [&](float pu) { return (EvaluatePosition(pu) - point).SqrMagnitude(); };
  float best = start, bestD;
  if (whole) {
    SampleSet& set = Samples(steps);
    const std::size_t k = set.last = ClosestSample(set, point, set.last);
    best = start + static_cast<float>(k) * step;
    bestD = (set.points[k] - point).SqrMagnitude();
  } else {
    bestD = dist2(start);
    int count = static_cast<int>(std::round((end - start) * static_cast<float>(steps)));
    for (int k = 1; k <= count; ++k) {
      float pu = start + static_cast<float>(k) * step;
      float d = dist2(pu);
      if (d < bestD) {
        bestD = d;
        best = pu;
      }
    }
  }
  // Refine between the neighbouring samples: the distance is smooth and single-dipped there.
  float lo = best - step, hi = best + step;
  if (!m_Looped) {
    lo = std::max(lo, 0.f);
    hi = std::min(hi, max);
  }
  const SectionMinimum refined = GoldenSectionMinimum(dist2, lo, hi, 40);
  // The refined point is taken only when strictly nearer, so the answer is never worse than the
  // best sample.
  if (refined.value < bestD) best = refined.x;
  // The refined position may lie just outside a closed path's range: -0.02 on 4 segments becomes
  // 3.98.
  return WrapPathUnits(best);
}

}  // namespace engine
