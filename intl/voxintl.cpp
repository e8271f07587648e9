/* The message-catalog runtime: locale resolution, the search of catalog
   files, plural forms and charset conversion, with caches that make a
   repeated lookup cost a few string comparisons and one hash probe.

   Caches, all kept until the program ends (returned strings point into
   them): loaded catalogs by file name; conversions by catalog and target
   codeset, each with its converted translations; the chain of catalogs of
   one (domain, category, locale, LANGUAGE, codeset) combination; and a
   handful of recently used combinations.  Changing a binding or the
   default domain drops the chains, not the catalogs.  One mutex guards
   everything.  */
#include "intl/libvoxintl.h"
#include "intl/mo-file.h"
#include "intl/plural-exp.h"
#include "vox_config.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iconv.h>
#include <langinfo.h>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

/* One catalog as seen in one target codeset.  */
struct converted_catalog
{
  mo_catalog *cat;
  iconv_t cd;                   /* (iconv_t) -1: no conversion */
  std::vector<const char *> converted;  /* by message index; none: not yet */
  std::vector<size_t> converted_length;
};

/* Marks a translation that could not be converted.  */
const char unconvertible[1] = { '\0' };

struct domain_chain
{
  std::vector<converted_catalog *> links;
};

struct recent_entry
{
  std::string domain;
  int category;
  std::string locale;
  std::string language;
  std::string codeset;
  unsigned long generation;
  domain_chain *chain;
};

std::mutex state_lock;
std::string current_domain = "messages";
std::map<std::string, std::string> bindings;
std::map<std::string, std::string> codesets;
/* Every name handed out by the setters, so that a returned pointer stays
   valid after the setting changes again.  */
std::unordered_set<std::string> interned;
unsigned long generation = 1;
std::atomic<bool> threads_in_use{false};

std::unordered_map<std::string, mo_catalog *> loaded_files;
std::map<std::pair<mo_catalog *, std::string>, std::unique_ptr<converted_catalog>> conversions;
std::unordered_map<std::string, std::unique_ptr<domain_chain>> chains;

enum { recent_max = 8 };
recent_entry recent[recent_max];
unsigned recent_count;
unsigned recent_next;

const char *
intern (const std::string &s)
{
  return interned.insert (s).first->c_str ();
}

void
bump_generation ()
{
  generation++;
  chains.clear ();
  recent_count = 0;
  recent_next = 0;
}

const char *
category_name (int category)
{
  switch (category)
    {
    case LC_CTYPE: return "LC_CTYPE";
    case LC_NUMERIC: return "LC_NUMERIC";
    case LC_TIME: return "LC_TIME";
    case LC_COLLATE: return "LC_COLLATE";
    case LC_MONETARY: return "LC_MONETARY";
    case LC_MESSAGES: return "LC_MESSAGES";
#ifdef LC_PAPER
    case LC_PAPER: return "LC_PAPER";
#endif
#ifdef LC_NAME
    case LC_NAME: return "LC_NAME";
#endif
#ifdef LC_ADDRESS
    case LC_ADDRESS: return "LC_ADDRESS";
#endif
#ifdef LC_TELEPHONE
    case LC_TELEPHONE: return "LC_TELEPHONE";
#endif
#ifdef LC_MEASUREMENT
    case LC_MEASUREMENT: return "LC_MEASUREMENT";
#endif
#ifdef LC_IDENTIFICATION
    case LC_IDENTIFICATION: return "LC_IDENTIFICATION";
#endif
    default: return nullptr;
    }
}

/* A charset name reduced to lower-case letters and digits, so that UTF-8
   and utf8 compare equal.  */
std::string
normalize_codeset (std::string_view name)
{
  std::string out;
  bool digits_only = true;
  for (char c : name)
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))
      out += c;
    else if (c >= 'A' && c <= 'Z')
      out += char (c - 'A' + 'a');
  for (char c : out)
    if (c < '0' || c > '9')
      digits_only = false;
  if (digits_only && !out.empty ())
    out = "iso" + out;
  return out;
}

/* Whether a locale name is the C or POSIX locale, which has no catalogs
   (its variants such as C.UTF-8 included).  */
bool
is_c_locale (std::string_view name)
{
  size_t end = name.find_first_of ("_.@");
  std::string_view lang = name.substr (0, end);
  return lang == "C" || lang == "POSIX";
}

/* The names to try for the locale NAME, most specific first: the
   modifier weighs most, then the territory, then the codeset (in its own
   spelling, then normalized).  */
