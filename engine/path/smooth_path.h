#pragma once
// A smooth path through waypoints (uniform Catmull-Rom, closed by default), placed by its
// object's transform. Three kinds of position along it:
//   path units  0..waypointCount: segment index plus the fraction along that segment;
//   distance    0..PathLength() in world units;
//   normalised  0..1 of the length (uniform speed along the path).
// Positions outside the range wrap on a closed path (-0.03 is 0.97) and clamp on an open one.
// A table of arc lengths maps between them: at least m_Resolution samples per segment, more on
// long segments (one per 0.1 world units, at most 2000), rebuilt when the waypoints or the
// object's world placement change.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

enum class PathPositionUnits { PathUnits, Distance, Normalized };

class SmoothPath : public Component {
 public:
  bool m_Looped = true;
  int m_Resolution = 20;

  const std::vector<Vector3>& waypoints() const { return m_Waypoints; }
  void SetWaypoints(std::vector<Vector3> localPoints);
  int waypointCount() const { return static_cast<int>(m_Waypoints.size()); }
  // What the path's world positions depend on besides the position asked for: while the key
  // stays equal, so do the answers (a caller may keep what it worked out from them).
  struct Key {
    std::uint64_t version = 0;    // of the waypoints
    std::uint64_t placement = 0;  // of the path's object (its placement stamp)
    bool looped = false;
    int resolution = 0;
    bool operator==(const Key&) const = default;
  };
  Key key() const;

  float MinPos() const { return 0; }
  float MaxPos() const;  // in path units
  float PathLength() const;

  // Wraps (closed) or clamps (open) a position in the given units.
  float StandardizeUnit(float pos, PathPositionUnits units) const;
  float ToNativePathUnits(float pos, PathPositionUnits units) const;
  float FromPathNativeUnits(float pathUnits, PathPositionUnits units) const;

  Vector3 EvaluatePosition(float pathUnits) const;  // world
  Vector3 EvaluateTangent(float pathUnits) const;   // world, not normalised
  Vector3 EvaluatePositionAtUnit(float pos, PathPositionUnits units) const {
    return EvaluatePosition(ToNativePathUnits(pos, units));
  }
  Vector3 EvaluateTangentAtUnit(float pos, PathPositionUnits units) const {
    return EvaluateTangent(ToNativePathUnits(pos, units));
  }
  Quaternion EvaluateOrientation(float pathUnits) const;  // world, facing along the path
  Quaternion EvaluateOrientationAtUnit(float pos, PathPositionUnits units) const {
    return EvaluateOrientation(ToNativePathUnits(pos, units));
  }

  // The path-units position nearest to a world point: stepsPerSegment samples over the
  // segments within searchRadius of startSegment (all when negative), then refined.
  // Over the whole path the samples are kept (while the path and its placement stay) and
  // the search starts from the last answer, proving it with bounds on runs of samples: the
  // answer is the one a scan of every sample gives.
  float FindClosestPoint(Vector3 point, int startSegment = 0, int searchRadius = -1, int stepsPerSegment = 10) const;
  // Where the whole-path FindClosestPoint(point, 0, -1, stepsPerSegment) lands before its
  // refinement and wrap: the nearest sample's neighbours, between which the answer lies. A
  // caller that needs only a coarse answer can often take it from these without refining.
  // `sample`, when given, is where this caller's search starts (its last answer, kept by the
  // caller for a point that moves on) and receives the answer; the result does not depend on it.
  void ClosestPointBracket(Vector3 point, int stepsPerSegment, float& lo, float& hi,
                           std::size_t* sample = nullptr) const;
  float FindClosestPointNormalized(Vector3 point) const {
    return FromPathNativeUnits(FindClosestPoint(point), PathPositionUnits::Normalized);
  }

 private:
  Vector3 LocalPosition(float pathUnits) const;
  Vector3 LocalTangent(float pathUnits) const;
  int Index(int i) const;
  void EnsureTable() const;
  float WrapPathUnits(float pu) const;

  // The whole-path samples of one density, in world space, with a box around each run.
  struct SampleSet {
    int steps = 0;
    Key key;
    bool finite = true;  // no sample is infinite or NaN (the bounds hold)
    std::vector<Vector3> points;  // sample k at path units k / steps
    std::vector<Vector3> runMin, runMax;
    std::vector<Vector3> groupMin, groupMax;  // a box around each group of runs
    std::size_t last = 0;  // the sample the last search ended on
  };
  SampleSet& Samples(int steps) const;
  // The first nearest sample, searched from `start`.
  static std::size_t ClosestSample(const SampleSet& set, Vector3 point, std::size_t start);

  std::vector<Vector3> m_Waypoints;
  std::uint64_t version_ = 1;
  mutable std::uint64_t tableVersion_ = 0;
  mutable Vector3 tablePos_, tableScale_;
  mutable Quaternion tableRot_;
  mutable int tableResolution_ = 0;
  mutable std::vector<float> units_;      // path units of sample k, increasing
  mutable std::vector<float> distances_;  // length from the start to sample k
  mutable std::vector<SampleSet> sampleSets_;  // one per density asked for (usually one)
};

}  // namespace engine
