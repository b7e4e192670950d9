#pragma once

#include "core/controller/LazySingleton.h"

// Asks the player once per install for a store review: the rate window opens until a review has
// been asked for, and its "Rate Now" button runs the store's in-app review flow.
class ReviewManager : public LazySingleton<ReviewManager> {
 public:
  // True once the stored flag exists, whatever its value.
  bool HasReview() const;
  void SetHasReview(bool value);
  // Requests the review flow, then launches it with the review information the answer carries.
  void ReviewAsync();
};
