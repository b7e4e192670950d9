#include "merge/MergeWindows.h"

#include "core/windows/WindowClasses.h"
#include "merge/UI_GameOver.h"
#include "merge/UI_Game_Merge.h"

void MergeWindows::Register() {
  WindowClasses::Register<UI_Game_Merge>();
  WindowClasses::Register<UI_GameOver>();
}
