/*
 * Keeps the money text in step with the stored player money and flies pooled icons across the
 * screen. The adding and spending methods change GameEconomy first and then start a routine or
 * tween that brings the text to the new total, so a killed animation costs no money. The flights
 * without amounts leave the store alone and end by running the caller's callback. Tween callbacks
 * hold weak handles, because a tween can outlast the icon or component it acts on.
 */
#include "framework/economy/currency_ui.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/path/camera.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "framework/core/qv_debug.h"
#include "framework/economy/game_economy.h"
#include "framework/economy/money_formatter.h"
#include "framework/economy/money_icon_group.h"
#include "framework/economy/ticket_ui.h"
#include "framework/pooling/object_pooler.h"

namespace framework {

using engine::GameObject;
using engine::Vector3;

namespace {
// SpendMoney gives this id to its counting tween; AddMoney and the next SpendMoney use it to
// finish a count that is still running.
constexpr const char* kMoneyAnimationId = "MoneyAnimation";

// Counts the icons of one flight that are done (landed, or their tween ended some other way,
// so a destroyed icon can never hold the flight up).
struct FlightCounter {
  int landed = 0;
  // The routines wait on this count. A slot whose icon could not be spawned is added at once, or
  // the wait would never reach the full number.
  int ended = 0;
};

// Lives in a routine's frame: when the routine ends (or is killed with its object) the flag
// drops, so tween callbacks of its icons stop writing to the display.
struct LiveFlag {
  std::shared_ptr<bool> flag = std::make_shared<bool>(true);
  LiveFlag() = default;
  // A copy would share the flag, and its destructor would drop it while the routine is still
  // running.
  LiveFlag(const LiveFlag&) = delete;
  LiveFlag& operator=(const LiveFlag&) = delete;
  ~LiveFlag() { *flag = false; }
};

// Lives in a flight routine's frame and runs the caller's callback exactly once: at the end of
// the flight, or when the routine is killed with its object before that. Callers lower input
// blockers in it, so it must never be dropped.
class CallbackOnce {
 public:
  explicit CallbackOnce(std::function<void()> callback) : callback_(std::move(callback)) {}
  CallbackOnce(const CallbackOnce&) = delete;
  CallbackOnce& operator=(const CallbackOnce&) = delete;
  ~CallbackOnce() { Run(); }
  void Run() {
    // The member is emptied before the call, so a second Run, from the destructor or from inside
    // the callback itself, finds nothing to call.
    if (auto c = std::exchange(callback_, nullptr)) c();
  }

