/*
 * Registers the chip game's window types, one templated call for each; kMergeWindowNames lists the
 * same six names, so the two have to change together.
 */
#include "merge/MergeWindows.h"

#include "core/windows/WindowClasses.h"
#include "merge/UI_AutoGet.h"
#include "merge/UI_BigWin.h"
#include "merge/UI_GameOver.h"
#include "merge/UI_Game_Merge.h"
#include "merge/UI_GemReward.h"
#include "merge/UI_Guide.h"

void MergeWindows::Register() {
  WindowClasses::Register<UI_Game_Merge>();
  WindowClasses::Register<UI_GameOver>();
  WindowClasses::Register<UI_Guide>();
  WindowClasses::Register<UI_GemReward>();
  WindowClasses::Register<UI_BigWin>();
  WindowClasses::Register<UI_AutoGet>();
}
