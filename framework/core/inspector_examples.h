/*
 * Sample components that pair ordinary fields with a static list of annotations. A tool reads the
 * list and matches each entry to a field by its name, while the fields themselves behave as usual
 * at run time. The lists are static inline, so all instances of a component share one list and the
 * header can define it without a source file.
 */
#pragma once
// One example component per inspector annotation, with the annotations on their fields.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "framework/core/inspector_attributes.h"

namespace framework {

// The references start empty and nothing in this struct fills them; the annotations only mark them
// for a tool.
struct AutoGetExample : engine::Component {
  engine::Ref<engine::Component> mr;
  engine::Ref<engine::Component> rb;
  engine::Ref<engine::Component> mf;
  // Field names are plain strings that the compiler does not check against the members, so
  // renaming a member means changing its entry as well.
  static inline const std::vector<FieldAnnotation> annotations = {
      {"mr", AutoGetAttribute{}}, {"rb", AutoGetAttribute{}}, {"mf", AutoGetAttribute{}}};
};

// The same annotation type goes on a single value and on a list of values.
struct LayerExample : engine::Component {
  int layer = 0;
  std::vector<int> layers;
  static inline const std::vector<FieldAnnotation> annotations = {{"layer", LayerAttribute{}},
                                                                   {"layers", LayerAttribute{}}};
};

// Shows that the pair to edit may be stored as two ints or as a Vector2, with the same limits of 1
// to 10.
struct MinMaxSliderExample : engine::Component {
  std::array<int, 2> intExample{};
  engine::Vector2 floatExample{};
  static inline const std::vector<FieldAnnotation> annotations = {{"intExample", MinMaxSliderAttribute(1, 10)},
                                                                   {"floatExample", MinMaxSliderAttribute(1, 10)}};
};

// Fields come in pairs, one marked read-only and one left editable, so the two can be compared
// side by side.
struct QVReadOnlyExample : engine::Component {
  std::string exampleString = "Quorvane";
  std::string exampleEditable = " - - - - ";
  int exampleInteger = 2022;
  int exampleInteger2 = 2022;
  float exampleFloat = 3.5f;
  float exampleFloat2 = 3.5f;
  bool activated = true;
  bool activated2 = true;
  static inline const std::vector<FieldAnnotation> annotations = {{"exampleString", ReadOnlyAttribute{}},
                                                                   {"exampleInteger", ReadOnlyAttribute{}},
                                                                   {"exampleFloat", ReadOnlyAttribute{}},
                                                                   {"activated", ReadOnlyAttribute{}}};
};

struct SeparatorExample : engine::Component {
  std::string exampleString = "Quorvane";
  int exampleInteger = 2022;
  bool exampleBoolean = true;
  bool empty = false;
  // Arguments are height, spacing, then red, green and blue, so the first entry is a red line of
  // height 2 with spacing 5. The attribute test reads entry 0, so the order matters.
  static inline const std::vector<FieldAnnotation> annotations = {
      {"exampleInteger", SeparatorAttribute(2, 5, 255, 0, 0)},
      {"exampleBoolean", SeparatorAttribute(10, 1, 0, 255, 0)},
      {"empty", SeparatorAttribute(1, 15, 0, 0, 255)}};
};

struct TagExample : engine::Component {
  std::string selectedTag;
  std::vector<std::string> tags;
  static inline const std::vector<FieldAnnotation> annotations = {{"selectedTag", TagAttribute{}},
                                                                   {"tags", TagAttribute{}}};
};

}  // namespace framework
