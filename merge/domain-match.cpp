/* Domain matching for voxupdate: merge and match_domain.

   The search of a definition for each reference message is the only part
   that runs on several threads, in two OpenMP loops over the reference
   list in which iteration i reads the shared catalogs and writes only slot
   i of the result array: first the exact search (on the calling thread
   alone for short lists), then the fuzzy search of the messages that it
   left without a definition, on as many threads as their number makes
   worth waking; neither takes more threads than the machine has
   processors free.  Between the two the calling thread builds the index of
   the current def.po domain for exactly these msgids, so that the loop
   only reads it.  The index of the compendia is built lazily by the first
   search that needs it, with double-checked locking: the pointer is loaded
   with acquire ordering, tested again under the index's own mutex, and the
   built index is published with a release store, so that a thread that
   sees the pointer sees the whole index.  The lock is taken only when the
   runtime's thread probe says that threads are in use, which
   merge_set_threads_in_use makes true whenever OpenMP may run the loops on
   more than one thread.  Merging the pairs, the plural reconciliation, the
   diagnostics, the counting and the obsolete entries then run on the
   calling thread in reference order, so that the output is the same
   whatever the number of threads.  */
#include "merge/domain-match.h"

#include "catalog/catalog-iconv.h"
#include "catalog/check.h"
#include "catalog/fuzzy-score.h"
#include "catalog/po-charset.h"
#include "catalog/read-catalog.h"
#include "catalog/xerror.h"
#include "intl/libvoxintl.h"
#include "intl/plural-exp.h"
#include "merge/fuzzy-index.h"
#include "merge/message-merge.h"
#include "merge/plural-count.h"
#include "merge/usable-threads.h"
#include "support/c-strcase.h"
#include "support/error.h"
#include "support/nls.h"
#include "support/xalloc.h"

#include <omp.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

/* A fuzzy candidate must score strictly above this.  */
static_assert (FUZZY_MATCH_THRESHOLD == 0.6);

/* A progress dot every this many reference messages.  */
const size_t PROGRESS_DOT_INTERVAL = 10;

/* Below this many reference messages the exact search runs on the
   calling thread alone.  */
const size_t PARALLEL_EXACT_MIN_MESSAGES = 2048;

/* Fewer fuzzy searches than this per thread do not pay for waking it.  */
const size_t FUZZY_SEARCHES_PER_THREAD = 16;

/* Charset names are copied on the stack below this size.  */
const size_t CHARSET_NAME_STACK_MAX = 4024;

/* The lookup context of one merge run.  */
struct definitions
{
  /* The current def.po domain's list first, then the compendia's lists
     (the same objects).  */
  message_list_list *lists;
  /* The index of lists->item[0] for the msgids that match_domain searches,
     built before its fuzzy loop, dropped whenever the first slot
     changes.  */
  message_fuzzy_index *curr_findex;
  /* The index of all compendium messages together, built on first need.  */
  std::atomic<message_fuzzy_index *> comp_findex;
  std::mutex comp_findex_init_lock;
  /* The list comp_findex was built from (owned, its messages not).  */
  message_list *comp_messages;
  /* The canonical charset given to both indexes.  */
  const char *charset;
  /* Whether the locks are taken.  */
  bool use_locks;
};

/* One reference message's definition.  */
struct search_result
{
  message *found;
  int fuzzy;                    /* 0 exact, 1 fuzzy */
};

void
definitions_init (definitions *defs, const char *charset,
                  message_list_list *compendiums)
{
  defs->lists = message_list_list_alloc ();
  message_list_list_append (defs->lists, nullptr);
  if (compendiums != nullptr)
    message_list_list_append_list (defs->lists, compendiums);
  defs->curr_findex = nullptr;
  defs->comp_findex.store (nullptr, std::memory_order_relaxed);
  defs->comp_messages = nullptr;
  defs->charset = charset;
  defs->use_locks = voxlate_threads_in_use ();
}

message_list *
definitions_current_list (const definitions *defs)
{
  return defs->lists->item[0];
}

/* Frees the index of the current list, if any.  */
void
drop_curr_findex (definitions *defs)
{
  if (defs->curr_findex != nullptr)
    message_fuzzy_index_free (defs->curr_findex);
  defs->curr_findex = nullptr;
}

void
definitions_set_current_list (definitions *defs, message_list *mlp)
{
  defs->lists->item[0] = mlp;
  drop_curr_findex (defs);
}

