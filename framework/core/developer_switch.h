#pragma once
// The developer switch (the program's --debug flag). The debug console options, the QA panel
// and the level list wipe settings, grant gems and unlock everything, so they exist only while
// it is on. Off for every fresh engine.
namespace framework {

class DeveloperSwitch {
 public:
  static bool On();
  static void Set(bool on);
};

}  // namespace framework
