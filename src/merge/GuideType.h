#pragma once

// The newbie guide steps a guide window can point at.
enum class GuideType { ClickCash = 0, Cashout_Cash = 1, Drag1 = 2, Drag2 = 3, Cashout_Amazon = 4 };