/* Runs BUILD under LOCK (when locks are in use) unless *SLOT was set in
   the meantime.  */
template <typename Build>
void
build_once (const definitions *defs, std::mutex &lock,
            std::atomic<message_fuzzy_index *> &slot, Build build)
{
  std::unique_lock<std::mutex> guard (lock, std::defer_lock);
  if (defs->use_locks)
    guard.lock ();
  if (slot.load (std::memory_order_relaxed) == nullptr)
    slot.store (build (), std::memory_order_release);
}

/* Builds the index of the current list for the N msgids QUERIES, the
   only ones definitions_search_fuzzy is then asked about, on at most
   THREADS threads.  */
void
definitions_prepare_curr_findex (definitions *defs, const char *const *queries, size_t n,
                                 int threads)
{
  drop_curr_findex (defs);
  defs->curr_findex = message_fuzzy_index_alloc_for_queries (definitions_current_list (defs),
                                                             defs->charset, queries, n, threads);
}

void
definitions_init_comp_findex (definitions *defs)
{
  build_once (defs, defs->comp_findex_init_lock, defs->comp_findex, [defs] {
    message_list *all = message_list_alloc (false);
    for (size_t k = 1; k < defs->lists->nitems; k++)
      {
        message_list *mlp = defs->lists->item[k];
        for (size_t j = 0; j < mlp->nitems; j++)
          message_list_append (all, mlp->item[j]);
      }
    defs->comp_messages = all;
    return message_fuzzy_index_alloc (all, defs->charset);
  });
}

message *
definitions_search (definitions *defs, const char *msgctxt, const char *msgid)
{
  return message_list_list_search (defs->lists, msgctxt, msgid);
}

message *
definitions_search_fuzzy (definitions *defs, const char *msgctxt, const char *msgid)
{
  message *found = message_fuzzy_index_search (defs->curr_findex, msgctxt, msgid,
                                               FUZZY_MATCH_THRESHOLD, false);
  if (defs->lists->nitems <= 1)
    return found;

  double lower_bound = found != nullptr
                       ? fuzzy_search_goal_function (found, msgctxt, msgid, 0.0)
                       : FUZZY_MATCH_THRESHOLD;
  if (!(lower_bound >= FUZZY_MATCH_THRESHOLD))
    abort ();

  message_fuzzy_index *cindex = defs->comp_findex.load (std::memory_order_acquire);
  if (cindex == nullptr)
    {
      definitions_init_comp_findex (defs);
      cindex = defs->comp_findex.load (std::memory_order_acquire);
    }
  message *comp = message_fuzzy_index_search (cindex, msgctxt, msgid, lower_bound, true);
  if (comp == nullptr)
    return found;
  if (found == nullptr)
    return comp;
  return fuzzy_search_goal_function (comp, msgctxt, msgid, lower_bound) > lower_bound
         ? comp : found;
}

void
definitions_destroy (definitions *defs)
{
  message_list_list_free (defs->lists, 2);
  drop_curr_findex (defs);
  if (message_fuzzy_index *f = defs->comp_findex.load (std::memory_order_relaxed))
    message_fuzzy_index_free (f);
  if (defs->comp_messages != nullptr)
    message_list_free (defs->comp_messages, 1);
}

/* ---------------------------------------------------------------------- */
/* Charsets.  */

/* Whether MP counts as a header for charset purposes.  */
bool
is_charset_header (const message *mp)
{
  return mp->msgctxt == nullptr && mp->msgid[0] == '\0' && !mp->obsolete
         && mp->msgstr != nullptr;
}

/* The charset name that header MP names: *LENP bytes at the result, or
   none.  */
const char *
header_charset_name (const message *mp, size_t *lenp)
{
  const char *p = strstr (mp->msgstr, "charset=");
  if (p == nullptr)
    return nullptr;
  p += strlen ("charset=");
  *lenp = strcspn (p, " \t\n");
  return p;
}

/* The canonical name of the LEN bytes at NAME, or none.  */
const char *
canonical_charset (const char *name, size_t len)
{
  char buf[CHARSET_NAME_STACK_MAX];
  char *copy = len < sizeof buf ? buf : static_cast<char *> (xmmalloca (len + 1));
  memcpy (copy, name, len);
  copy[len] = '\0';
  const char *canon = po_charset_canonicalize (copy);
  if (copy != buf)
    freea (copy);
  return canon;
}

