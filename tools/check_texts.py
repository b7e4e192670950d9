#!/usr/bin/env python3
"""Checks the language asset under assets/Language.

Usage: python3 tools/check_texts.py [path/to/assets/Language]
Exits with status 1 and lists every problem when any is found.
"""
import json
import re
import sys
from pathlib import Path

LANGUAGES = [
    "English", "Japanese", "Korean", "Hindi", "Russian", "Portuguese", "German", "French",
    "ChineseTraditional", "Indonesian", "Spanish", "Pilipinas", "Thai", "Laothian", "Vietnamese",
]

KEYS = """
money_multiple money_symbol setting team_of_us team_of_us_des1 team_of_us_des2 contack_us sound
music ad_loading_tip ad_not_ready_tips cash_help_rules cash_help_title cash_out account_err_tips
continue_text reward_name_Gold reward_name_Key reward_name_Cash rules spin free draw_box_title
draw_box_get_keys no_thanks more_claim congratulations wheel_remaining wheel_title claimed claim
task_title task_des_PlayScratch task_des_PlaySlots task_des_WatchAd rewards slots_claim_more
slots_normal_tip gift_box_open gift_box_title gift_box_tip good_reputation_tips good_reputation_btn1
good_reputation_btn2 good_reputation_title get_more_keys_title get_more_keys_tip loading_google_tip
loading_for_loading contack_us_for_loading guide_extra_prop_guide newbie_guide_text1
newbie_guide_text2 game_title lv score_with_num fb_btn_text get_item_des title_hammer title_brush
gold_not_enough cash_not_enough des_HammerProp des_ResetProp des_RemoveProp des_BrushProp
new_player_cashout_des notice_des now Get_FB_Tips1 Get_FB_Tips2 New_Game Game_New_Score Game_Sorce
Tip_CashoutNotEnough Buy_Item1 CASH_OUT Setting_Title Game_Btn_Hammer Ui_Login Game_User_Hammer
Menu_Phone big_win_tip sign_title sign_item_title sign_des1 sign_des2 redeem_page_text_new
prop_plus2 prop_minus1 GiftBox_RewardTips box_reward_up_to box_reward_open box_reward_tips1
get_box_reward_tips big_win_title redeem_task_text1 redeem_task_text2 redeem_task_text3
redeem_task_text4 redeem_task_text7 redeem_task_text8 redeem_task_text9 redeem_task_text10
redeem_task_text13 redeem_task_text14 redeem_task_text16 redeem_task_text17 redeem_task_text18
redeem_task_text19 redeem_task_text20 redeem_task_btn_text1 redeem_task_btn_text2
redeem_task_btn_text3 get_money_window_text2 get_money_window_text3 get_money_window_text4
get_money_window_text5 get_money_window_text6 get_money_window_text7 cash_out_not_enough_tips1
cash_out_not_enough_tips2 redeem_page_text4 redeem_page_text5 redeem_page_text7 redeem_page_text8
redeem_page_text11 redeem_page_text13 redeem_page_text14 redeem_page_text15 redeem_page_text16
redeem_page_text18 redeem_page_text19 redeem_page_text20 redeem_page_text21 reward_name_SonyTV
reward_name_iPad reward_name_ChanelLipstick reward_name_DysonHairDryer reward_name_GucciPerfume
reward_name_LV_Bag reward_name_Macbook reward_name_Switch reward_name_PhilipsCoffeeMachine
reward_name_SamsungPhone reward_name_CashFragment reward_name_Amazon reward_name_Gem
giveaways_title1 giveaways_title2 giveaways_rule giveaways_gift_list giveaways_spin
giveaways_refresh amazon_cashout_task_tip login_task claim_half get_cash_up_to get_amazon_des
new_player_task accout_err_tips giveaways new_player_get_cash_des
""".split()

NON_LATIN = {"Japanese", "Korean", "Hindi", "Russian", "ChineseTraditional", "Thai", "Laothian"}

# Brand and product names that stay in Latin letters in every language.
BRAND_WORDS = {
    "Chip", "Merge", "Google", "Play", "Facebook", "Amazon", "Sony", "TV", "iPad", "Chanel",
    "Dyson", "Gucci", "LV", "MacBook", "Nintendo", "Switch", "Philips", "Samsung", "Lv",
}

# Values that may legitimately be identical to the English text.
SAME_AS_ENGLISH = {"1", "${0}", "Chip Merge", "iPad", "MacBook", "Nintendo Switch", "Lv.{0}", "Sony TV"}
SAME_AS_ENGLISH_PER_LANGUAGE = {"German": {"Hammer"}, "French": {"Score"}}

# Common English UI words that should not survive in a Latin-script translation.
ENGLISH_WORDS = {
    "the", "and", "your", "you", "tap", "watch", "claim", "with", "get", "reward", "rewards",
    "task", "spins", "left", "enter", "please", "collect", "open", "enough", "coins", "keys",
    "cash", "wallet", "review", "time",
}
ENGLISH_WORDS_ALLOWED = {"Pilipinas": {"cash", "tap", "wallet"}}

