/*
 * Shows or hides the two arrows from the snap component's page count and current page, read anew
 * on each UpdateArrows call.
 */
#include "menu/shop/first_two_bundle.h"

namespace menu {

void FirstTwoBundle::Awake() { snap_ = GetComponent<engine::ui::ScrollSnap>(); }

void FirstTwoBundle::Start() { UpdateArrows(); }

void FirstTwoBundle::UpdateArrows() {
  engine::ui::ScrollSnap* s = snap_.Get();
  const int pages = s ? s->pageCount() : 0;
  const int page = s ? s->currentPage() : 0;
  bool prev = true, next = true;
  // Comes first, since a lone page 0 would otherwise fall to the next branch and leave the next
  // arrow on.
  if (pages < 2) {
    prev = next = false;
  } else if (page <= 0) {
    prev = false;
  } else if (page >= pages - 1) {
    next = false;
  }
  if (arrowPrev) arrowPrev->SetActive(prev);
  if (arrowNext) arrowNext->SetActive(next);
}

}  // namespace menu
