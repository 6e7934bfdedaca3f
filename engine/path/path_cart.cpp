#include "engine/path/path_cart.h"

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
  const float pathUnits = path->ToNativePathUnits(m_Position, m_PositionUnits);  // once for both
  transform().SetPosition(path->EvaluatePosition(pathUnits));
  transform().SetRotation(path->EvaluateOrientation(pathUnits));
}

}  // namespace engine