/* The canonical charset of the first header of MLP that names one: *NAMED
   tells whether there was such a header; the result is none when its name
   is not a known charset.  */
const char *
list_header_charset (const message_list *mlp, bool *named)
{
  for (size_t j = 0; j < mlp->nitems; j++)
    {
      const message *mp = mlp->item[j];
      size_t len;
      const char *name;
      if (is_charset_header (mp) && (name = header_charset_name (mp, &len)) != nullptr)
        {
          *named = true;
          return canonical_charset (name, len);
        }
    }
  *named = false;
  return nullptr;
}

/* The same over the domains of MDLP in order.  */
const char *
catalog_header_charset (const msgdomain_list *mdlp, bool *named)
{
  for (size_t k = 0; k < mdlp->nitems; k++)
    {
      const char *canon = list_header_charset (mdlp->item[k]->messages, named);
      if (*named)
        return canon;
    }
  *named = false;
  return nullptr;
}

bool
has_utf8_header (const msgdomain_list *mdlp)
{
  for (size_t k = 0; k < mdlp->nitems; k++)
    {
      const message_list *mlp = mdlp->item[k]->messages;
      for (size_t j = 0; j < mlp->nitems; j++)
        {
          const message *mp = mlp->item[j];
          size_t len;
          const char *name;
          if (is_charset_header (mp) && (name = header_charset_name (mp, &len)) != nullptr
              && len == 5 && c_strncasecmp (name, "UTF-8", 5) == 0)
            return true;
        }
    }
  return false;
}

bool
is_empty_catalog (const msgdomain_list *mdlp)
{
  return mdlp->nitems == 0
         || (mdlp->nitems == 1 && mdlp->item[0]->messages->nitems == 0);
}

/* Brings def.po and the compendia to a common encoding.  */
msgdomain_list *
unify_charsets (msgdomain_list *def, const msgdomain_list *ref,
                const char *def_filename, const merge_settings &settings)
{
  message_list_list *comps = settings.compendiums;
  size_t ncomps = comps != nullptr ? comps->nitems : 0;
  auto all_to_utf8 = [&] {
    def = iconv_msgdomain_list (def, "UTF-8", true, def_filename);
    for (size_t k = 0; k < ncomps; k++)
      iconv_message_list (comps->item[k], nullptr, po_charset_utf8,
                          settings.compendium_sources->item[k]);
  };

  if (has_utf8_header (ref))
    {
      all_to_utf8 ();
      return def;
    }
  if (ncomps == 0)
    return def;

  bool named;
  const char *canon = catalog_header_charset (def, &named);
  if (canon != nullptr)
    {
      bool convertible = true;
      for (size_t k = 0; k < ncomps && convertible; k++)
        convertible = is_message_list_iconvable (comps->item[k], nullptr, canon);
      if (convertible)
        {
          for (size_t k = 0; k < ncomps; k++)
            iconv_message_list (comps->item[k], nullptr, canon,
                                settings.compendium_sources->item[k]);
          return def;
        }
    }

  if (is_empty_catalog (def))
    {
      const char *common = nullptr;
      bool same = true;
      for (size_t k = 0; k < ncomps && same; k++)
        {
          const char *c = list_header_charset (comps->item[k], &named);
          if (c == nullptr || (common != nullptr && c != common))
            same = false;
          common = c;
        }
      if (same)
        return def;
    }
  all_to_utf8 ();
  return def;
}

/* The charset the fuzzy indexes decode msgids in.  */
const char *
index_charset (const msgdomain_list *def, const merge_settings &settings)
{
  if (!settings.use_fuzzy_matching)
    return nullptr;
  if (def->encoding != nullptr)
    return def->encoding;
  bool named;
  const char *canon = catalog_header_charset (def, &named);
  return canon != nullptr ? canon : po_charset_ascii;
}

/* ---------------------------------------------------------------------- */
/* Matching one domain.  */

struct match_context
{
  const char *def_filename;
  definitions *defs;
  const merge_settings *settings;
  merge_statistics *stats;
  std::atomic<size_t> *processed;
};

/* Whether REF, without an exact definition, is searched fuzzily.  */
bool
wants_fuzzy_search (const match_context &ctx, const message *ref)
{
  return ctx.settings->use_fuzzy_matching && !is_header (ref);
}

/* Counts REF as processed, with a progress dot every
   PROGRESS_DOT_INTERVAL messages.  */