 private:
  std::function<void()> callback_;
};
}  // namespace

// ------------------------------------------------------------------ set-up

void CurrencyUI::Awake() {
  moneyIconGroup = engine::Ref<MoneyIconGroup>(gameObject().GetComponentInChildren<MoneyIconGroup>(true));
  ShowMoney(GameEconomy::PlayerMoney());
}

// Redraws from the store after a count was cut short. The store already holds the new total,
// because amounts are stored before their animation starts.
void CurrencyUI::OnEnable() {
  if (displayBehind_) {
    displayBehind_ = false;
    ShowMoney(GameEconomy::PlayerMoney());
  }
}

void CurrencyUI::OnDisable() {
  // Routines end with the object; a count that was still running would leave the text behind.
  if (RunningRoutineCount() > 0) displayBehind_ = true;
}

engine::Transform* CurrencyUI::Target() const {
  GameObject* t = target.Get();
  return t ? &t->transform() : nullptr;
}

engine::Camera* CurrencyUI::cam() const { return engine::Camera::main(engine()); }

// Rounds up, so a count passing through 69.2 shows 70 before formatting. Does nothing when no text
// is assigned.
void CurrencyUI::ShowMoney(double value) {
  if (engine::ui::Text* t = moneyText.Get())
    t->SetText(MoneyFormatter::FormatMoney(static_cast<long long>(std::ceil(value))));
}

// Drops the depth, so icons start on the plane z = 0. Without a main camera the point is returned
// unchanged.
Vector3 CurrencyUI::ScreenPoint(Vector3 world) const {
  if (engine::Camera* c = cam()) {
    Vector3 s = c->WorldToScreenPoint(world);
    return {s.x, s.y, 0};
  }
  return world;
}

// Falls back to the counter's own position when the target is unset or destroyed, so a flight
// still has somewhere to go.
Vector3 CurrencyUI::TargetPosition() const {
  engine::Transform* t = Target();
  return t ? t->position() : transform().position();
}

// May return null, either with an error logged here when there is no pool or when the pool yields
// nothing, so callers must check the result. The scale is reset because a reused icon can still
// carry the one from its last use.
GameObject* CurrencyUI::SpawnIcon(const std::string& tag, Vector3 at) {
  ObjectPooler* pool = ObjectPooler::Instance();
  if (!pool) {
    engine::log::Error("CurrencyUI: no object pool for \"" + tag + "\" icons", gameObject().name());
    return nullptr;
  }
  GameObject* icon = pool->Spawn(tag, at, transform());
  if (icon) icon->transform().SetLocalScale({1, 1, 1});
  return icon;
}

// Finishes running tweens on the transform first, so quick repeats do not start from a
// half-stretched scale and build up.
void CurrencyUI::PunchScale(engine::Transform& t, float k) {
  engine::CompleteTweens(t);
  engine::PunchScale(t, {k, k, k}, 0.2f, 2, 0.5f);
}

// ------------------------------------------------------------------ add

void CurrencyUI::AddMoney(int amount, bool isAnimated) {
  // Ends a running spend count first; otherwise it would go on writing its older values over the
  // new total.
  engine::TweenSystem::Of(engine()).Complete(kMoneyAnimationId);
  currentMoney = static_cast<float>(GameEconomy::PlayerMoney());
  nextMoney = currentMoney + static_cast<float>(amount);
  // Stored before any animation: an inactive counter cannot start one, and must not lose gems.
  GameEconomy::AdjustPlayerMoney(amount);
  if (gameObject().activeInHierarchy())
    StartRoutine(AddRoutine(isAnimated));
  else
    ShowMoney(nextMoney);
}

engine::Routine CurrencyUI::AddRoutine(bool isAnimated) {
  if (isAnimated) {
    if (MoneyIconGroup* group = moneyIconGroup.Get()) group->Init();
    // The text changes after five sixths of the duration, for example 0.5 s of a 0.6 s animation.
    // Real time keeps this going while the game is paused.
    co_await engine::WaitSeconds(moneyAnimationDuration * 5.f / 6.f, engine::TimeStream::Real);
  }
  if (engine::ui::Text* t = moneyText.Get()) PunchScale(t->transform(), 0.4f);
  ShowMoney(nextMoney);
  if (engine::Transform* t = Target()) PunchScale(*t, 0.8f);
}

void CurrencyUI::AddMoney(int amount, Vector3 from, bool multiple) {
  if (amount == 0) return;
  nextMoney = static_cast<float>(GameEconomy::PlayerMoney() + amount);
  GameEconomy::AdjustPlayerMoney(amount);
  if (gameObject().activeInHierarchy())
    StartRoutine(MultiIconRoutine(amount, from, multiple));
  else
    ShowMoney(nextMoney);
}

// Flies one icon, or with multiple set one per unit up to ten: 3 gives three icons, 25 gives ten,
// and a negative amount gives one. Each landing moves the text halfway towards the total, and the
// last line sets it exactly.
engine::Routine CurrencyUI::MultiIconRoutine(int amount, Vector3 from, bool multiple) {
  int n = multiple && amount > 0 ? std::min(amount, 10) : 1;
  engine::Ref<CurrencyUI> self(this);
  for (int i = 0; i < n; ++i) {
    if (i > 0) co_await engine::WaitSeconds(0.04f, engine::TimeStream::Real);
    GameObject* icon = SpawnIcon("MoneyIcon", ScreenPoint(from));
    if (!icon) continue;
    engine::Ref<GameObject> iconRef(icon);
    engine::Move(icon->transform(), TargetPosition(), moneyAnimationDuration)
        .SetEase(engine::Ease::InBack)
        .SetId("icon")
        .OnComplete([self, iconRef] {
          if (!self) return;
          if (engine::Transform* t = self->Target()) PunchScale(*t, 0.9f);
          if (GameObject* g = iconRef.Get()) g->SetActive(false);
          // Halfway between what is shown and the new total (the text holds a plain number here).
          if (engine::ui::Text* text = self->moneyText.Get()) {
            const std::string& s = text->text();
            long long shown = 0;
            auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), shown);
            // Text that is not entirely a number, such as a shortened or grouped amount, cannot be
            // averaged, so the total itself is used.
            if (err != std::errc() || end != s.data() + s.size()) shown = static_cast<long long>(self->nextMoney);
            // Going from 100 to 110, successive landings show 105, 108, 109 and 110, since each
            // half is rounded up.
            double half = (static_cast<double>(shown) + self->nextMoney) / 2;
            text->SetText(std::to_string(static_cast<long long>(std::ceil(half))));
          }
        });
  }
  co_await engine::WaitSeconds(moneyAnimationDuration, engine::TimeStream::Real);
  // Replaces the plain halfway numbers with the formatted total, and also covers icons that could
  // not be spawned.
  ShowMoney(nextMoney);
}

