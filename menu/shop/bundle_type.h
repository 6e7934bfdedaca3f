#pragma once
// The look of a bundle card.
namespace menu {

enum class BundleType { Welcome = 0, Standard = 1, Ticket = 2, Chest = 3, UnlockAll = 4 };

}  // namespace menu
