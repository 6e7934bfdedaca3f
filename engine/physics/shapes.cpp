/*
 * Answers geometric questions about world-space spheres, boxes and capsules: their bounds, whether
 * two of them overlap, and where a ray first meets one. Bounds and Overlap dispatch on the type
 * the variant holds, Overlap to one Pair function for each ordered combination. Sphere and capsule
 * tests reduce to a squared distance compared with the radii in Within, while two boxes go through
 * a separating-axis test. The functions keep no state, so a result depends on the arguments alone.
 * Box axes are taken to be unit length and perpendicular, and a ray's direction to be unit length.
 */
#include "engine/physics/shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/golden_section.h"

namespace engine::shapes {

namespace {

// BoxBox adds this to a distance, Within to a squared distance, where it weighs more near zero:
// with a radius of 0, points up to 0.001 apart still count as touching.
constexpr float kTouch = 1e-6f;  // touching counts as overlapping

Aabb SphereBounds(const SphereShape& s) {
  Vector3 r{s.radius, s.radius, s.radius};
  return {s.center - r, s.center + r};
}

// Each box axis adds its half size times the axis's share of the world direction. A box with
// halves of 1 turned 45 degrees about y reaches 0.707 + 0.707 = 1.414 along x.
Aabb BoxBounds(const BoxShape& b) {
  Vector3 e;
  for (int i = 0; i < 3; ++i) {
    e.x += std::fabs(b.axis[i].x) * (&b.half.x)[i];
    e.y += std::fabs(b.axis[i].y) * (&b.half.x)[i];
    e.z += std::fabs(b.axis[i].z) * (&b.half.x)[i];
  }
  return {b.center - e, b.center + e};
}

// The segment lies inside the bounds of its two ends, so widening those by the radius covers the
// whole capsule.
Aabb CapsuleBounds(const CapsuleShape& c) {
  Vector3 r{c.radius, c.radius, c.radius};
  Vector3 lo{std::min(c.a.x, c.b.x), std::min(c.a.y, c.b.y), std::min(c.a.z, c.b.z)};
  Vector3 hi{std::max(c.a.x, c.b.x), std::max(c.a.y, c.b.y), std::max(c.a.z, c.b.z)};
  return {lo - r, hi + r};
}

// Relies on x, y and z lying next to each other in that order, as do the (&v.x)[i] reads elsewhere
// here.
float Comp(const Vector3& v, int i) { return (&v.x)[i]; }

// The squared distance from the box to the segment's point at t (0 at a, 1 at b).
float SegmentPointBoxDistanceSq(Vector3 a, Vector3 b, const BoxShape& box, float t) {
  Vector3 p = a + (b - a) * t;
  return (ClosestPointOnBox(box, p) - p).SqrMagnitude();
}

// Two convex boxes are apart exactly when some axis separates their projections, so the first gap
// found returns false and only passing all the tests returns true.
bool BoxBox(const BoxShape& A, const BoxShape& B) {
  float R[3][3], AbsR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      R[i][j] = Vector3::Dot(A.axis[i], B.axis[j]);
      AbsR[i][j] = std::fabs(R[i][j]) + 1e-6f;  // parallel edges give a near-zero cross product
    }
  // The offset is expressed in A's frame; with R it lets every test below work from dot products
  // already at hand.
  Vector3 d = B.center - A.center;
  float t[3] = {Vector3::Dot(d, A.axis[0]), Vector3::Dot(d, A.axis[1]), Vector3::Dot(d, A.axis[2])};
  const float* a = &A.half.x;
  const float* b = &B.half.x;
  float ra, rb;
  for (int i = 0; i < 3; ++i) {  // A's axes
    ra = a[i];
    rb = b[0] * AbsR[i][0] + b[1] * AbsR[i][1] + b[2] * AbsR[i][2];
    if (std::fabs(t[i]) > ra + rb + kTouch) return false;
  }
  for (int j = 0; j < 3; ++j) {  // B's axes
    ra = a[0] * AbsR[0][j] + a[1] * AbsR[1][j] + a[2] * AbsR[2][j];
    rb = b[j];
    if (std::fabs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + rb + kTouch) return false;
  }
  // These axes are not normalised: sep, ra and rb all carry the same length factor, so the
  // comparison still holds. For parallel edges all three shrink towards 0, and the small term in
  // AbsR keeps rounding from looking like a gap.
  for (int i = 0; i < 3; ++i)  // cross products of an axis of A with one of B
    for (int j = 0; j < 3; ++j) {
      int i1 = (i + 1) % 3, i2 = (i + 2) % 3, j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      ra = a[i1] * AbsR[i2][j] + a[i2] * AbsR[i1][j];
      rb = b[j1] * AbsR[i][j2] + b[j2] * AbsR[i][j1];
      float sep = std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]);
      if (sep > ra + rb + kTouch) return false;
    }
  return true;
}

