/*
 * Checks that the annotation types hand back the settings they were built with, first directly and
 * then through the lists of the example components.
 */
#include "framework/core/inspector_attributes.h"

#include <gtest/gtest.h>

#include "framework/core/inspector_examples.h"

namespace framework {
namespace {

TEST(InspectorAttributesTest, SettingsAreKeptAsGiven) {
  SeparatorAttribute plain;
  EXPECT_EQ(plain.Height, 1);
  EXPECT_EQ(plain.Spacing, 10);
  EXPECT_EQ(plain.DrawerColor, (engine::Color{255, 255, 255, 1}));
  ConditionalHideAttribute hide("IsBoss");
  EXPECT_EQ(hide.ConditionalSourceField, "IsBoss");
  EXPECT_FALSE(hide.HideInInspector);
  EXPECT_TRUE(ConditionalHideAttribute("EnableAutoAim", true).HideInInspector);

  // Relies on list order: entry 0 must be the separator of exampleInteger. std::get throws
  // std::bad_variant_access if the entry holds another attribute type.
  const auto& sep = std::get<SeparatorAttribute>(SeparatorExample::annotations[0].attribute);
  EXPECT_EQ(SeparatorExample::annotations[0].field, "exampleInteger");
  EXPECT_EQ(sep.Height, 2);
  EXPECT_EQ(sep.Spacing, 5);
  EXPECT_EQ(sep.DrawerColor, (engine::Color{255, 0, 0, 1}));
  EXPECT_EQ(std::get<MinMaxSliderAttribute>(MinMaxSliderExample::annotations[1].attribute).Max, 10);
  // Four of the eight fields are annotated; their unmarked partners do not count.
  EXPECT_EQ(QVReadOnlyExample::annotations.size(), 4u);
  QVReadOnlyExample example;
  EXPECT_EQ(example.exampleString, "Quorvane");
  EXPECT_EQ(example.exampleInteger2, 2022);
}

}  // namespace
}  // namespace framework
