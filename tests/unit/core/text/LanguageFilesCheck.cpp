/*
 * Validates the language asset by reading its JSON files directly and collecting problems as text
 * lines, without going through LanguageManager. CheckLanguageList compares the language list with
 * the enum; CheckLanguage reads one language's texts through ReadTexts, checks the money texts and
 * then compares each text with English. Small helpers split off placeholders and pick out Latin
 * words. Problems are appended in a fixed order, which matters to callers that compare the whole
 * list.
 */
#include "unit/core/text/LanguageFilesCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string_view>

#include "core/text/LanguageEnum.h"
#include "engine/assets/ReadFile.h"

namespace {

using nlohmann::json;

// The enums end in a count member, so these limits follow the enums when keys or languages are
// added.
constexpr int kKeyCount = static_cast<int>(LanguageEnum::LanguageEnumCount);
constexpr int kLanguageCount = static_cast<int>(LanguageTypeEnum::LanguageTypeEnumCount);

// Scripts other than Latin: any Latin word in them must be a brand.
const std::set<LanguageTypeEnum> kNonLatin = {
    LanguageTypeEnum::Japanese,
    LanguageTypeEnum::Korean,
    LanguageTypeEnum::Hindi,
    LanguageTypeEnum::Russian,
    LanguageTypeEnum::ChineseTraditional,
    LanguageTypeEnum::Thai,
    LanguageTypeEnum::Laothian,
};

// Brand and product names that stay in Latin letters in every language.
const std::set<std::string> kBrandWords = {
    "Chip",     "Merge",  "Google",  "Play",    "Facebook", "Amazon", "Sony",
    "TV",       "iPad",   "Chanel",  "Dyson",   "Gucci",    "LV",     "MacBook",
    "Nintendo", "Switch", "Philips", "Samsung", "Lv",
};

// Values that may be the same as the English text.
const std::set<std::string> kSameAsEnglish = {
    "1", "${0}", "Chip Merge", "iPad", "MacBook", "Nintendo Switch", "Lv.{0}", "Sony TV"};
// Words that happen to be spelled alike in English and one other language; they are exempt for
// that language only.
const std::map<LanguageTypeEnum, std::set<std::string>> kSameAsEnglishIn = {
    {LanguageTypeEnum::German, {"Hammer"}},
    {LanguageTypeEnum::French, {"Score"}},
};

// Common English words of the game's texts that must not survive in a Latin-script translation.
const std::set<std::string> kEnglishWords = {
    "the",    "and",     "your", "you",   "tap",    "watch",  "claim",  "with",    "get",
    "reward", "rewards", "task", "spins", "left",   "enter",  "please", "collect", "open",
    "enough", "coins",   "keys", "cash",  "wallet", "review", "time",
};
// English words in ordinary use in the given language. Entries must be lower case, because they
// are compared with the lowered word.
const std::map<LanguageTypeEnum, std::set<std::string>> kEnglishWordsAllowedIn = {
    {LanguageTypeEnum::Pilipinas, {"cash", "tap", "wallet"}},
};

std::string NameOf(LanguageTypeEnum language) {
  return std::string(EnumName(language));
}

// The object's array under `key`, or nothing (with a problem) when the file is not such a JSON.
std::optional<json> ReadList(const std::filesystem::path& path, const char* key,
                             std::vector<std::string>& problems) {
  std::optional<std::string> text = engine::ReadFile(path);
  // The false argument makes the parser return a discarded value instead of throwing, so an
  // unreadable file and malformed JSON end in the same problem line.
  json document = text ? json::parse(*text, nullptr, false) : json(json::value_t::discarded);
  if (!text || document.is_discarded()) {
    problems.push_back(fmt::format("{}: cannot be read as JSON", path.filename().string()));
    return std::nullopt;
  }
  // The checks run in this order because only an object can be asked for the key, and the key must
  // exist before it is indexed.
  if (!document.is_object() || !document.contains(key) || !document[key].is_array()) {
    problems.push_back(fmt::format("{}: no \"{}\" list", path.filename().string(), key));
    return std::nullopt;
  }
  return std::move(document[key]);
}

// A missing field, a field of another type and an entry that is no object all give an empty
// string, which callers then report as a mismatch or a blank.
std::string StringField(const json& entry, const char* key) {
  return entry.is_object() && entry.contains(key) && entry[key].is_string()
             ? entry[key].get<std::string>()
             : std::string();
}

// Yields nothing for a missing or non-integer number. Comparing that with any expected number is
// unequal, so callers need no separate check.
std::optional<int> IntField(const json& entry, const char* key) {
  if (!entry.is_object() || !entry.contains(key) || !entry[key].is_number_integer())
    return std::nullopt;
  return entry[key].get<int>();
}

// True for an empty text as well, so this also catches fields that StringField could not read.
bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

bool HasOuterSpace(std::string_view text) {
  return !text.empty() && (std::isspace(static_cast<unsigned char>(text.front())) ||
                           std::isspace(static_cast<unsigned char>(text.back())));
}

// The text's "{n}" placeholders (as the game fills them), and the text without them.
struct Placeholders {
  std::set<int> numbers;
  std::string rest;
};

// For "{0}/{12}" the numbers are 0 and 12 and the rest is " / ". Anything else, such as "{x}" or
// an unclosed "{1", is copied to the rest with its braces, which is how ReadTexts finds stray
// braces.
Placeholders SplitPlaceholders(std::string_view text) {
  Placeholders out;
  size_t i = 0;
  while (i < text.size()) {
    size_t close = i + 1;
    // Moves close past the digits after an opening brace. On any other character it stays at i +
    // 1, so the test below fails and the character is copied.
    while (text[i] == '{' && close < text.size() &&
           std::isdigit(static_cast<unsigned char>(text[close])))
      ++close;
    if (text[i] == '{' && close > i + 1 && close < text.size() && text[close] == '}') {
      out.numbers.insert(std::stoi(std::string(text.substr(i + 1, close - i - 1))));
      // A space stands in for the placeholder so that letters on either side do not join into one
      // word.
      out.rest += ' ';
      i = close + 1;
    } else {
      out.rest += text[i++];
    }
  }
  return out;
}

// Formats the numbers as they appear in texts, for example "{0} {1}"; the set keeps them in
// ascending order and free of repeats.
std::string Describe(const std::set<int>& numbers) {
  if (numbers.empty()) return "none";
  std::string out;
  for (int n : numbers) out += fmt::format("{}{{{}}}", out.empty() ? "" : " ", n);
  return out;
}

// The runs of two or more ASCII letters.
std::vector<std::string> LatinWords(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  // Runs one step past the end with a space, which flushes a word that ends the text. Bytes
  // outside ASCII also end a word: "Réclamer" gives "R", dropped as too short, and "clamer".
  for (size_t i = 0; i <= text.size(); ++i) {
    char c = i < text.size() ? text[i] : ' ';
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (letter) {
      word += c;
      continue;
    }
    if (word.size() >= 2) words.push_back(word);
    word.clear();
  }
  return words;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

template <class V>
const V& Lookup(const std::map<LanguageTypeEnum, V>& table, LanguageTypeEnum language) {
  // Static, because a reference to it is returned for languages without an entry.
  static const V none;
  auto it = table.find(language);
  return it == table.end() ? none : it->second;
}

// The Latin words of a translation that look untranslated.
std::vector<std::string> EnglishWordsIn(LanguageTypeEnum language, std::string_view rest) {
  std::vector<std::string> found;
  const std::set<std::string>& allowed = Lookup(kEnglishWordsAllowedIn, language);
  for (const std::string& word : LatinWords(rest)) {
    // In non-Latin scripts every Latin word is suspect unless it is a brand, matched with exact
    // case, which is why both "LV" and "Lv" are listed. In Latin scripts only the listed English
    // words are suspect, in any case: "Claim" is reported for Indonesian, while "Cash" passes for
    // Pilipinas.
    bool foreign = kNonLatin.count(language)
                       ? !kBrandWords.count(word)
                       : kEnglishWords.count(Lower(word)) && !allowed.count(Lower(word));
    if (foreign) found.push_back(word);
  }
  return found;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& word : words) out += fmt::format("{}{}", out.empty() ? "" : ", ", word);
  return out;
}

void CheckMoneyTexts(const std::string& where, const std::map<std::string, std::string>& texts,
                     std::vector<std::string>& problems) {
  auto multiple = texts.find("money_multiple");
  bool digits = multiple != texts.end() && !multiple->second.empty() &&
                std::all_of(multiple->second.begin(), multiple->second.end(),
                            [](char c) { return c >= '0' && c <= '9'; });
  // Rejects zero in any length, such as "0" or "00". When digits is false the second test is not
  // reached, so a missing key is never dereferenced.
  if (!digits || multiple->second.find_first_not_of('0') == std::string::npos)
    problems.push_back(fmt::format("{} money_multiple: must be a positive whole number", where));
  auto symbol = texts.find("money_symbol");
  std::string pattern = symbol == texts.end() ? "" : symbol->second;
  size_t first = pattern.find("{0}");
  // The second search starts after the first match. "${0}" passes, while "$" and "{0}{0}" fail.
  if (first == std::string::npos || pattern.find("{0}", first + 1) != std::string::npos)
    problems.push_back(fmt::format("{} money_symbol: must hold {{0}} exactly once", where));
}

}  // namespace