// Squares are compared to spare a square root. Squaring loses the sign, so r must not be negative.
bool Within(float distSq, float r) { return distSq <= r * r + kTouch; }

bool Pair(const SphereShape& a, const SphereShape& b) {
  return Within((a.center - b.center).SqrMagnitude(), a.radius + b.radius);
}
bool Pair(const SphereShape& s, const BoxShape& b) {
  return Within((ClosestPointOnBox(b, s.center) - s.center).SqrMagnitude(), s.radius);
}
bool Pair(const SphereShape& s, const CapsuleShape& c) {
  return Within((ClosestPointOnSegment(c.a, c.b, s.center) - s.center).SqrMagnitude(), s.radius + c.radius);
}
bool Pair(const BoxShape& a, const BoxShape& b) { return BoxBox(a, b); }
// True when the segment stays clearly farther than `reach` from every point of the box. In the
// box's frame, the gap beyond each face pair is least somewhere on the segment; the squares of
// those least gaps add up to no more than the squared distance. Room is left for rounding, so
// the search could not have found a point within reach either.
bool ClearlyApart(Vector3 a, Vector3 b, const BoxShape& box, float reach) {
  const Vector3 da = a - box.center, db = b - box.center;
  float gapsSq = 0, scale = reach;
  for (int i = 0; i < 3; ++i) {
    const float pa = Vector3::Dot(da, box.axis[i]), pb = Vector3::Dot(db, box.axis[i]), h = Comp(box.half, i);
    const float lo = std::min(pa, pb), hi = std::max(pa, pb);
    // The interval's distance beyond the slab from -h to h: with h = 1, ends at 3 and 5 give 2,
    // while ends at -3 and 3 straddle it and give 0.
    const float gap = lo > h ? lo - h : hi < -h ? -h - hi : 0.f;
    gapsSq += gap * gap;
    scale = std::max({scale, std::fabs(pa), std::fabs(pb), h, std::fabs(Comp(box.center, i))});
  }
  // The margin grows with the largest coordinate involved, as float rounding does: reach 0.5 and
  // scale 10 give 0.503.
  const float clear = reach + 2e-3f + 1e-4f * scale;
  return gapsSq > clear * clear;
}

bool Pair(const BoxShape& b, const CapsuleShape& c) {
  // The search's answer is the least of its midpoint and the two ends: an end within reach
  // decides the test without the search, and a segment clearly apart needs none either.
  if (Within(SegmentPointBoxDistanceSq(c.a, c.b, b, 0), c.radius) ||
      Within(SegmentPointBoxDistanceSq(c.a, c.b, b, 1), c.radius))
    return true;
  if (ClearlyApart(c.a, c.b, b, c.radius)) return false;
  return Within(SegmentBoxDistanceSq(c.a, c.b, b), c.radius);
}
bool Pair(const CapsuleShape& a, const CapsuleShape& b) {
  return Within(SegmentSegmentDistanceSq(a.a, a.b, b.a, b.b), a.radius + b.radius);
}
// The remaining orders.
bool Pair(const BoxShape& b, const SphereShape& s) { return Pair(s, b); }
bool Pair(const CapsuleShape& c, const SphereShape& s) { return Pair(s, c); }
bool Pair(const CapsuleShape& c, const BoxShape& b) { return Pair(b, c); }