void CurrencyUI::AddMoney(int sendAmount, Vector3 position, int count) {
  int stored = GameEconomy::PlayerMoney();
  // The whole amount is stored now; the icons only count the display up.
  GameEconomy::AdjustPlayerMoney(sendAmount);
  if (gameObject().activeInHierarchy())
    StartRoutine(SplitAddRoutine(stored, sendAmount, position, std::max(0, count)));
  else
    ShowMoney(stored + static_cast<long long>(sendAmount));
}

// Splits the amount evenly over the icons and counts the text up from the old total as they land.
// The store already holds the full sum, so stored must be the value read before the change.
engine::Routine CurrencyUI::SplitAddRoutine(int stored, int sendAmount, Vector3 position, int count) {
  // Integer division leaves a remainder for the end: 10 over 3 icons gives 3 each and 1 left over.
  // A count of 0 gives a part of 0, and the whole amount is then added after the wait.
  const int part = count > 0 ? sendAmount / count : 0;
  auto counter = std::make_shared<FlightCounter>();
  // Shared, because the arrive lambda is copied into every icon's callback and the copies must add
  // to one running total.
  auto shown = std::make_shared<long long>(stored);
  LiveFlag live;
  engine::Ref<CurrencyUI> self(this);
  auto arrive = [self, shown, alive = live.flag](long long amount) {
    if (!self || !*alive) return;
    *shown += amount;
    if (GameObject* icon = self->moneyIcon.Get()) PunchScale(icon->transform(), 0.25f);
    self->ShowMoney(static_cast<double>(*shown));
  };
  for (int i = 0; i < count; ++i) {
    const int k = count - i;
    GameObject* icon = SpawnIcon("GemIcon", ScreenPoint(position));
    if (!icon) {
      ++counter->ended;
      // A missing icon still contributes its part, so the later sum comes out right.
      arrive(part);
      continue;
    }
    icon->transform().SetPosition(position);
    engine::Ref<GameObject> iconRef(icon);
    // k falls from count to 1, so earlier icons wait and fly longer. With 3 icons the first takes
    // 0.095 s of delay plus 0.445 s of flight, the last 0.065 s plus 0.415 s.
    engine::Move(icon->transform(), TargetPosition(), 0.4f + 0.015f * static_cast<float>(k))
        .SetDelay(0.05f + 0.015f * static_cast<float>(k))
        .SetLink(*icon)
        .OnComplete([iconRef, arrive, part] {
          if (GameObject* g = iconRef.Get()) g->SetActive(false);
          arrive(part);
        })
        .OnKill([counter] { ++counter->ended; });
  }
  // A named predicate: GCC 12 destroys a capturing lambda temporary of a co_await twice.
  std::function<bool()> allEnded = [counter, count] { return counter->ended >= count; };
  co_await engine::WaitUntil(allEnded);
  // Adds what the division left over. The product is taken in long long, so it cannot overflow
  // int.
  arrive(sendAmount - static_cast<long long>(count) * part);
  // Sets the exact total even if some icons ended without landing and never added their part.
  ShowMoney(stored + static_cast<double>(sendAmount));
}

