/* The plural rules of languages, grouped by rule.  */
#include "catalog/plural-table.h"

// Supplies, as constant data, the Plural-Forms text for a set of language codes. Rules shared by
// several languages are macros that expand to string literals inside the rows; a rule used by one
// language is written out in its row. Nothing here evaluates the expressions: they are text in n,
// whose result picks a form from 0 to nplurals-1. The table and its length are exported together.
#define ONE_FORM "nplurals=1; plural=0;"
#define NOT_ONE "nplurals=2; plural=(n != 1);"
#define ABOVE_ONE "nplurals=2; plural=(n > 1);"
// The n%100 tests take out the teens: 21 gives form 0 and 22 form 1, but 11 and 12 both give form
// 2.
#define EAST_SLAVIC \
  "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);"
#define WEST_SLAVIC "nplurals=3; plural=(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2;"

// Codes that share a prefix are separate rows and may differ: for n=0, "pt" picks form 1 and
// "pt_BR" form 0.
const plural_table_entry plural_table[] = {
  { "ja", "Japanese", ONE_FORM },
  { "vi", "Vietnamese", ONE_FORM },
  { "ko", "Korean", ONE_FORM },
  { "zh", "Chinese", ONE_FORM },
  { "th", "Thai", ONE_FORM },
  { "id", "Indonesian", ONE_FORM },
  { "ms", "Malay", ONE_FORM },
  { "en", "English", NOT_ONE },
  { "de", "German", NOT_ONE },
  { "nl", "Dutch", NOT_ONE },
  { "sv", "Swedish", NOT_ONE },
  { "da", "Danish", NOT_ONE },
  { "no", "Norwegian", NOT_ONE },
  { "nb", "Norwegian Bokmal", NOT_ONE },
  { "nn", "Norwegian Nynorsk", NOT_ONE },
  { "fo", "Faroese", NOT_ONE },
  { "es", "Spanish", NOT_ONE },
  { "pt", "Portuguese", NOT_ONE },
  { "it", "Italian", NOT_ONE },
  { "ca", "Catalan", NOT_ONE },
  { "bg", "Bulgarian", NOT_ONE },
  { "el", "Greek", NOT_ONE },
  { "fi", "Finnish", NOT_ONE },
  { "et", "Estonian", NOT_ONE },
  { "he", "Hebrew", NOT_ONE },
  { "eo", "Esperanto", NOT_ONE },
  { "hu", "Hungarian", NOT_ONE },
  { "tr", "Turkish", NOT_ONE },
  { "eu", "Basque", NOT_ONE },
  { "af", "Afrikaans", NOT_ONE },
  { "pt_BR", "Brazilian Portuguese", ABOVE_ONE },
  { "fr", "French", ABOVE_ONE },
  { "lv", "Latvian", "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n != 0 ? 1 : 2);" },
  { "ga", "Irish", "nplurals=3; plural=n==1 ? 0 : n==2 ? 1 : 2;" },
  { "ro", "Romanian", "nplurals=3; plural=n==1 ? 0 : (n==0 || (n%100 > 0 && n%100 < 20)) ? 1 : 2;" },
  { "lt", "Lithuanian",
    "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && (n%100<10 || n%100>=20) ? 1 : 2);" },
  { "ru", "Russian", EAST_SLAVIC },
  { "uk", "Ukrainian", EAST_SLAVIC },
  { "be", "Belarusian", EAST_SLAVIC },
  { "sr", "Serbian", EAST_SLAVIC },
  { "hr", "Croatian", EAST_SLAVIC },
  { "bs", "Bosnian", EAST_SLAVIC },
  { "cs", "Czech", WEST_SLAVIC },
  { "sk", "Slovak", WEST_SLAVIC },
  { "pl", "Polish", "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);" },
  { "sl", "Slovenian", "nplurals=4; plural=(n%100==1 ? 0 : n%100==2 ? 1 : n%100==3 || n%100==4 ? 2 : 3);" },
  { "ar", "Arabic",
    "nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5);" },
};

// Computed here because the header declares the array without a bound, so sizeof cannot be applied
// to it elsewhere.
const size_t plural_table_size = sizeof plural_table / sizeof plural_table[0];