// Nearest non-negative t at which the ray meets the sphere's surface.
std::optional<float> RaySphere(Vector3 o, Vector3 n, Vector3 c, float r) {
  // With a unit n the hit solves t*t + 2*b*t + k = 0. A positive k means the start is outside, and
  // a positive b that the ray heads away. From 5 units off, straight at a radius of 1: b = -5, k =
  // 24, disc = 1 and t = 4.
  Vector3 m = o - c;
  float b = Vector3::Dot(m, n);
  float k = m.SqrMagnitude() - r * r;
  if (k > 0 && b > 0) return std::nullopt;
  float disc = b * b - k;
  if (disc < 0) return std::nullopt;
  // The smaller root is the entry point. From inside it is negative, and the clamp turns it into a
  // hit at 0.
  float t = -b - std::sqrt(disc);
  return std::max(t, 0.f);
}

}  // namespace

Aabb Bounds(const Shape& s) {
  return std::visit(
      [](const auto& v) -> Aabb {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, SphereShape>) return SphereBounds(v);
        else if constexpr (std::is_same_v<T, BoxShape>) return BoxBounds(v);
        else return CapsuleBounds(v);
      },
      s);
}

// The visit needs a Pair for every ordered combination, so a new shape kind must be paired with
// each existing one in both orders.
bool Overlap(const Shape& a, const Shape& b) {
  return std::visit([](const auto& x, const auto& y) { return Pair(x, y); }, a, b);
}

// Clamps the point's coordinates in the box's frame. A point inside is not moved, apart from
// rounding, so its distance comes out as about 0.
Vector3 ClosestPointOnBox(const BoxShape& box, Vector3 p) {
  Vector3 d = p - box.center;
  Vector3 q = box.center;
  for (int i = 0; i < 3; ++i) {
    float dist = std::clamp(Vector3::Dot(d, box.axis[i]), -Comp(box.half, i), Comp(box.half, i));
    q += box.axis[i] * dist;
  }
  return q;
}

Vector3 ClosestPointOnSegment(Vector3 a, Vector3 b, Vector3 p) {
  Vector3 ab = b - a;
  float len2 = ab.SqrMagnitude();
  // A segment shrunk to a point would divide by zero below.
  if (len2 < 1e-12f) return a;
  float t = std::clamp(Vector3::Dot(p - a, ab) / len2, 0.f, 1.f);
  return a + ab * t;
}

// Finds the closest parameters s and t on the two lines, then pulls them back onto the segments.
// For (0,0,0)-(2,0,0) and (3,1,0)-(3,3,0), s is 1.5 clamped to 1 and t comes out as -0.5; t
// becomes 0, s is found again as 1, and the squared distance is 2.
float SegmentSegmentDistanceSq(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
  Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  float a = d1.SqrMagnitude(), e = d2.SqrMagnitude(), f = Vector3::Dot(d2, r);
  float s, t;
  constexpr float eps = 1e-12f;
  if (a <= eps && e <= eps) return r.SqrMagnitude();
  if (a <= eps) {
    s = 0;
    t = std::clamp(f / e, 0.f, 1.f);
  } else {
    float c = Vector3::Dot(d1, r);
    if (e <= eps) {
      t = 0;
      s = std::clamp(-c / a, 0.f, 1.f);
    } else {
      float b = Vector3::Dot(d1, d2);
      float denom = a * e - b * b;
      // Parallel segments have no single closest pair, so s starts at 0 and t follows from it.
      s = denom > eps ? std::clamp((b * f - c * e) / denom, 0.f, 1.f) : 0.f;
      t = (b * s + f) / e;
      // Once t is held at an end, the earlier s no longer fits; it is solved again for that end
      // point.
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.f, 1.f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.f, 1.f);
      }
    }
  }
  Vector3 c1 = p1 + d1 * s, c2 = p2 + d2 * t;
  return (c1 - c2).SqrMagnitude();
}

float SegmentBoxDistanceSq(Vector3 a, Vector3 b, const BoxShape& box) {
  // The squared distance to a convex set is convex along a segment: golden-section search.
  auto f = [&](float t) { return SegmentPointBoxDistanceSq(a, b, box, t); };
  const SectionMinimum m = GoldenSectionMinimum(f, 0, 1, 48, 1e-7f);
  // The search only closes in on a minimum at an end, so both ends are evaluated exactly. This
  // also keeps the result in step with the end checks the box/capsule Pair makes first.
  return std::min({m.value, f(0), f(1)});
}

