/*
 * The frame update and SetCartPosition both change m_Position and then go through Place, which
 * brings it into range and moves the object unless nothing it depends on has changed.
 */
#include "engine/path/path_cart.h"

#include <bit>

#include "engine/core/engine.h"

namespace engine {

void PathCart::SetCartPosition(float position) {
  m_Position = position;
  Place();
}

void PathCart::Update() {
  m_Position += m_Speed * engine().time().deltaTime;
  Place();
}

void PathCart::Place() {
  SmoothPath* path = m_Path.Get();
  if (!path) return;
  m_Position = path->StandardizeUnit(m_Position, m_PositionUnits);
  Placement now{path, path->key(), transform().placementStamp(), std::bit_cast<std::uint32_t>(m_Position),
                m_PositionUnits};
  if (now == placed_) return;
  const float pathUnits = path->ToNativePathUnits(m_Position, m_PositionUnits);  // once for both
  transform().SetPosition(path->EvaluatePosition(pathUnits));
  transform().SetRotation(path->EvaluateOrientation(pathUnits));
  // Moving the object changes its stamp, so it is read again; the earlier value would make the
  // next comparison fail.
  now.ownPlacement = transform().placementStamp();
  placed_ = now;
}

}  // namespace engine