std::vector<std::string>
name_variants (std::string_view name)
{
  size_t at = name.find ('@');
  std::string_view modifier = at == std::string_view::npos ? "" : name.substr (at);
  std::string_view rest = name.substr (0, at);
  size_t dot = rest.find ('.');
  std::string_view codeset = dot == std::string_view::npos ? "" : rest.substr (dot);
  rest = rest.substr (0, dot);
  size_t us = rest.find ('_');
  std::string_view territory = us == std::string_view::npos ? "" : rest.substr (us);
  std::string_view language = rest.substr (0, us);
  std::string normalized;
  if (codeset.size () > 1)
    {
      normalized = "." + normalize_codeset (codeset.substr (1));
      if (normalized == codeset || normalized == ".")
        normalized.clear ();
    }

  std::vector<std::string> out;
  auto add = [&out] (std::string v) {
    for (const std::string &o : out)
      if (o == v)
        return;
    out.push_back (std::move (v));
  };
  for (int mask = 7; mask >= 0; mask--)
    {
      if (((mask & 4) && modifier.empty ()) || ((mask & 2) && territory.empty ())
          || ((mask & 1) && codeset.empty ()))
        continue;
      std::string base = std::string (language) + std::string ((mask & 2) ? territory : "");
      std::string mod ((mask & 4) ? modifier : "");
      if (mask & 1)
        {
          add (base + std::string (codeset) + mod);
          if (!normalized.empty ())
            add (base + normalized + mod);
        }
      else
        add (base + mod);
    }
  return out;
}

mo_catalog *
load_cached (const std::string &file_name)
{
  auto it = loaded_files.find (file_name);
  if (it != loaded_files.end ())
    return it->second;
  mo_catalog *cat = mo_catalog_load (file_name.c_str ());
  /* Only successes are kept: a catalog installed later is found once the
     chains are rebuilt.  */
  if (cat != nullptr)
    loaded_files.emplace (file_name, cat);
  return cat;
}

converted_catalog *
conversion_for (mo_catalog *cat, const std::string &tocode)
{
  auto key = std::make_pair (cat, tocode);
  auto it = conversions.find (key);
  if (it != conversions.end ())
    return it->second.get ();
  auto conv = std::make_unique<converted_catalog> ();
  conv->cat = cat;
  conv->cd = iconv_t (-1);
  if (!cat->charset.empty () && !tocode.empty ()
      && normalize_codeset (cat->charset) != normalize_codeset (tocode)
      && normalize_codeset (cat->charset) != "charset")
    {
      conv->cd = iconv_open ((tocode + "//TRANSLIT").c_str (), cat->charset.c_str ());
      if (conv->cd == iconv_t (-1))
        conv->cd = iconv_open (tocode.c_str (), cat->charset.c_str ());
    }
  converted_catalog *result = conv.get ();
  conversions.emplace (key, std::move (conv));
  return result;
}

domain_chain *
build_chain (const char *domain, int category, const char *locale, const char *language,
             const std::string &tocode)
{
  std::string key = std::string (domain) + '\n' + std::to_string (category) + '\n' + locale + '\n'
                    + language + '\n' + tocode;
  auto it = chains.find (key);
  if (it != chains.end ())
    return it->second.get ();

  auto chain = std::make_unique<domain_chain> ();
  auto bound = bindings.find (domain);
  std::string dir = bound != bindings.end () ? bound->second : std::string (LOCALEDIR);
  const char *catname = category_name (category);

  std::vector<std::string> names;
  if (*language != '\0')
    {
      for (const char *p = language;;)
        {
          const char *colon = strchr (p, ':');
          std::string n = colon ? std::string (p, colon) : std::string (p);
          if (!n.empty ())
            names.push_back (n);
          if (colon == nullptr)
            break;
          p = colon + 1;
        }
    }
  else
    names.push_back (locale);

  for (const std::string &n : names)
    {
      /* A C entry in the list ends the search: English from there on.  */
      if (is_c_locale (n))
        break;
      /* A name is one directory level; never let it climb out.  */
      if (n.find ('/') != std::string::npos || n == "." || n == "..")
        continue;
      for (const std::string &v : name_variants (n))
        {
          std::string file = dir + "/" + v + "/" + catname + "/" + domain + ".mo";
          mo_catalog *cat = load_cached (file);
          if (cat == nullptr)
            continue;
          converted_catalog *conv = conversion_for (cat, tocode);
          bool seen = false;
          for (converted_catalog *c : chain->links)
            seen = seen || c == conv;
          if (!seen)
            chain->links.push_back (conv);
        }
    }
  domain_chain *result = chain.get ();
  chains.emplace (key, std::move (chain));
  return result;
}