void
count_processed (match_context &ctx)
{
  const merge_settings &settings = *ctx.settings;
  /* The count before this message, taken and advanced in one step: a
     separate read and add let two threads see the same count, or none of
     them a multiple of the interval, so that the dots depended on the
     threads.  */
  size_t before = ctx.processed->fetch_add (1, std::memory_order_relaxed);
  if (!settings.suppress_progress && settings.verbosity_level <= 1
      && before % PROGRESS_DOT_INTERVAL == 0)
    fputc ('.', stderr);
}

/* The exact definition of REF, searched on a worker thread; REF counts as
   processed unless a fuzzy search follows.  */
search_result
search_exact (match_context &ctx, const message *ref)
{
  message *found = definitions_search (ctx.defs, ref->msgctxt, ref->msgid);
  if (found != nullptr || !wants_fuzzy_search (ctx, ref))
    count_processed (ctx);
  return { found, 0 };
}

/* The similar definition of REF, searched on a worker thread.  */
search_result
search_fuzzy (match_context &ctx, const message *ref)
{
  count_processed (ctx);
  message *found = definitions_search_fuzzy (ctx.defs, ref->msgctxt, ref->msgid);
  return { found, found != nullptr ? 1 : 0 };
}

/* The threads for N fuzzy searches, at most THREADS: one per
   FUZZY_SEARCHES_PER_THREAD of them.  */
int
fuzzy_search_threads (size_t n, int threads)
{
  size_t wanted = std::max<size_t> (1, n / FUZZY_SEARCHES_PER_THREAD);
  return (int) std::min<size_t> (wanted, (size_t) threads);
}

/* Repeats the translation of MP (one form) N times, one per plural form.  */
void
repeat_translation (message *mp, unsigned long n)
{
  size_t len = mp->msgstr_len;
  char *forms = static_cast<char *> (xnmalloc (n, len));
  for (unsigned long j = 0; j < n; j++)
    memcpy (forms + j * len, mp->msgstr, len);
  mp->msgstr = forms;
  mp->msgstr_len = n * len;
}

