#pragma once
// The guidance as a player reads it off the screen: the step of a track that is guiding now,
// and on the main menu the copy its hand asks the player to press.
namespace shared_ui {
class FTUESequence;
}
namespace engine::ui {
class Button;
}
namespace framework {
enum class FTUEType;
}

namespace bots {

// The step of the track that is guiding now; null when none is.
shared_ui::FTUESequence* PlayingStep(framework::FTUEType track);

// The copy the main menu's guiding step asks to be pressed now; null when there is none yet
// (it is still fading in, scrolling or waiting).
engine::ui::Button* GuidedCopy();

}  // namespace bots