/* The chain for this lookup, from the recent entries when possible.  */
domain_chain *
find_chain (const char *domain, int category, const char *locale, const char *language)
{
  const char *ctype_codeset = nl_langinfo (CODESET);
  if (ctype_codeset == nullptr)
    ctype_codeset = "";
  for (unsigned i = 0; i < recent_count; i++)
    {
      const recent_entry &r = recent[i];
      if (r.category == category && r.generation == generation && r.domain == domain
          && r.locale == locale && r.language == language && r.codeset == ctype_codeset)
        return r.chain;
    }
  auto bound = codesets.find (domain);
  std::string tocode = bound != codesets.end () ? bound->second : std::string (ctype_codeset);
  domain_chain *chain = build_chain (domain, category, locale, language, tocode);
  recent_entry &r = recent[recent_next];
  r = { domain, category, locale, language, ctype_codeset, generation, chain };
  recent_next = (recent_next + 1) % recent_max;
  if (recent_count < recent_max)
    recent_count++;
  return chain;
}

/* The translation of message INDEX in the link's codeset; none when it
   cannot be converted.  */
const char *
translation_in (converted_catalog *link, uint32_t index, size_t *length)
{
  const char *raw = mo_catalog_translation (link->cat, index, length);
  if (link->cd == iconv_t (-1))
    return raw;
  if (link->converted.empty ())
    {
      link->converted.assign (mo_catalog_count (link->cat), nullptr);
      link->converted_length.assign (mo_catalog_count (link->cat), 0);
    }
  const char *done = link->converted[index];
  if (done != nullptr)
    {
      *length = link->converted_length[index];
      return done == unconvertible ? nullptr : done;
    }

  /* Every form with its NUL goes through in one call.  */
  size_t in_size = *length + 1;
  size_t out_size = in_size * 2 + 16;
  char *out = static_cast<char *> (malloc (out_size));
  const char *result = unconvertible;
  size_t result_length = 0;
  while (out != nullptr)
    {
      iconv (link->cd, nullptr, nullptr, nullptr, nullptr);
      char *inp = const_cast<char *> (raw);
      size_t inleft = in_size;
      char *outp = out;
      size_t outleft = out_size;
      size_t r = iconv (link->cd, &inp, &inleft, &outp, &outleft);
      if (r != size_t (-1))
        r = iconv (link->cd, nullptr, nullptr, &outp, &outleft);
      if (r != size_t (-1) && inleft == 0)
        {
          result_length = size_t (outp - out);
          if (result_length > 0 && out[result_length - 1] == '\0')
            {
              result = out;
              result_length--;
            }
          else
            free (out);
          break;
        }
      if (errno != E2BIG || out_size > (size_t (1) << 40))
        {
          free (out);
          break;
        }
      out_size *= 2;
      char *bigger = static_cast<char *> (realloc (out, out_size));
      if (bigger == nullptr)
        free (out);
      out = bigger;
    }
  link->converted[index] = result;
  link->converted_length[index] = result_length;
  *length = result_length;
  return result == unconvertible ? nullptr : result;
}

/* Form N of the NUL-separated forms in TEXT (LENGTH bytes without the
   final NUL), or none when there are fewer forms.  */
const char *
nth_form (const char *text, size_t length, unsigned long n)
{
  const char *p = text;
  const char *end = text + length;
  for (; n > 0; n--)
    {
      const char *nul = static_cast<const char *> (memchr (p, '\0', size_t (end - p)));
      if (nul == nullptr)
        return nullptr;
      p = nul + 1;
    }
  return p;
}

/* The common path: KEY looked up in DOMAIN (none: the default) for
   CATEGORY; with PLURAL the form for N is chosen.  None when there is no
   translation.  */
const char *
lookup (const char *domain, const char *key, bool plural, unsigned long n, int category)
{
  if (key == nullptr || category_name (category) == nullptr)
    return nullptr;
  std::lock_guard<std::mutex> g (state_lock);
  const char *dom = domain != nullptr && *domain != '\0' ? domain : current_domain.c_str ();
  const char *locale = setlocale (category, nullptr);
  if (locale == nullptr || strcmp (locale, "C") == 0 || strcmp (locale, "POSIX") == 0)
    return nullptr;
  const char *language = getenv ("LANGUAGE");
  if (language == nullptr)
    language = "";
  domain_chain *chain = find_chain (dom, category, locale, language);
  for (converted_catalog *link : chain->links)
    {
      long index = mo_catalog_find (link->cat, key);
      if (index < 0)
        continue;
      size_t length;
      const char *t = translation_in (link, uint32_t (index), &length);
      if (t == nullptr)
        return nullptr;
      if (!plural)
        return t;
      unsigned long form = plural_eval (link->cat->plural, n);
      if (form >= link->cat->nplurals)
        form = 0;
      return nth_form (t, length, form);
    }
  return nullptr;
}

const char *
singular (const char *domain, const char *msgid, int category)
{
  const char *t = lookup (domain, msgid, false, 0, category);
  return t != nullptr ? t : msgid;
}

