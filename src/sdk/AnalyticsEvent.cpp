/*
 * Builds one event's JSON object with keys in the order listed here, because ordered_json keeps
 * insertion order instead of sorting.
 */
#include "sdk/AnalyticsEvent.h"

nlohmann::ordered_json AnalyticsEvent::ToJson() const {
  return nlohmann::ordered_json{{"id", id},
                                {"name", name},
                                {"time", time},
                                {"properties", properties},
                                {"super_properties", superProperties},
                                {"uploaded", uploaded}};
}
