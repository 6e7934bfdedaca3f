#pragma once
// Builds the shop's row of gem offers and the same row inside the gem prompt, one pair of
// cards per gem offer record; the card at position i grants the gem offer asset at i.
#include <memory>
#include <string>
#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "framework/core/singleton.h"
#include "menu/shop/store_gem_data_list.h"

namespace menu {

class GemOfferSO;
class StoreGem;

class StoreGemManager : public framework::Singleton<StoreGemManager> {
 public:
  // ---- scene fields
  engine::Ref<engine::GameObject> storeGemHolder;
  engine::Prefab storeGemTemplate;  // builds an object with a StoreGem
  engine::Ref<engine::GameObject> storeGemParent, storeGemPromptParent;
  std::vector<std::string> gemCardSpriteList;
  std::vector<std::shared_ptr<GemOfferSO>> gemSoList;

  // The holder as read at build time; none when the configuration had no usable gem offers.
  const std::optional<menu::StoreGemDataList>& storeGemDataList() const { return storeGemDataList_; }
  const std::vector<engine::Ref<StoreGem>>& shopCards() const { return shopCards_; }
  const std::vector<engine::Ref<StoreGem>>& promptCards() const { return promptCards_; }

  void CreateStoreGemCards();
  void Init() { CreateStoreGemCards(); }
  static std::vector<StoreGemData> DefaultGemDataList();

  void Awake() override;

 private:
  void Fill(StoreGem& card, const StoreGemData& offer, int index, bool isPrompt);
  std::optional<menu::StoreGemDataList> storeGemDataList_;
  std::vector<engine::Ref<StoreGem>> shopCards_, promptCards_;
};

}  // namespace menu
