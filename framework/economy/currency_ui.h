#pragma once
// The gem counter: the one place where gems are added or spent. It changes the stored gems
// through GameEconomy and animates the change: the count text, scale punches and icons from
// the object pool ("GemIcon", "MoneyIcon", "TicketIcon") flying to the counter.
//
// Stored gems change when an operation is called, never later: animations only move the
// display, so gems are not lost when the counter is disabled or the scene changes while icons
// are still flying. Animation routines run on this component and stop with its object.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"
#include "engine/ui/text.h"
#include "framework/economy/money_icon_group.h"
#include "framework/economy/ticket_ui.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace framework {

class CurrencyUI : public engine::Component {
 public:
  engine::Ref<MoneyIconGroup> moneyIconGroup;  // found among the children when created
  engine::Ref<engine::ui::Text> moneyText;
  engine::Ref<engine::GameObject> moneyIcon;
  float currentMoney = 0;
  float nextMoney = 0;
  engine::Ref<engine::GameObject> target;  // where flying icons land
  engine::Prefab moneyIconTemplate;        // kept for the scene; the operations use the pool
  float moneyAnimationDuration = 1.5f;
  engine::Ref<framework::TicketUI> _ticketUI;

  framework::TicketUI* TicketUI() const { return _ticketUI.Get(); }
  void SetTicketUI(framework::TicketUI* t) { _ticketUI = engine::Ref<framework::TicketUI>(t); }
  engine::Transform* Target() const;
  engine::Camera* cam() const;  // the main camera, or null

  // Completes the running "MoneyAnimation" tweens, stores the gems, then (animated) flies the
  // icon group and after 1.25 s of real time punches the text and the target.
  void AddMoney(int amount, bool isAnimated = true);
  // Stores the gems and flies one icon, or with `multiple` up to ten, from the screen point of
  // a world position; the text counts up as they land. Nothing for amount 0.
  void AddMoney(int amount, engine::Vector3 from, bool multiple = false);
  // Stores all of sendAmount at once and flies `count` gem icons from `position`; the text
  // counts up by sendAmount / count as each lands and shows the whole amount after the last.
  void AddMoney(int sendAmount, engine::Vector3 position, int count);
  // At once: stores, punches the gem icon, shows the new count, then runs `action`.
  void AddMoneyDirectly(int amount, const std::function<void()>& action = nullptr);
  // Spends when the gems suffice (the text counts down; animated: falling icons) and says
  // whether it did, so callers grant only on success. Short of gems: the warning
  // "Not enough money" and false, nothing changed. A negative amount is refused the same way.
  bool SpendMoney(int amount, bool isAnimated = false);
  // Flies gem icons only (no amount changes); `callback` runs one frame after the launches,
  // while the icons are still flying. A count of 0 flies one.
  void MoneyAnimation(int sendAmount, engine::Vector3 position, engine::Vector3 toPosition, int count = 1,
                      std::function<void()> callback = nullptr);
  // Flies ticket icons only; `callback` runs once every icon has landed.
  void TicketAnimation(engine::Vector3 pos, engine::Vector3 toPos, int count, std::function<void()> callback = nullptr);

  // Completes the transform's tweens, then punches its scale by (k, k, k) over 0.2 s
  // (vibrato 2, elasticity 0.5).
  static void PunchScale(engine::Transform& t, float k);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine AddRoutine(bool isAnimated);
  engine::Routine MultiIconRoutine(int amount, engine::Vector3 from, bool multiple);
  engine::Routine SplitAddRoutine(int stored, int sendAmount, engine::Vector3 position, int count);
  engine::Routine FallingIconsRoutine(int amount);
  engine::Routine MoneyFlightRoutine(engine::Vector3 position, engine::Vector3 toPosition, int count,
                                     std::function<void()> callback);
  engine::Routine TicketFlightRoutine(engine::Vector3 pos, engine::Vector3 toPos, int count,
                                      std::function<void()> callback);

  void ShowMoney(double value);  // formatted, rounded up
  engine::Vector3 ScreenPoint(engine::Vector3 world) const;
  engine::GameObject* SpawnIcon(const std::string& tag, engine::Vector3 at);
  engine::Vector3 TargetPosition() const;

  bool displayBehind_ = false;  // a counting display was cut off; the text is refreshed on enable
};

}  // namespace framework