LanguageFilesCheck::LanguageFilesCheck(std::filesystem::path assetRoot)
    : root_(std::move(assetRoot)) {}

std::vector<std::string> LanguageFilesCheck::CheckLanguageList() const {
  std::vector<std::string> problems;
  std::optional<json> list = ReadList(root_ / "Language/LanguageData.json", "language", problems);
  if (!list) return problems;
  if (static_cast<int>(list->size()) != kLanguageCount) {
    problems.push_back(
        fmt::format("LanguageData.json: {} languages, expected {}", list->size(), kLanguageCount));
  }
  std::set<std::string> names;
  // Stops at the shorter of the two lengths: a wrong count is already reported above, and a number
  // past the enum has no name to compare with.
  for (int number = 0; number < std::min(kLanguageCount, static_cast<int>(list->size()));
       ++number) {
    const json& entry = (*list)[number];
    std::string where = fmt::format("LanguageData.json entry {}", number);
    if (IntField(entry, "languageTypeEnum") != number)
      problems.push_back(fmt::format("{}: languageTypeEnum must be {}", where, number));
    std::string name = StringField(entry, "languageTypeName");
    // The name is inserted only if it is not blank; a failed insert means an earlier entry already
    // used it.
    if (IsBlank(name) || !names.insert(name).second)
      problems.push_back(fmt::format("{}: languageTypeName missing or repeated", where));
    // The path is derived from the enum member's name, so renaming a member also requires renaming
    // its text file and its list entry.
    std::string file =
        fmt::format("Language/Texts/{}", NameOf(static_cast<LanguageTypeEnum>(number)));
    if (StringField(entry, "file") != file)
      problems.push_back(fmt::format("{}: file must be \"{}\"", where, file));
  }
  return problems;
}