// Updates store and text in the same call with no routine, so it also works on an inactive
// counter, and the action runs before it returns.
void CurrencyUI::AddMoneyDirectly(int amount, const std::function<void()>& action) {
  int g = GameEconomy::PlayerMoney();
  GameEconomy::AdjustPlayerMoney(amount);
  if (GameObject* icon = moneyIcon.Get()) PunchScale(icon->transform(), 0.25f);
  ShowMoney(static_cast<double>(g) + amount);
  if (action) action();
}

// ------------------------------------------------------------------ spend

bool CurrencyUI::SpendMoney(int amount, bool isAnimated) {
  // A negative amount would be negated below and add money.
  if (amount < 0) {
    engine::log::Warning("CurrencyUI: cannot spend a negative amount (" + std::to_string(amount) + ")",
                         gameObject().name());
    return false;
  }
  currentMoney = static_cast<float>(GameEconomy::PlayerMoney());
  nextMoney = currentMoney - static_cast<float>(amount);
  // Spending the exact balance is allowed: 50 from 50 leaves 0. A refusal returns before the store
  // is touched.
  if (nextMoney < 0) {
    engine::log::Warning("Not enough money", gameObject().name());
    return false;
  }
  GameEconomy::AdjustPlayerMoney(-amount);
  // Brings an earlier count to its end before the new one starts, so two tweens do not write
  // currentMoney at the same time.
  engine::TweenSystem::Of(engine()).Complete(kMoneyAnimationId);
  engine::Ref<CurrencyUI> self(this);
  engine::To<float>(
      *this, [self] { return self ? self->currentMoney : 0.f; },
      [self](float v) {
        if (self) self->currentMoney = v;
      },
      nextMoney, moneyAnimationDuration)
      .SetEase(engine::Ease::OutCubic)
      .SetId(kMoneyAnimationId)
      .OnUpdate([self] {
        if (self) self->ShowMoney(self->currentMoney);
      });
  if (isAnimated && gameObject().activeInHierarchy()) StartRoutine(FallingIconsRoutine(amount));
  // True means the store has been reduced; the text may still be counting down, for example from
  // 120 to 70 after spending 50.
  return true;
}

engine::Routine CurrencyUI::FallingIconsRoutine(int amount) {
  // An amount of 0 still drops one icon, 4 drops four and 50 drops six.
  const int n = std::clamp(amount, 1, 6);
  engine::Random& rng = engine().random();
  for (int i = 0; i < n; ++i) {
    if (i > 0) co_await engine::WaitSeconds(0.1f, engine::TimeStream::Real);
    // Target and pool are looked up again in each round, since either can disappear during the
    // wait.
    engine::Transform* parent = Target();
    ObjectPooler* pool = ObjectPooler::Instance();
    GameObject* icon = pool && parent ? pool->Spawn("MoneyIcon", *parent) : nullptr;
    if (!icon) {
      if (!pool) engine::log::Error("CurrencyUI: no object pool for \"MoneyIcon\" icons", gameObject().name());
      continue;
    }
    auto* image = icon->GetComponent<engine::ui::Image>();
    float r = rng.Range(-100.f, 100.f);
    float d = rng.Range(200.f, 300.f);
    engine::TweenId spinId = "moneyRotate" + std::to_string(i);
    engine::Engine* eng = &engine();
    engine::LocalMove(icon->transform(), {r, -d, 0}, moneyAnimationDuration)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([eng, spinId] { engine::TweenSystem::Of(*eng).Kill(spinId); });
    // The spin loops without end, so it is the fall's completion above that stops it, by this id.
    engine::LocalRotate(icon->transform(), {0, 0, 360}, rng.Range(0.5f, 1.f), engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::OutCubic)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetId(spinId);
    if (image) {
      engine::Ref<GameObject> iconRef(icon);
      engine::Ref<engine::ui::Image> imageRef(image);
      engine::Fade(*image, 0, moneyAnimationDuration).OnComplete([iconRef, imageRef] {
        if (GameObject* g = iconRef.Get()) g->SetActive(false);
        // The fade leaves the image invisible, so the alpha is restored for the icon's next use
        // from the pool.
        if (engine::ui::Image* im = imageRef.Get()) im->SetAlpha(1);
      });
    }
  }
}