PLACEHOLDER = re.compile(r"\{(\d+)(?::[^{}]*)?\}")
LATIN_WORD = re.compile(r"[A-Za-z]{2,}")


def load_json(path, problems):
    try:
        return json.loads(path.read_text(encoding="utf-8"))
    except (OSError, UnicodeDecodeError, json.JSONDecodeError) as error:
        problems.append(f"{path}: cannot read JSON ({error})")
        return None


def placeholders(text):
    return {int(match.group(1)) for match in PLACEHOLDER.finditer(text)}


def stray_braces(text):
    return "{" in PLACEHOLDER.sub("", text) or "}" in PLACEHOLDER.sub("", text)


def check_index(root, problems):
    index = load_json(root / "LanguageData.json", problems)
    if index is None:
        return []
    entries = index.get("language") if isinstance(index, dict) else None
    if not isinstance(entries, list) or len(entries) != len(LANGUAGES):
        problems.append(f"LanguageData.json: 'language' must list {len(LANGUAGES)} languages")
        return []
    names = set()
    files = []
    for number, (entry, language) in enumerate(zip(entries, LANGUAGES)):
        where = f"LanguageData.json entry {number}"
        if entry.get("languageTypeEnum") != number:
            problems.append(f"{where}: languageTypeEnum must be {number}")
        name = entry.get("languageTypeName")
        if not isinstance(name, str) or not name.strip() or name in names:
            problems.append(f"{where}: languageTypeName missing or repeated")
        names.add(name)
        expected_file = f"Language/Texts/{language}"
        if entry.get("file") != expected_file:
            problems.append(f"{where}: file must be '{expected_file}'")
        files.append((language, root.parent / f"{expected_file}.json"))
    return files


def check_entries(language, path, problems):
    data = load_json(path, problems)
    if data is None:
        return None
    entries = data.get("allValue") if isinstance(data, dict) else None
    if not isinstance(entries, list):
        problems.append(f"{language}: 'allValue' list missing")
        return None
    if len(entries) != len(KEYS):
        problems.append(f"{language}: {len(entries)} entries, expected {len(KEYS)}")
    raw = path.read_text(encoding="utf-8")
    if raw.count('"languageEnumName"') != raw.count("\n    {"):
        problems.append(f"{language}: each entry must sit on its own line")
    values = {}
    for number, entry in enumerate(entries):
        key = KEYS[number] if number < len(KEYS) else "?"
        if entry.get("languageEnumName") != key or entry.get("languageEnum") != number:
            problems.append(f"{language} entry {number}: expected {key} = {number}, got "
                            f"{entry.get('languageEnumName')} = {entry.get('languageEnum')}")
            continue
        value = entry.get("value")
        if not isinstance(value, str) or not value.strip():
            problems.append(f"{language} {key}: empty value")
            continue
        if value != value.strip():
            problems.append(f"{language} {key}: leading or trailing whitespace")
        if stray_braces(value):
            problems.append(f"{language} {key}: brace outside a {{n}} placeholder")
        values[key] = value
    return values


def check_money(language, values, problems):
    multiple = values.get("money_multiple", "")
    if not multiple.isdigit() or int(multiple) <= 0:
        problems.append(f"{language} money_multiple: must be a positive whole number")
    if values.get("money_symbol", "").count("{0}") != 1:
        problems.append(f"{language} money_symbol: must hold {{0}} exactly once")


def check_against_english(language, values, english, problems):
    allowed_same = SAME_AS_ENGLISH | SAME_AS_ENGLISH_PER_LANGUAGE.get(language, set())
    allowed_words = ENGLISH_WORDS_ALLOWED.get(language, set())
    for key, value in values.items():
        if key not in english:
            continue
        if placeholders(value) != placeholders(english[key]):
            problems.append(f"{language} {key}: placeholders differ from English")
        if language == "English":
            continue
        if value == english[key] and value not in allowed_same:
            problems.append(f"{language} {key}: same as English")
        words = LATIN_WORD.findall(PLACEHOLDER.sub("", value))
        if language in NON_LATIN:
            foreign = [word for word in words if word not in BRAND_WORDS]
        else:
            foreign = [w for w in words if w.lower() in ENGLISH_WORDS - allowed_words]
        if foreign:
            problems.append(f"{language} {key}: English words {foreign}")


def main():
    default_root = Path(__file__).resolve().parent.parent / "assets" / "Language"
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else default_root
    problems = []
    all_values = {}
    for language, path in check_index(root, problems):
        values = check_entries(language, path, problems)
        if values is not None:
            check_money(language, values, problems)
            all_values[language] = values
    english = all_values.get("English", {})
    for language, values in all_values.items():
        check_against_english(language, values, english, problems)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} problem(s)")
        return 1
    print(f"OK: {len(all_values)} languages, {len(KEYS)} keys each")
    return 0


if __name__ == "__main__":
    sys.exit(main())
