// The arrows of a carousel of bundle cards, for each page of one, two and three cards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/test_support.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_snap.h"
#include "menu/shop/first_two_bundle.h"

namespace menu {
namespace {

// Builds a carousel of equally sized cards in its own test engine and steps it once, so that Start
// has set the arrows before a test reads them.
struct Carousel {
  engine::test::TestEngine e;
  FirstTwoBundle* arrows = nullptr;
  explicit Carousel(int cards) {
    e->Instantiate(
        [&](engine::GameObject& g) {
          engine::ui::EnsureRectTransform(g).SetSizeDelta({1000, 600});
          auto* snap = g.AddComponent<engine::ui::ScrollSnap>();
          engine::GameObject& content = engine::ui::CreateUIObject(g, "Content");
          snap->SetContent(content.GetComponent<engine::ui::RectTransform>());
          for (int i = 0; i < cards; ++i)
            engine::ui::EnsureRectTransform(engine::ui::CreateUIObject(content, "Card" + std::to_string(i)))
                .SetSizeDelta({1000, 600});
          // Added after the ScrollSnap on the same object, because its Awake looks that component
          // up there.
          arrows = g.AddComponent<FirstTwoBundle>();
          arrows->arrowPrev = &engine::ui::CreateUIObject(g, "Prev");
          arrows->arrowNext = &engine::ui::CreateUIObject(g, "Next");
        },
        nullptr, "BundleCarousel");
    e->Step();
  }
  // Two characters, previous then next, with a dash for a hidden arrow: "->" means that only the
  // next arrow shows.
  std::string Shown() {
    return std::string(arrows->arrowPrev->activeSelf() ? "<" : "-") + (arrows->arrowNext->activeSelf() ? ">" : "-");
  }
};

TEST(FirstTwoBundle, ArrowsShowWhereThereIsAnotherCard) {
  struct Case {
    int cards;
    std::vector<std::string> perPage;  // arrows on each page: "<" previous, ">" next
  };
  // Each list needs one entry per card, since perPage is indexed by page: three cards give first,
  // middle and last.
  for (const Case& c : {Case{1, {"--"}}, Case{2, {"->", "<-"}}, Case{3, {"->", "<>", "<-"}}}) {
    Carousel carousel(c.cards);
    for (int page = 0; page < c.cards; ++page) {
      // Instant motion, so the page is already current on the next line without an engine step.
      carousel.arrows->snap()->GoToPage(page, engine::ui::SnapMotion::Instant);
      carousel.arrows->UpdateArrows();
      EXPECT_EQ(carousel.Shown(), c.perPage[static_cast<std::size_t>(page)]) << c.cards << " cards, page " << page;
    }
  }
  // Nothing calls UpdateArrows here, so this checks what Start alone leaves behind.
  Carousel none(0);
  EXPECT_EQ(none.Shown(), "--") << "at its start, with no card";
}

}  // namespace
}  // namespace menu