LanguageFilesCheck::Texts LanguageFilesCheck::ReadTexts(LanguageTypeEnum language,
                                                        std::vector<std::string>& problems) const {
  Texts texts;
  std::string where = NameOf(language);
  std::filesystem::path path = root_ / "Language/Texts" / (where + ".json");
  std::optional<json> list = ReadList(path, "allValue", problems);
  if (!list) return texts;
  if (static_cast<int>(list->size()) != kKeyCount) {
    problems.push_back(fmt::format("{}: {} entries, expected {}", where, list->size(), kKeyCount));
  }
  // Translators edit these files by hand: one entry per line keeps a change to one key one line.
  std::string raw = engine::ReadFile(path).value_or("");
  // Each search resumes one character after the last match, so no occurrence is missed.
  auto count = [&raw](std::string_view what) {
    size_t n = 0;
    for (size_t at = raw.find(what); at != std::string::npos; at = raw.find(what, at + 1)) ++n;
    return n;
  };
  // Compares the number of key fields with the number of lines opening an entry at an indent of
  // four spaces. Two entries sharing a line, or a different indent, make the counts differ.
  if (count("\"languageEnumName\"") != count("\n    {"))
    problems.push_back(fmt::format("{}: each entry must sit on its own line", where));

  for (int number = 0; number < std::min(kKeyCount, static_cast<int>(list->size())); ++number) {
    const json& entry = (*list)[number];
    std::string key = LanguageEnumName(static_cast<LanguageEnum>(number));
    // Position, key name and number must all agree. An entry that fails is left out of the texts,
    // so one misplaced key does not also cause follow-up problems in the comparison with English.
    if (StringField(entry, "languageEnumName") != key ||
        IntField(entry, "languageEnum") != number) {
      problems.push_back(fmt::format("{} entry {}: expected {} = {}", where, number, key, number));
      continue;
    }
    std::string value = StringField(entry, "value");
    if (IsBlank(value)) {
      problems.push_back(fmt::format("{} {}: empty value", where, key));
      continue;
    }
    // Unlike the checks above, the space and brace checks do not skip the entry; its text is still
    // kept and compared.
    if (HasOuterSpace(value))
      problems.push_back(fmt::format("{} {}: leading or trailing space", where, key));
    std::string rest = SplitPlaceholders(value).rest;
    if (rest.find_first_of("{}") != std::string::npos)
      problems.push_back(fmt::format("{} {}: brace outside a {{n}} placeholder", where, key));
    texts[key] = value;
  }
  return texts;
}