void
match_domain (match_context &ctx, message_list *refmlp, message_list *resultmlp)
{
  const merge_settings &settings = *ctx.settings;
  merge_statistics &stats = *ctx.stats;

  /* The plural forms of the current def.po domain.  */
  message_list *defmlp = definitions_current_list (ctx.defs);
  message *def_header = message_list_search (defmlp, nullptr, "");
  const expression *plural_expr;
  unsigned long nplurals;
  extract_plural_expression (def_header != nullptr ? def_header->msgstr : nullptr,
                             &plural_expr, &nplurals);

  plural_distribution distribution {};
  {
    po_xerror_fn *saved = po_xerror;
    po_xerror = silent_xerror;
    if (check_plural_eval (plural_expr, nplurals, def_header, &distribution) > 0)
      distribution = plural_distribution {};
    po_xerror = saved;
  }

  size_t n = refmlp->nitems;
  search_result *results = static_cast<search_result *> (xnmalloc (n, sizeof (search_result)));
  if (n > 0)
    {
      auto start = std::chrono::steady_clock::now ();
      const int threads = merge_usable_threads ();
      #pragma omp parallel for schedule(static) num_threads (threads) \
        if (n >= PARALLEL_EXACT_MIN_MESSAGES)
      for (size_t i = 0; i < n; i++)
        results[i] = search_exact (ctx, refmlp->item[i]);

      std::vector<size_t> pending;
      std::vector<const char *> queries;
      for (size_t i = 0; i < n; i++)
        if (results[i].found == nullptr && wants_fuzzy_search (ctx, refmlp->item[i]))
          {
            pending.push_back (i);
            queries.push_back (refmlp->item[i]->msgid);
          }
      if (!pending.empty ())
        {
          definitions_prepare_curr_findex (ctx.defs, queries.data (), queries.size (), threads);
          const size_t npending = pending.size ();
          #pragma omp parallel for schedule(dynamic, 1) num_threads (fuzzy_search_threads (npending, threads))
          for (size_t k = 0; k < npending; k++)
            results[pending[k]] = search_fuzzy (ctx, refmlp->item[pending[k]]);
        }
      std::chrono::duration<double> spent = std::chrono::steady_clock::now () - start;
      stats.matching_seconds += spent.count ();
#ifdef __GLIBC__
      /* The workers' scratch space lies free in their own malloc arenas,
         which the main thread does not reuse: give it back before the
         result messages are allocated.  */
      if (!pending.empty ())
        malloc_trim (0);
#endif
    }

  for (size_t i = 0; i < n; i++)
    {
      message *ref = refmlp->item[i];
      message *def = results[i].found;
      if (def != nullptr && results[i].fuzzy == 0)
        {
          message_list_append (resultmlp, message_merge (def, ref, false, &distribution, settings));
          def->mark = 1;
          stats.merged++;
        }
      else if (def != nullptr)
        {
          if (settings.verbosity_level > 1)
            {
              po_gram_error_at_line (&ref->position, _("this message is used but not defined..."));
              rpl_error_message_count--;
              po_gram_error_at_line (&def->position, _("...but this definition is similar"));
            }
          message_list_append (resultmlp, message_merge (def, ref, true, &distribution, settings));
          def->mark = 1;
          stats.fuzzied++;
          if (!settings.suppress_progress && settings.verbosity_level <= 1)
            fputc ('.', stderr);
        }
      else if (!is_header (ref))
        {
          if (settings.verbosity_level > 1)
            po_gram_error_at_line (&ref->position,
                                   _("this message is used but not defined in %s"),
                                   ctx.def_filename);
          message *copy = message_copy (ref);
          copy->mark = 0;
          if (copy->msgid_plural != nullptr && nplurals > 0)
            {
              bool all_zero = true;
              for (size_t j = 0; j < copy->msgstr_len && all_zero; j++)
                all_zero = copy->msgstr[j] == '\0';
              if (all_zero)
                {
                  /* Exactly nplurals empty forms.  */
                  free (const_cast<char *> (copy->msgstr));
                  copy->msgstr = static_cast<const char *> (xcalloc (nplurals, 1));
                  copy->msgstr_len = nplurals;
                }
            }
          message_list_append (resultmlp, copy);
          stats.missing++;
        }
    }
  free (results);
  if (plural_expr != &germanic_plural)
    free_plural_expression (plural_expr);
  free (distribution.often);

  /* Plural forms that the merge added or dropped.  */
  int marks = 0;
  for (size_t j = 0; j < resultmlp->nitems; j++)
    marks |= resultmlp->item[j]->mark;
  if (marks != 0)
    {
      unsigned long forms = 0;
      if (marks & 1)
        {
          message *header = message_list_search (resultmlp, nullptr, "");
          forms = get_plural_count (header != nullptr ? header->msgstr : nullptr);
        }
      for (size_t j = 0; j < resultmlp->nitems; j++)
        {
          message *mp = resultmlp->item[j];
          if ((mp->mark & 1) && forms > 0)
            {
              if (settings.verbosity_level > 1)
                po_gram_error_at_line (&mp->position, _("this message should define plural forms"));
              repeat_translation (mp, forms);
              mp->fuzzy = true;
            }
          if ((mp->mark & 2) && strlen (mp->msgstr) + 1 < mp->msgstr_len)
            {
              if (settings.verbosity_level > 1)
                po_gram_error_at_line (&mp->position,
                                       _("this message should not define plural forms"));
              mp->fuzzy = true;
              mp->msgstr_len = strlen (mp->msgstr) + 1;
            }
          mp->mark = 0;
        }
    }

  /* Previous ids only on fuzzy translated messages.  */
  for (size_t j = 0; j < resultmlp->nitems; j++)
    {
      message *mp = resultmlp->item[j];
      if (!mp->fuzzy || mp->msgstr[0] == '\0')
        {
          free (const_cast<char *> (mp->previous_msgctxt));
          free (const_cast<char *> (mp->previous_msgid));
          free (const_cast<char *> (mp->previous_msgid_plural));
          mp->previous_msgctxt = nullptr;
          mp->previous_msgid = nullptr;
          mp->previous_msgid_plural = nullptr;
        }
    }
}

/* Whether an unused definition is worth carrying over as an obsolete
   entry: an untranslated one without translator comments holds nothing
   that the template does not.  */
bool
worth_keeping (const message *mp)
{
  if (mp->translator_comments != nullptr && mp->translator_comments->nitems > 0)
    return true;
  for (size_t j = 0; j < mp->msgstr_len; j++)
    if (mp->msgstr[j] != '\0')
      return true;
  return false;
}

