/*
 * Stores the flag that a review was asked for and runs the store's review flow. ReviewAsync does
 * not touch the flag, so its caller has to set it.
 */
#include "monetisation/ReviewManager.h"

#include "core/controller/GameConst.h"
#include "core/save/PrefsUtil.h"
#include "engine/base/Log.h"
#include "sdk/ReviewClient.h"
#include "sdk/SdkServices.h"

bool ReviewManager::HasReview() const {
  // Tests for the key and not its value, so SetHasReview(false) also makes this true.
  return PrefsUtil::HasKey(GameConst::HasReviewKey);
}

void ReviewManager::SetHasReview(bool value) {
  PrefsUtil::SetBool(GameConst::HasReviewKey, value);
}

void ReviewManager::ReviewAsync() {
  ReviewClient& client = SdkServices::Current().review();
  // The callback uses `client` after this method has returned, so the client must outlive the
  // request.
  client.RequestReviewFlow(
      [&client](const std::string& error, const ReviewClient::ReviewInfo& info) {
        if (!error.empty()) {
          engine::Log::Warning("requestFlowOperation:{0}", error);
          return;
        }
        client.LaunchReviewFlow(info, [](const std::string& launchError) {
          if (launchError.empty()) engine::Log::Info("open review over !");
        });
      });
}
