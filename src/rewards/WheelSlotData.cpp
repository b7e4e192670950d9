/*
 * Reads each column from the Wheel row when one is set and otherwise from the Wheel_B row, so one
 * of the two pointers must be set before an accessor is called.
 */
#include "rewards/WheelSlotData.h"

#include "core/tables/records/Wheel_B_Record.h"
#include "core/tables/records/Wheel_Record.h"

int WheelSlotData::Id() const {
  return Record ? Record->Id() : RecordB->Id();
}

const std::string& WheelSlotData::Name() const {
  return Record ? Record->Name() : RecordB->Name();
}

int WheelSlotData::Weight() const {
  return Record ? Record->Weight() : RecordB->Weight();
}

const std::vector<int>& WheelSlotData::BlackBox() const {
  return Record ? Record->BlackBox() : RecordB->BlackBox();
}

int WheelSlotData::Limit() const {
  return Record ? Record->Limit() : RecordB->Limit();
}

RewardType WheelSlotData::Type() const {
  return ParseEnumName<RewardType>(Name()).value_or(RewardType::Empty);
}
