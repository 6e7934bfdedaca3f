#pragma once
// Field annotations for property inspectors. At run time they only carry their settings;
// tools that present fields read them from a component's annotation list, e.g.
//
//   static inline const std::vector<FieldAnnotation> annotations = {
//       {"exampleInteger", ReadOnlyAttribute{}},
//       {"empty", SeparatorAttribute(1, 15, 0, 0, 255)},
//   };
#include <string>
#include <variant>

#include "engine/core/math.h"

namespace framework {

// Fill a component reference from the object automatically.
struct AutoGetAttribute {};

// Edit an integer as a layer choice.
struct LayerAttribute {};

// Edit a pair of numbers as a range slider between Min and Max.
struct MinMaxSliderAttribute {
  MinMaxSliderAttribute(float min, float max) : Min(min), Max(max) {}
  float Min;
  float Max;
};

// Show the field without letting it be edited.
struct ReadOnlyAttribute {};

// A separator line of Height and Spacing before the field. DrawerColor takes r, g and b as
// its channels exactly as given (0..255 as written), alpha 1.
struct SeparatorAttribute {
  SeparatorAttribute(float height = 1, float spacing = 10, float r = 255, float g = 255, float b = 255)
      : Height(height), Spacing(spacing), DrawerColor(r, g, b, 1) {}
  float Height;
  float Spacing;
  engine::Color DrawerColor;
};

// Edit a text as a tag choice.
struct TagAttribute {};

// Show the field only when the named field allows it; with HideInInspector hide it
// completely instead of disabling it.
struct ConditionalHideAttribute {
  explicit ConditionalHideAttribute(std::string conditionalSourceField, bool hideInInspector = false)
      : ConditionalSourceField(std::move(conditionalSourceField)), HideInInspector(hideInInspector) {}
  std::string ConditionalSourceField;
  bool HideInInspector;
};

using InspectorAttribute = std::variant<AutoGetAttribute, LayerAttribute, MinMaxSliderAttribute, ReadOnlyAttribute,
                                        SeparatorAttribute, TagAttribute, ConditionalHideAttribute>;

// One annotation on one field of a component.
struct FieldAnnotation {
  std::string field;
  InspectorAttribute attribute;
};

}  // namespace framework
