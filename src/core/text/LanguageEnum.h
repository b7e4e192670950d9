/*
 * Declares one list macro and expands it into an enumeration, with two functions that convert
 * between a key and its spelling. The list takes another macro as X and applies it to each entry,
 * so the enumeration here and the name array in the source file get the same entries in the same
 * order, and a key is added or removed in one line. Callers can pass keys as enumerators, and
 * LanguageManager turns them into names before it looks up a text, so an entry's spelling matters
 * at run time as much as its position.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The keys of the localised texts, in the order of the language files: a key's number is its
// place in this list. The enumeration, the key names and the check of the shipped language files
// are all made from it.
#define LANGUAGE_ENUM_LIST(X)         \
  X(money_multiple)                   \
  X(money_symbol)                     \
  X(setting)                          \
  X(team_of_us)                       \
  X(team_of_us_des1)                  \
  X(team_of_us_des2)                  \
  X(contack_us)                       \
  X(sound)                            \
  X(music)                            \
  X(ad_loading_tip)                   \
  X(ad_not_ready_tips)                \
  X(cash_help_rules)                  \
  X(cash_help_title)                  \
  X(cash_out)                         \
  X(account_err_tips)                 \
  X(continue_text)                    \
  X(reward_name_Gold)                 \
  X(reward_name_Key)                  \
  X(reward_name_Cash)                 \
  X(rules)                            \
  X(spin)                             \
  X(free)                             \
  X(draw_box_title)                   \
  X(draw_box_get_keys)                \
  X(no_thanks)                        \
  X(more_claim)                       \
  X(congratulations)                  \
  X(wheel_remaining)                  \
  X(wheel_title)                      \
  X(claimed)                          \
  X(claim)                            \
  X(task_title)                       \
  X(task_des_PlayScratch)             \
  X(task_des_PlaySlots)               \
  X(task_des_WatchAd)                 \
  X(rewards)                          \
  X(slots_claim_more)                 \
  X(slots_normal_tip)                 \
  X(gift_box_open)                    \
  X(gift_box_title)                   \
  X(gift_box_tip)                     \
  X(good_reputation_tips)             \
  X(good_reputation_btn1)             \
  X(good_reputation_btn2)             \
  X(good_reputation_title)            \
  X(get_more_keys_title)              \
  X(get_more_keys_tip)                \
  X(loading_google_tip)               \
  X(loading_for_loading)              \
  X(contack_us_for_loading)           \
  X(guide_extra_prop_guide)           \
  X(newbie_guide_text1)               \
  X(newbie_guide_text2)               \
  X(game_title)                       \
  X(lv)                               \
  X(score_with_num)                   \
  X(fb_btn_text)                      \
  X(get_item_des)                     \
  X(title_hammer)                     \
  X(title_brush)                      \
  X(gold_not_enough)                  \
  X(cash_not_enough)                  \
  X(des_HammerProp)                   \
  X(des_ResetProp)                    \
  X(des_RemoveProp)                   \
  X(des_BrushProp)                    \
  X(new_player_cashout_des)           \
  X(notice_des)                       \
  X(now)                              \
  X(Get_FB_Tips1)                     \
  X(Get_FB_Tips2)                     \
  X(New_Game)                         \
  X(Game_New_Score)                   \
  X(Game_Sorce)                       \
  X(Tip_CashoutNotEnough)             \
  X(Buy_Item1)                        \
  X(CASH_OUT)                         \
  X(Setting_Title)                    \
  X(Game_Btn_Hammer)                  \
  X(Ui_Login)                         \
  X(Game_User_Hammer)                 \
  X(Menu_Phone)                       \
  X(big_win_tip)                      \
  X(sign_title)                       \
  X(sign_item_title)                  \
  X(sign_des1)                        \
  X(sign_des2)                        \
  X(redeem_page_text_new)             \
  X(prop_plus2)                       \
  X(prop_minus1)                      \
  X(GiftBox_RewardTips)               \
  X(box_reward_up_to)                 \
  X(box_reward_open)                  \
  X(box_reward_tips1)                 \
  X(get_box_reward_tips)              \
  X(big_win_title)                    \
  X(redeem_task_text1)                \
  X(redeem_task_text2)                \
  X(redeem_task_text3)                \
  X(redeem_task_text4)                \
  X(redeem_task_text7)                \
  X(redeem_task_text8)                \
  X(redeem_task_text9)                \
  X(redeem_task_text10)               \
  X(redeem_task_text13)               \
  X(redeem_task_text14)               \
  X(redeem_task_text16)               \
  X(redeem_task_text17)               \
  X(redeem_task_text18)               \
  X(redeem_task_text19)               \
  X(redeem_task_text20)               \
  X(redeem_task_btn_text1)            \
  X(redeem_task_btn_text2)            \
  X(redeem_task_btn_text3)            \
  X(get_money_window_text2)           \
  X(get_money_window_text3)           \
  X(get_money_window_text4)           \
  X(get_money_window_text5)           \
  X(get_money_window_text6)           \
  X(get_money_window_text7)           \
  X(cash_out_not_enough_tips1)        \
  X(cash_out_not_enough_tips2)        \
  X(redeem_page_text4)                \
  X(redeem_page_text5)                \
  X(redeem_page_text7)                \
  X(redeem_page_text8)                \
  X(redeem_page_text11)               \
  X(redeem_page_text13)               \
  X(redeem_page_text14)               \
  X(redeem_page_text15)               \
  X(redeem_page_text16)               \
  X(redeem_page_text18)               \
  X(redeem_page_text19)               \
  X(redeem_page_text20)               \
  X(redeem_page_text21)               \
  X(reward_name_SonyTV)               \
  X(reward_name_iPad)                 \
  X(reward_name_ChanelLipstick)       \
  X(reward_name_DysonHairDryer)       \
  X(reward_name_GucciPerfume)         \
  X(reward_name_LV_Bag)               \
  X(reward_name_Macbook)              \
  X(reward_name_Switch)               \
  X(reward_name_PhilipsCoffeeMachine) \
  X(reward_name_SamsungPhone)         \
  X(reward_name_CashFragment)         \
  X(reward_name_Amazon)               \
  X(reward_name_Gem)                  \
  X(giveaways_title1)                 \
  X(giveaways_title2)                 \
  X(giveaways_rule)                   \
  X(giveaways_gift_list)              \
  X(giveaways_spin)                   \
  X(giveaways_refresh)                \
  X(amazon_cashout_task_tip)          \
  X(login_task)                       \
  X(claim_half)                       \
  X(get_cash_up_to)                   \
  X(get_amazon_des)                   \
  X(new_player_task)                  \
  X(accout_err_tips)                  \
  X(giveaways)                        \
  X(new_player_get_cash_des)          \
  X(task_des_Challenge)               \
  X(task_des_Win)                     \
  X(task_des_Wheel)

// The enumerators carry no explicit values, so they run from 0 without gaps: money_multiple is 0,
// money_symbol 1, setting 2. LanguageEnumName relies on this when it uses the number as an array
// index. An entry inserted in the middle raises the number of every later key by one, so data that
// stores numbers has to move with it. The enumeration is scoped, which keeps ordinary words such
// as now, sound and free out of the surrounding namespace; free is also a C library function, and
// the key is reached only as LanguageEnum::free.
enum class LanguageEnum {
// Turns an entry into an enumerator followed by a comma, so claim becomes "claim,". The comma has
// to come from this macro, since the list has no separators between its entries. Names are
// case-sensitive: cash_out and CASH_OUT are two keys, and so are account_err_tips and
// accout_err_tips, each with its own number and its own text lookup. The macro is undefined
// straight after use, so code that includes this header doesn't inherit it.
#define LANGUAGE_ENUM_VALUE(name) name,
  // Expands to the keys in list order, and the comma after the last one, task_des_Wheel, lets
  // LanguageEnumCount follow. With no value of its own, LanguageEnumCount equals the number of
  // keys, which holds only while it stays last. The source file checks at compile time that its
  // name array has one element more than this count, because the array also holds a name for
  // LanguageEnumCount. That makes it a bound that still has a name: converting it gives
  // "LanguageEnumCount" and not a number.
  LANGUAGE_ENUM_LIST(LANGUAGE_ENUM_VALUE)
#undef LANGUAGE_ENUM_VALUE
      LanguageEnumCount,
};

// The key's name as the language files write it ("claim"); the decimal number for a value
// outside the list.
std::string LanguageEnumName(LanguageEnum key);
// The key with that name; nothing for a name that is not a key.
std::optional<LanguageEnum> LanguageEnumFromName(std::string_view name);
