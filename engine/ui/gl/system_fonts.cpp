#include "engine/ui/gl/system_fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace engine {
namespace {

// The family the overlay's layout was tuned with; fontconfig stands in its nearest.
constexpr const char* kFamily = "DejaVu Sans";
// Languages whose scripts Latin fonts lack, so that names typed in them still draw.
constexpr const char* kFallbackLanguages[] = {"ja", "zh-cn", "ko", "ar", "hi", "th"};
// A star, a sailing boat and a speedboat: a face with all three has the symbols and the
// monochrome emoji a rider's name might hold.
constexpr FcChar32 kSymbols[] = {0x2605, 0x26F5, 0x1F6A4};

struct Match {
  std::string file;
  std::string family;
};

std::string stringOf(FcPattern* p, const char* object) {
  FcChar8* value = nullptr;
  return FcPatternGetString(p, object, 0, &value) == FcResultMatch
             ? std::string(reinterpret_cast<const char*>(value))
             : std::string();
}

// stb_truetype reads TrueType and CFF outlines, and FontFace opens a file's first face.
bool readable(FcPattern* font) {
  const std::string format = stringOf(font, FC_FONTFORMAT);
  int index = 0;
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  std::error_code ec;
  const std::string file = stringOf(font, FC_FILE);
  return (format == "TrueType" || format == "CFF") && index == 0 && !file.empty() &&
         std::filesystem::is_regular_file(file, ec);
}

class Fontconfig {
 public:
  Fontconfig() : config_(FcInitLoadConfigAndFonts()) {}
  ~Fontconfig() {
    if (config_) FcConfigDestroy(config_);
  }
  Fontconfig(const Fontconfig&) = delete;
  Fontconfig& operator=(const Fontconfig&) = delete;

  // The best scalable font for a family and weight, optionally one that covers `lang`, or
  // with `symbols` one that has every code point of kSymbols.
  Match match(const char* family, int weight, const char* lang = nullptr,
              bool symbols = false) const {
    if (!config_) return {};
    FcPattern* want = FcPatternCreate();
    FcCharSet* chars = symbols ? FcCharSetCreate() : nullptr;
    if (chars) {
      for (FcChar32 c : kSymbols) FcCharSetAddChar(chars, c);
      FcPatternAddCharSet(want, FC_CHARSET, chars);
    }
    FcPatternAddString(want, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(want, FC_WEIGHT, weight);
    FcPatternAddBool(want, FC_SCALABLE, FcTrue);
    FcLangSet* langs = lang ? FcLangSetCreate() : nullptr;
    if (langs) {
      FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>(lang));
      FcPatternAddLangSet(want, FC_LANG, langs);
    }
    FcConfigSubstitute(config_, want, FcMatchPattern);
    FcDefaultSubstitute(want);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(config_, want, &result);
    Match m;
    if (font && readable(font) && (!lang || covers(font, lang)) && (!symbols || hasSymbols(font)))
      m = {stringOf(font, FC_FILE), stringOf(font, FC_FAMILY)};
    if (font) FcPatternDestroy(font);
    if (langs) FcLangSetDestroy(langs);
    if (chars) FcCharSetDestroy(chars);
    FcPatternDestroy(want);
    return m;
  }

 private:
  // fontconfig hands back its nearest font even when none has the language.
  static bool covers(FcPattern* font, const char* lang) {
    FcLangSet* have = nullptr;
    return FcPatternGetLangSet(font, FC_LANG, 0, &have) == FcResultMatch &&
           FcLangSetHasLang(have, reinterpret_cast<const FcChar8*>(lang)) != FcLangDifferentLang;
  }

  static bool hasSymbols(FcPattern* font) {
    FcCharSet* have = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &have) != FcResultMatch) return false;
    for (FcChar32 c : kSymbols)
      if (!FcCharSetHasChar(have, c)) return false;
    return true;
  }

  FcConfig* config_;
};

}  // namespace

SystemFonts findSystemFonts() {
  const Fontconfig fc;
  SystemFonts fonts;
  const Match regular = fc.match(kFamily, FC_WEIGHT_REGULAR);
  if (regular.file.empty()) return fonts;
  fonts.regular = regular.file;
  // The bold of the family found, not another family's: mixed families look broken.
  const Match bold = fc.match(regular.family.c_str(), FC_WEIGHT_BOLD);
  fonts.bold = bold.family == regular.family ? bold.file : regular.file;
  std::vector<Match> extra;
  for (const char* lang : kFallbackLanguages)
    extra.push_back(fc.match("sans-serif", FC_WEIGHT_REGULAR, lang));
  extra.push_back(fc.match("sans-serif", FC_WEIGHT_REGULAR, nullptr, true));
  for (const Match& m : extra) {
    const auto& list = fonts.fallbacks;
    if (!m.file.empty() && m.file != fonts.regular &&
        std::find(list.begin(), list.end(), m.file) == list.end())
      fonts.fallbacks.push_back(m.file);
  }
  return fonts;
}

}  // namespace engine