std::optional<float> Raycast(const Shape& s, const Ray& ray, float maxDistance, Vector3* normal) {
  const Vector3 o = ray.origin, n = ray.direction;
  std::optional<float> hit;
  // Kept as the normal when the ray starts inside a shape, where no surface is crossed.
  Vector3 nrm = -n;
  if (auto* sp = std::get_if<SphereShape>(&s)) {
    hit = RaySphere(o, n, sp->center, sp->radius);
    if (hit && *hit > 0) nrm = (ray.GetPoint(*hit) - sp->center).Normalized();
  } else if (auto* bx = std::get_if<BoxShape>(&s)) {
    // Slabs in the box's frame.
    Vector3 d = o - bx->center;
    // Starting tmin at 0 rejects a box behind the ray, whose tmax turns negative. From inside no
    // entry exceeds 0, so axisHit stays -1.
    float tmin = 0, tmax = std::numeric_limits<float>::max();
    int axisHit = -1;
    float sign = 1;
    for (int i = 0; i < 3; ++i) {
      float po = Vector3::Dot(d, bx->axis[i]);
      float pd = Vector3::Dot(n, bx->axis[i]);
      float h = Comp(bx->half, i);
      // The ray runs parallel to this pair of faces: it is either outside them for good or not
      // limited by them, and dividing by pd would blow up.
      if (std::fabs(pd) < 1e-9f) {
        if (po < -h || po > h) return std::nullopt;
        continue;
      }
      float t1 = (-h - po) / pd, t2 = (h - po) / pd;
      float sg = -1;
      // Against the axis the +h face comes first. With po = 5, pd = -1 and h = 1, t1 = 6 and t2 =
      // 4 are swapped, and the normal points along +axis.
      if (t1 > t2) {
        std::swap(t1, t2);
        sg = 1;
      }
      if (t1 > tmin) {
        tmin = t1;
        axisHit = i;
        sign = sg;
      }
      tmax = std::min(tmax, t2);
      if (tmin > tmax) return std::nullopt;
    }
    hit = tmin;
    if (axisHit >= 0) nrm = bx->axis[axisHit] * sign;
  } else if (auto* cp = std::get_if<CapsuleShape>(&s)) {
    if ((ClosestPointOnSegment(cp->a, cp->b, o) - o).SqrMagnitude() <= cp->radius * cp->radius) {
      hit = 0.f;
    } else {
      // The capsule is the union of two end spheres and a cylinder, so from outside its first hit
      // is the nearest of their entries.
      auto consider = [&](std::optional<float> t, Vector3 centreAt) {
        if (t && (!hit || *t < *hit)) {
          hit = t;
          nrm = (ray.GetPoint(*t) - centreAt).Normalized();
        }
      };
      if (auto t = RaySphere(o, n, cp->a, cp->radius)) consider(t, cp->a);
      if (auto t = RaySphere(o, n, cp->b, cp->radius)) consider(t, cp->b);
      Vector3 dd = cp->b - cp->a, m = o - cp->a;
      float ddd = dd.SqrMagnitude(), md = Vector3::Dot(m, dd), nd = Vector3::Dot(n, dd);
      float A = ddd - nd * nd;
      // A is near 0 when the ray runs along the capsule's axis; it can then enter only through an
      // end sphere, already tried above.
      if (ddd > 1e-12f && std::fabs(A) > 1e-9f) {
        float B = ddd * Vector3::Dot(m, n) - nd * md;
        float C = ddd * (m.SqrMagnitude() - cp->radius * cp->radius) - md * md;
        float disc = B * B - A * C;
        if (disc >= 0) {
          float t = (-B - std::sqrt(disc)) / A;
          // The hit's place along the axis, scaled so that 0 is a and ddd is b. Beyond that range
          // the infinite cylinder was hit where the capsule has none.
          float sAxis = md + t * nd;
          if (t >= 0 && sAxis >= 0 && sAxis <= ddd) consider(t, cp->a + dd * (sAxis / ddd));
        }
      }
    }
  }
  if (!hit || *hit > maxDistance) return std::nullopt;
  if (normal) *normal = nrm;
  return hit;
}

}  // namespace engine::shapes
