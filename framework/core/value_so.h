#pragma once
// One-value data assets: BoolSO, FloatSO and IntSO. As JSON: {"Value": 3}.
#include <nlohmann/json.hpp>

#include "engine/storage/json_bind.h"

namespace framework {

template <class T>
struct ValueSO {
  T Value{};
};

template <class T>
void from_json(const nlohmann::json& j, ValueSO<T>& v) {
  engine::GetIf(j, "Value", v.Value);
}

using BoolSO = ValueSO<bool>;
using FloatSO = ValueSO<float>;
using IntSO = ValueSO<int>;

}  // namespace framework