std::vector<std::string> LanguageFilesCheck::CheckLanguage(LanguageTypeEnum language) const {
  std::vector<std::string> problems;
  Texts texts = ReadTexts(language, problems);
  std::string where = NameOf(language);
  // Runs on the texts that survived ReadTexts, so a dropped money entry is reported here as well.
  CheckMoneyTexts(where, texts, problems);
  if (language == LanguageTypeEnum::English) return problems;

  // Problems in the English file are discarded here, since checking English itself reports them;
  // otherwise they would repeat for every language.
  std::vector<std::string> ignored;
  Texts english = ReadTexts(LanguageTypeEnum::English, ignored);
  const std::set<std::string>& sameAllowed = Lookup(kSameAsEnglishIn, language);
  // The map is sorted by key name, so these problems come in alphabetical order of keys, not in
  // file order.
  for (const auto& [key, value] : texts) {
    auto reference = english.find(key);
    if (reference == english.end()) continue;
    Placeholders mine = SplitPlaceholders(value);
    Placeholders theirs = SplitPlaceholders(reference->second);
    // Compares sets of numbers, so a translation may reorder or repeat placeholders but not drop
    // or add one.
    if (mine.numbers != theirs.numbers) {
      problems.push_back(fmt::format("{} {}: placeholders {}, English has {}", where, key,
                                     Describe(mine.numbers), Describe(theirs.numbers)));
    }
    if (value == reference->second && !kSameAsEnglish.count(value) && !sameAllowed.count(value))
      problems.push_back(fmt::format("{} {}: same as English", where, key));
    // Searches the text without its placeholders. An untranslated text can therefore yield two
    // lines, one for being the same as English and one for its words.
    std::vector<std::string> words = EnglishWordsIn(language, mine.rest);
    if (!words.empty())
      problems.push_back(fmt::format("{} {}: English words {}", where, key, Joined(words)));
  }
  return problems;
}
