/*
 * Gives the audio manager the names of its clips and the storage keys of its two switches, which
 * are GameConst's own keys under the same names.
 */
#pragma once

#include "core/controller/GameConst.h"

// Sound names (file names under AudioClips/) and the stored switches.
struct SoundConst {
  // Put in front of a name to load it: "bomb" becomes "AudioClips/bomb".
  static constexpr const char* LoadPath = "AudioClips/";
  static constexpr const char* SoundOnKey = GameConst::SoundOnKey;
  static constexpr const char* MusicOnKey = GameConst::MusicOnKey;
  static constexpr const char* Button = "button";
  static constexpr const char* BGM = "bgmusic";
  static constexpr const char* TokenBegin = "token_begin";
  static constexpr const char* TokenEnd = "token_end";
  static constexpr const char* GameCombo1 = "combo1";
  static constexpr const char* GameCombo2 = "combo2";
  static constexpr const char* GameCombo3 = "combo3";
  static constexpr const char* Fail = "fail";
  static constexpr const char* Bomb = "bomb";
  static constexpr const char* GameGreat = "2_great";
  static constexpr const char* GameWonderful = "3_wonderful";
};
