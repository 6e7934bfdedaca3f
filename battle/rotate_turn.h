#pragma once
// Direction of travel round the camp; its value is the sign of the patrol's speed.
namespace battle {

enum class RotateTurn : int { Clockwise = 1, CounterClockWise = -1 };

}  // namespace battle