// ------------------------------------------------------------------ flights without amounts

void CurrencyUI::MoneyAnimation(int /*sendAmount*/, Vector3 position, Vector3 toPosition, int count,
                                std::function<void()> callback) {
  if (!gameObject().activeInHierarchy()) {
    engine::log::Warning("CurrencyUI: the counter is inactive; no gem flight", gameObject().name());
    // The callback runs even without a flight, because callers may be holding input until it
    // comes.
    if (callback) callback();
    return;
  }
  StartRoutine(MoneyFlightRoutine(position, toPosition, std::max(1, count), std::move(callback)));
}

// Runs the callback one frame after launching the icons, while they are still flying.
// TicketFlightRoutine instead waits until its flights have ended.
engine::Routine CurrencyUI::MoneyFlightRoutine(Vector3 position, Vector3 toPosition, int count,
                                               std::function<void()> callback) {
  CallbackOnce done(std::move(callback));
  for (int i = 0; i < count; ++i) {
    const int k = count - i;
    GameObject* icon = SpawnIcon("GemIcon", ScreenPoint(position));
    if (!icon) continue;
    icon->transform().SetPosition(position);
    engine::Ref<GameObject> iconRef(icon);
    engine::Move(icon->transform(), toPosition, 0.2f + 0.01f * static_cast<float>(k))
        .SetDelay(0.05f + 0.01f * static_cast<float>(k))
        .SetLink(*icon)
        .OnComplete([iconRef] {
          if (GameObject* g = iconRef.Get()) g->SetActive(false);
        });
  }
  co_await engine::NextFrame();
  QVDebug::Log("YIELD " + std::to_string(count), "yellow");
  done.Run();
}

void CurrencyUI::TicketAnimation(Vector3 pos, Vector3 toPos, int count, std::function<void()> callback) {
  if (!gameObject().activeInHierarchy()) {
    engine::log::Warning("CurrencyUI: the counter is inactive; no ticket flight", gameObject().name());
    if (callback) callback();
    return;
  }
  StartRoutine(TicketFlightRoutine(pos, toPos, std::max(1, count), std::move(callback)));
}

// Holds the callback back until every slot has ended, whether its icon landed, was destroyed or
// was never spawned. If the counter's object goes first, the guard runs the callback as the
// routine is torn down.
engine::Routine CurrencyUI::TicketFlightRoutine(Vector3 pos, Vector3 toPos, int count,
                                                std::function<void()> callback) {
  CallbackOnce done(std::move(callback));
  auto counter = std::make_shared<FlightCounter>();
  for (int i = 0; i < count; ++i) {
    const int k = count - i;
    GameObject* icon = SpawnIcon("TicketIcon", ScreenPoint(pos));
    if (!icon) {
      ++counter->ended;
      continue;
    }
    icon->transform().SetPosition(pos);
    engine::Ref<GameObject> iconRef(icon);
    engine::Move(icon->transform(), toPos, 0.2f + 0.01f * static_cast<float>(k))
        .SetDelay(0.05f + 0.01f * static_cast<float>(k))
        .SetLink(*icon)
        .OnComplete([iconRef, counter] {
          ++counter->landed;
          if (GameObject* g = iconRef.Get()) g->SetActive(false);
        })
        .OnKill([counter] { ++counter->ended; });
  }
  std::function<bool()> allEnded = [counter, count] { return counter->ended >= count; };
  co_await engine::WaitUntil(allEnded);
  done.Run();
}

}  // namespace framework
