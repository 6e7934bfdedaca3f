#pragma once
// A table with one value per member of an enumeration, in member order (the enumeration's
// members must run 0, 1, 2, ...). Reading past the table logs an error and gives a default
// value rather than reading out of bounds.
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace framework {

template <class TValue, class TEnum>
struct EnumDataContainer {
  std::vector<TValue> content;
  TEnum enumType{};  // for editors only

  const TValue& operator[](int i) const {
    if (i < 0 || i >= Length()) {
      engine::log::Error("EnumDataContainer: no entry " + std::to_string(i) + " of " + std::to_string(Length()));
      static const TValue empty{};
      return empty;
    }
    return content[static_cast<std::size_t>(i)];
  }
  const TValue& operator[](TEnum e) const { return (*this)[static_cast<int>(e)]; }
  int Length() const { return static_cast<int>(content.size()); }
  static TEnum GetEnumType(int index) { return static_cast<TEnum>(index); }
};

}  // namespace framework
