/*
 * Names languages by values that follow from position: Afrikaans is 0, English 10 and Unknown 42,
 * so inserting or moving an entry renumbers others and changes any stored number's meaning.
 */
#pragma once
// The platform's system-language enumeration, in its order (43 values).
namespace services {

enum class SystemLanguage {
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
  Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
  Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
  Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
  ChineseTraditional, Unknown
};

}  // namespace services
