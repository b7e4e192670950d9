#pragma once

// The new-player cash-out activity as the player record tells it: it runs from the first start
// until its end time has passed, and ends earlier once the cash balance reaches the activity's
// goal (the first row of the new-player sheet) or an account is bound to a cash order.
class NewPlayerActivity {
 public:
  // False too before the record is loaded.
  static bool IsNewPlayer();
};