/* The number of entries of MDLP as read.  */
long
count_messages (const msgdomain_list *mdlp)
{
  long count = 0;
  for (size_t k = 0; k < mdlp->nitems; k++)
    count += (long) mdlp->item[k]->messages->nitems;
  return count;
}

} // namespace

bool
merge_set_threads_in_use ()
{
  bool threads = omp_get_max_threads () > 1;
  voxlate_set_threads_in_use (threads);
  return threads;
}

msgdomain_list *
merge (const char *def_filename, const char *ref_filename,
       catalog_input_format_ty input_syntax, msgdomain_list **defp,
       const merge_settings &settings, merge_statistics *statsp)
{
  merge_set_threads_in_use ();

  msgdomain_list *def = read_catalog_file (def_filename, input_syntax);
  msgdomain_list *ref = read_catalog_file (ref_filename, input_syntax);
  long def_count = count_messages (def);
  long ref_count = count_messages (ref);

  /* Every reference domain gets a header, so that a def.po header always
     meets one.  */
  for (size_t k = 0; k < ref->nitems; k++)
    {
      message_list *mlp = ref->item[k]->messages;
      if (message_list_search (mlp, nullptr, "") == nullptr)
        {
          filepos pos = { "voxupdate", 1701 };
          message_list_prepend (mlp, message_alloc (nullptr, xstrdup (""), nullptr,
                                                    xstrdup (""), 1, &pos));
        }
    }

  def = unify_charsets (def, ref, def_filename, settings);

  definitions defs;
  definitions_init (&defs, index_charset (def, settings), settings.compendiums);

  message_list *empty_list = message_list_alloc (false);
  msgdomain_list *result = msgdomain_list_alloc (false);
  merge_statistics stats;
  std::atomic<size_t> processed (0);
  match_context ctx = { def_filename, &defs, &settings, &stats, &processed };

  if (!settings.multi_domain_mode)
    for (size_t k = 0; k < ref->nitems; k++)
      {
        const char *domain = ref->item[k]->domain;
        message_list *resultmlp = msgdomain_list_sublist (result, domain, true);
        message_list *defmlp = msgdomain_list_sublist (def, domain, false);
        definitions_set_current_list (&defs, defmlp != nullptr ? defmlp : empty_list);
        match_domain (ctx, ref->item[k]->messages, resultmlp);
      }
  else if (ref->nitems > 0)
    {
      message_list *refmlp = ref->item[0]->messages;
      for (size_t k = 0; k < def->nitems; k++)
        {
          message_list *defmlp = def->item[k]->messages;
          if (k == 0 && defmlp->nitems == 0)
            continue;
          message_list *resultmlp = msgdomain_list_sublist (result, def->item[k]->domain, true);
          definitions_set_current_list (&defs, defmlp);
          match_domain (ctx, refmlp, resultmlp);
        }
    }
  definitions_destroy (&defs);

  /* The definitions that nothing used become obsolete entries.  */
  for (size_t k = 0; k < def->nitems; k++)
    {
      message_list *defmlp = def->item[k]->messages;
      for (size_t j = 0; j < defmlp->nitems; j++)
        {
          const message *mp = defmlp->item[j];
          if (mp->mark != 0 || !worth_keeping (mp))
            continue;
          message *copy = message_copy (mp);
          string_list_free (copy->comment_dot);
          copy->comment_dot = nullptr;
          for (size_t f = 0; f < copy->filepos_count; f++)
            free (const_cast<char *> (copy->filepos_list[f].file_name));
          free (copy->filepos_list);
          copy->filepos_count = 0;
          copy->filepos_list = nullptr;
          copy->obsolete = true;
          message_list_append (msgdomain_list_sublist (result, def->item[k]->domain, true), copy);
          stats.obsolete++;
        }
    }

  if (def->encoding == ref->encoding)
    result->encoding = def->encoding;

  if (settings.verbosity_level > 0)
    fprintf (stderr, _("%sRead %ld old + %ld reference, merged %ld, fuzzied %ld, missing %ld, obsolete %ld.\n"),
             !settings.suppress_progress && settings.verbosity_level == 1 ? "\n" : "",
             def_count, ref_count, stats.merged, stats.fuzzied, stats.missing, stats.obsolete);
  else if (!settings.suppress_progress)
    fputs (_(" done.\n"), stderr);

  if (statsp != nullptr)
    *statsp = stats;
  *defp = def;
  return result;
}