const char *
plural (const char *domain, const char *msgid1, const char *msgid2, unsigned long n,
        int category)
{
  const char *t = lookup (domain, msgid1, true, n, category);
  return t != nullptr ? t : n == 1 ? msgid1 : msgid2;
}

/* Context lookups build the key MSGCTXT 0x04 MSGID, on the stack when it
   is short.  */
const char *
with_context (const char *domain, const char *msgctxt, const char *msgid1, const char *msgid2,
              bool is_plural, unsigned long n, int category)
{
  if (msgctxt == nullptr || msgid1 == nullptr)
    return is_plural ? (n == 1 ? msgid1 : msgid2) : msgid1;
  size_t lc = strlen (msgctxt), li = strlen (msgid1);
  char small[256];
  std::string large;
  char *key = small;
  if (lc + li + 2 > sizeof small)
    {
      large.resize (lc + li + 2);
      key = large.data ();
    }
  memcpy (key, msgctxt, lc);
  key[lc] = '\004';
  memcpy (key + lc + 1, msgid1, li + 1);
  const char *t = lookup (domain, key, is_plural, n, category);
  if (t != nullptr)
    return t;
  return is_plural ? (n == 1 ? msgid1 : msgid2) : msgid1;
}

}

namespace voxintl {

const char *voxlate (const char *msgid) { return singular (nullptr, msgid, LC_MESSAGES); }
const char *dvoxlate (const char *domainname, const char *msgid)
{
  return singular (domainname, msgid, LC_MESSAGES);
}
const char *dcvoxlate (const char *domainname, const char *msgid, int category)
{
  return singular (domainname, msgid, category);
}
const char *nvoxlate (const char *msgid1, const char *msgid2, unsigned long n)
{
  return plural (nullptr, msgid1, msgid2, n, LC_MESSAGES);
}
const char *dnvoxlate (const char *domainname, const char *msgid1, const char *msgid2,
                       unsigned long n)
{
  return plural (domainname, msgid1, msgid2, n, LC_MESSAGES);
}
const char *dcnvoxlate (const char *domainname, const char *msgid1, const char *msgid2,
                        unsigned long n, int category)
{
  return plural (domainname, msgid1, msgid2, n, category);
}

const char *pvoxlate (const char *msgctxt, const char *msgid)
{
  return with_context (nullptr, msgctxt, msgid, nullptr, false, 0, LC_MESSAGES);
}
const char *dpvoxlate (const char *domainname, const char *msgctxt, const char *msgid)
{
  return with_context (domainname, msgctxt, msgid, nullptr, false, 0, LC_MESSAGES);
}
const char *dcpvoxlate (const char *domainname, const char *msgctxt, const char *msgid,
                        int category)
{
  return with_context (domainname, msgctxt, msgid, nullptr, false, 0, category);
}
const char *npvoxlate (const char *msgctxt, const char *msgid1, const char *msgid2,
                       unsigned long n)
{
  return with_context (nullptr, msgctxt, msgid1, msgid2, true, n, LC_MESSAGES);
}
const char *dnpvoxlate (const char *domainname, const char *msgctxt, const char *msgid1,
                        const char *msgid2, unsigned long n)
{
  return with_context (domainname, msgctxt, msgid1, msgid2, true, n, LC_MESSAGES);
}
const char *dcnpvoxlate (const char *domainname, const char *msgctxt, const char *msgid1,
                         const char *msgid2, unsigned long n, int category)
{
  return with_context (domainname, msgctxt, msgid1, msgid2, true, n, category);
}

const char *
textdomain (const char *domainname)
{
  std::lock_guard<std::mutex> g (state_lock);
  if (domainname != nullptr)
    {
      current_domain = *domainname ? domainname : "messages";
      bump_generation ();
    }
  return intern (current_domain);
}

const char *
bindtextdomain (const char *domainname, const char *dirname)
{
  if (domainname == nullptr || *domainname == '\0')
    return nullptr;
  std::lock_guard<std::mutex> g (state_lock);
  if (dirname != nullptr)
    {
      bindings[domainname] = dirname;
      bump_generation ();
    }
  auto it = bindings.find (domainname);
  return it == bindings.end () ? LOCALEDIR : intern (it->second);
}

const char *
bind_textdomain_codeset (const char *domainname, const char *codeset)
{
  if (domainname == nullptr || *domainname == '\0')
    return nullptr;
  std::lock_guard<std::mutex> g (state_lock);
  if (codeset != nullptr)
    {
      codesets[domainname] = codeset;
      bump_generation ();
    }
  auto it = codesets.find (domainname);
  return it == codesets.end () ? nullptr : intern (it->second);
}

bool voxlate_threads_in_use () { return threads_in_use.load (); }
void voxlate_set_threads_in_use (bool in_use) { threads_in_use.store (in_use); }

}
