/* The catalog model.  Lists keep an optional index from (context, msgid)
   to message so that searches in large catalogs stay constant-time.  */
#include "catalog/message.h"
#include "catalog/layout.h"
#include "support/xalloc.h"

#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#endif
#endif

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

const char *const format_language[NFORMATS] = {
  "c", "objc", "sh", "python", "python-brace", "lisp", "quillisp", "librep",
  "scheme", "smalltalk", "java", "csharp", "awk", "pascal", "ycp", "tcl",
  "perl", "perl-brace", "php", "korv-internal", "plom-internal", "qt",
  "qt-plural", "kde", "boost", "lua", "javascript"
};

const char *const format_language_pretty[NFORMATS] = {
  "C", "Objective C", "Shell", "Python", "Python brace", "Lisp", "QuillaLisp",
  "librep", "Scheme", "Smalltalk", "Java", "C#", "awk", "Object Pascal", "YCP",
  "Tcl", "Perl", "Perl brace", "PHP", "KORV internal", "PLOM internal", "Qt",
  "Qt plural", "KDE", "Boost", "Lua", "JavaScript"
};

bool
possible_format_p (format_status status)
{
  return status == possible || status == yes || status == yes_according_to_context;
}

static void filepos_index_forget (const message *mp);

/* The file names of messages' own positions: one copy of each name,
   shared by all the messages that name it and kept until the program
   ends; a run reads few files, and the entries of a file all have its
   name, so a copy per message would cost an allocation and a few dozen
   bytes each for nothing.  Messages may be made on several threads.  */
static const char *
shared_file_name (const char *name)
{
  /* The common case, the name of the previous message, takes no lock.  */
  thread_local const char *last;
  if (last != nullptr && (name == last || strcmp (name, last) == 0))
    return last;
  static std::mutex lock;
  /* Never torn down: messages may live until the program ends.  */
  static auto *names = new std::unordered_set<std::string_view>;
  std::lock_guard<std::mutex> guard (lock);
  auto it = names->find (name);
  if (it == names->end ())
    it = names->insert (std::string_view (xstrdup (name))).first;
  last = it->data ();
  return last;
}

message *
message_alloc (const char *msgctxt, const char *msgid, const char *msgid_plural,
               const char *msgstr, size_t msgstr_len, const filepos *pp)
{
  message *mp = static_cast<message *> (xzalloc (sizeof *mp));
  mp->msgctxt = msgctxt;
  mp->msgid = msgid;
  mp->msgid_plural = msgid_plural;
  mp->msgstr = msgstr;
  mp->msgstr_len = msgstr_len;
  if (pp)
    {
      mp->position.file_name = pp->file_name ? shared_file_name (pp->file_name) : nullptr;
      mp->position.line_number = pp->line_number;
    }
  mp->range.min = -1;
  mp->range.max = -1;
  return mp;
}

/* The pool behind message_alloc_packed.  Records are cut one after the
   other from chunks of pool_chunk_size bytes, aligned to their size so
   that a message finds the head of its chunk from its own address.  A
   chunk counts the messages cut from it, and one more while a thread is
   cutting from it, and goes back to the system with the last of them;
   the room of a freed message is not reused, as the messages of a
   catalog are mostly freed together if at all.  */
namespace {

const size_t pool_chunk_size = (size_t) 2 << 20;
/* Where the records of a chunk start: behind its head, a cache line in.  */
const size_t pool_chunk_head = 64;
/* Strings longer than this keep the blocks they came in.  */
const size_t pack_limit = 4096;

/* Under AddressSanitizer the room of a chunk that no message holds is
   poisoned, so that reading past a packed string or a freed message is
   reported as for blocks of their own.  */
#if defined(__SANITIZE_ADDRESS__)
#define VOX_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VOX_POOL_ASAN 1
#endif
#endif

#ifdef VOX_POOL_ASAN
void
pool_poison (const void *p, size_t n)
{
  __asan_poison_memory_region (p, n);
}
void
pool_unpoison (const void *p, size_t n)
{
  __asan_unpoison_memory_region (p, n);
}
#else
void pool_poison (const void *, size_t) {}
void pool_unpoison (const void *, size_t) {}
#endif

struct pool_chunk
{
  std::atomic<size_t> users;
};

pool_chunk *
pool_chunk_new ()
{
  /* Twice the size, then the unaligned ends cut off.  */
  char *p = static_cast<char *> (mmap (nullptr, 2 * pool_chunk_size, PROT_READ | PROT_WRITE,
                                       MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  if (p == MAP_FAILED)
    xalloc_die ();
  uintptr_t mask = pool_chunk_size - 1;
  char *base = reinterpret_cast<char *> ((reinterpret_cast<uintptr_t> (p) + mask) & ~mask);
  if (base > p)
    munmap (p, base - p);
  if (p + 2 * pool_chunk_size > base + pool_chunk_size)
    munmap (base + pool_chunk_size, (p + 2 * pool_chunk_size) - (base + pool_chunk_size));
  pool_poison (base + pool_chunk_head, pool_chunk_size - pool_chunk_head);
  return new (base) pool_chunk { 1 };
}

void
pool_chunk_release (pool_chunk *chunk)
{
  if (chunk->users.fetch_sub (1, std::memory_order_acq_rel) == 1)
    {
      chunk->~pool_chunk ();
      /* The addresses may serve another mapping next.  */
      pool_unpoison (chunk, pool_chunk_size);
      munmap (chunk, pool_chunk_size);
    }
}

pool_chunk *
pool_chunk_of (const void *p)
{
  return reinterpret_cast<pool_chunk *> (reinterpret_cast<uintptr_t> (p)
                                         & ~(uintptr_t) (pool_chunk_size - 1));
}

/* The chunk a thread cuts from.  */
struct pool_cursor
{
  pool_chunk *chunk = nullptr;
  char *next = nullptr;
  char *end = nullptr;

  ~pool_cursor ()
  {
    if (chunk != nullptr)
      pool_chunk_release (chunk);
  }

  /* N bytes (at most a chunk's room); the next cut starts at a multiple
     of 8.  */
  void *cut (size_t n)
  {
    size_t rounded = (n + 7) & ~(size_t) 7;
    if (chunk == nullptr || (size_t) (end - next) < rounded)
      {
        pool_chunk *fresh = pool_chunk_new ();
        if (chunk != nullptr)
          pool_chunk_release (chunk);
        chunk = fresh;
        next = reinterpret_cast<char *> (fresh) + pool_chunk_head;
        end = reinterpret_cast<char *> (fresh) + pool_chunk_size;
      }
    void *r = next;
    next += rounded;
    chunk->users.fetch_add (1, std::memory_order_relaxed);
    pool_unpoison (r, n);
    return r;
  }
};

thread_local pool_cursor pool;

} // namespace

message *
message_alloc_packed (char *msgctxt, char *msgid, char *msgid_plural, char *msgstr,
                      size_t msgstr_len, const filepos *pp, char *prev_msgctxt,
                      char *prev_msgid, char *prev_msgid_plural, unsigned pack)
{
  struct string_field
  {
    char *s;
    size_t len;                 /* bytes to copy, or 0: not packed */
  };
  auto field = [] (char *s, bool wanted) {
    size_t len = wanted && s != nullptr ? strlen (s) + 1 : 0;
    return string_field { s, len <= pack_limit ? len : 0 };
  };
  bool ids = (pack & pack_ids) != 0;
  bool previous = (pack & pack_previous) != 0;
  string_field fields[] = {
    field (msgctxt, ids),
    field (msgid, ids),
    field (msgid_plural, ids),
    { msgstr, (pack & pack_translation) && msgstr_len <= pack_limit ? msgstr_len : 0 },
    field (prev_msgctxt, previous),
    field (prev_msgid, previous),
    field (prev_msgid_plural, previous)
  };
  size_t size = sizeof (message);
  for (const string_field &f : fields)
    size += f.len;
  char *block = static_cast<char *> (pool.cut (size));
  message *mp = new (block) message ();
  char *dest = block + sizeof (message);
  const char *strings[7];
  for (size_t i = 0; i < 7; i++)
    {
      strings[i] = fields[i].s;
      if (fields[i].len > 0)
        {
          memcpy (dest, fields[i].s, fields[i].len);
          free (fields[i].s);
          strings[i] = dest;
          dest += fields[i].len;
        }
    }
  mp->msgctxt = strings[0];
  mp->msgid = strings[1];
  mp->msgid_plural = strings[2];
  mp->msgstr = strings[3];
  mp->msgstr_len = msgstr_len;
  mp->previous_msgctxt = strings[4];
  mp->previous_msgid = strings[5];
  mp->previous_msgid_plural = strings[6];
  if (pp)
    {
      mp->position.file_name = pp->file_name ? shared_file_name (pp->file_name) : nullptr;
      mp->position.line_number = pp->line_number;
    }
  mp->range.min = -1;
  mp->range.max = -1;
  mp->block_size = (uint32_t) size;
  return mp;
}

void
message_free_string (const message *mp, const char *s)
{
  uintptr_t p = reinterpret_cast<uintptr_t> (s);
  uintptr_t block = reinterpret_cast<uintptr_t> (mp);
  if (p - block < mp->block_size)
    return;
  free (const_cast<char *> (s));
}

void
message_free (message *mp)
{
  message_free_string (mp, mp->msgctxt);
  message_free_string (mp, mp->msgid);
  message_free_string (mp, mp->msgid_plural);
  message_free_string (mp, mp->msgstr);
  string_list_free (mp->translator_comments);
  string_list_free (mp->comment_dot);
  for (size_t j = 0; j < mp->filepos_count; j++)
    free (const_cast<char *> (mp->filepos_list[j].file_name));
  filepos_index_forget (mp);
  free (mp->filepos_list);
  message_free_string (mp, mp->previous_msgctxt);
  message_free_string (mp, mp->previous_msgid);
  message_free_string (mp, mp->previous_msgid_plural);
  layout_free (mp->layout);
  if (mp->block_size == 0)
    free (mp);
  else
    {
      size_t size = mp->block_size;
      mp->~message ();
      pool_poison (mp, size);
      pool_chunk_release (pool_chunk_of (mp));
    }
}

void
message_comment_append (message *mp, const char *s)
{
  if (mp->translator_comments == nullptr)
    mp->translator_comments = string_list_alloc ();
  string_list_append (mp->translator_comments, s);
}

void
message_comment_dot_append (message *mp, const char *s)
{
  if (mp->comment_dot == nullptr)
    mp->comment_dot = string_list_alloc ();
  string_list_append (mp->comment_dot, s);
}

/* Positions of an entry found in many places, indexed so that the
   duplicate test of message_comment_filepos stays constant-time: an
   open-addressing table of indices into the entry's list.  It describes
   LIST and COUNT as they were when last updated; an entry whose list was
   changed by other means has its index rebuilt.  Short lists have none
   and are searched.  */
enum { FILEPOS_INDEX_THRESHOLD = 16 };

struct filepos_index
{
  const filepos *list = nullptr;
  size_t count = 0;
  std::vector<size_t> slots;    /* index + 1; 0: empty */
};

static std::unordered_map<const message *, filepos_index> &
filepos_indexes ()
{
  /* Never torn down: entries may live until the program ends.  */
  static auto *table = new std::unordered_map<const message *, filepos_index>;
  return *table;
}

static void
filepos_index_forget (const message *mp)
{
  auto &table = filepos_indexes ();
  if (!table.empty ())
    table.erase (mp);
}

static size_t
filepos_hash (const char *name, size_t line)
{
  size_t h = (size_t) 14695981039346656037ULL;
  for (const char *p = name; *p; p++)
    h = (h ^ (unsigned char) *p) * (size_t) 1099511628211ULL;
  return (h ^ line) * (size_t) 0x9e3779b97f4a7c15ULL;
}

/* The slot of (NAME, LINE) in INDEX: the one that holds it, or the empty
   one where it belongs.  */
static size_t &
filepos_slot (filepos_index &index, const filepos *list, const char *name, size_t line)
{
  size_t mask = index.slots.size () - 1;
  for (size_t j = filepos_hash (name, line) & mask;; j = (j + 1) & mask)
    {
      size_t &slot = index.slots[j];
      if (slot == 0
          || (list[slot - 1].line_number == line && strcmp (list[slot - 1].file_name, name) == 0))
        return slot;
    }
}

static void
filepos_index_rebuild (filepos_index &index, const message *mp)
{
  size_t capacity = 64;
  while (capacity < 2 * (mp->filepos_count + 1))
    capacity *= 2;
  index.slots.assign (capacity, 0);
  for (size_t j = 0; j < mp->filepos_count; j++)
    {
      const filepos &pp = mp->filepos_list[j];
      size_t &slot = filepos_slot (index, mp->filepos_list, pp.file_name, pp.line_number);
      if (slot == 0)
        slot = j + 1;
    }
  index.list = mp->filepos_list;
  index.count = mp->filepos_count;
}

/* Adds (NAME, LINE) unless MP has it; OWNED, when given, is NAME as a
   block of the caller's that the position takes over (freed when it is
   not needed).  */
static void
add_filepos (message *mp, const char *name, size_t line, char *owned)
{
  size_t n = mp->filepos_count;
  filepos_index *index = nullptr;
  if (n < FILEPOS_INDEX_THRESHOLD)
    {
      for (size_t j = 0; j < n; j++)
        if (mp->filepos_list[j].line_number == line
            && strcmp (mp->filepos_list[j].file_name, name) == 0)
          {
            free (owned);
            return;
          }
    }
  else
    {
      index = &filepos_indexes ()[mp];
      if (index->list != mp->filepos_list || index->count != n
          || index->slots.size () < 2 * (n + 1))
        filepos_index_rebuild (*index, mp);
      if (filepos_slot (*index, mp->filepos_list, name, line) != 0)
        {
          free (owned);
          return;
        }
    }
  /* Grow to the next power of two, so that appending stays linear.  */
  if ((n & (n - 1)) == 0)
    mp->filepos_list = static_cast<filepos *> (
      xnrealloc (mp->filepos_list, n == 0 ? 1 : 2 * n, sizeof (filepos)));
  mp->filepos_list[n].file_name = owned != nullptr ? owned : xstrdup (name);
  mp->filepos_list[n].line_number = line;
  mp->filepos_count = n + 1;
  if (index != nullptr)
    {
      if (index->list != mp->filepos_list)
        filepos_index_rebuild (*index, mp);
      else
        {
          filepos_slot (*index, mp->filepos_list, name, line) = n + 1;
          index->count = n + 1;
        }
    }
}

void
message_comment_filepos (message *mp, const char *name, size_t line)
{
  add_filepos (mp, name, line, nullptr);
}

void
message_comment_filepos_list (message *mp, const filepos *list, size_t n)
{
  /* add_filepos indexes long lists, so this stays linear.  */
  for (size_t j = 0; j < n; j++)
    add_filepos (mp, list[j].file_name, list[j].line_number, nullptr);
}

void
message_comment_filepos_list_take (message *mp, filepos *list, size_t n)
{
  for (size_t j = 0; j < n; j++)
    {
      char *name = const_cast<char *> (list[j].file_name);
      list[j].file_name = nullptr;
      add_filepos (mp, name, list[j].line_number, name);
    }
}

static const char *
dup_or_none (const char *s)
{
  return s ? xstrdup (s) : nullptr;
}

void
message_sort_filepos (message *mp)
{
  std::stable_sort (mp->filepos_list, mp->filepos_list + mp->filepos_count,
                    [] (const filepos &a, const filepos &b) {
                      int c = strcmp (a.file_name, b.file_name);
                      return c != 0 ? c < 0 : a.line_number < b.line_number;
                    });
  /* The duplicate index holds places in the list, which have moved.  */
  filepos_index_forget (mp);
}

message *
message_copy (const message *mp)
{
  message *r = message_alloc (dup_or_none (mp->msgctxt), xstrdup (mp->msgid),
                              dup_or_none (mp->msgid_plural),
                              static_cast<const char *> (xmemdup (mp->msgstr, mp->msgstr_len)),
                              mp->msgstr_len, &mp->position);
  r->translator_comments = string_list_copy (mp->translator_comments);
  r->comment_dot = string_list_copy (mp->comment_dot);
  message_comment_filepos_list (r, mp->filepos_list, mp->filepos_count);
  r->fuzzy = mp->fuzzy;
  memcpy (r->format_flags, mp->format_flags, sizeof r->format_flags);
  r->range = mp->range;
  r->wrap = mp->wrap;
  r->previous_msgctxt = dup_or_none (mp->previous_msgctxt);
  r->previous_msgid = dup_or_none (mp->previous_msgid);
  r->previous_msgid_plural = dup_or_none (mp->previous_msgid_plural);
  r->obsolete = mp->obsolete;
  r->mark = mp->mark;
  r->layout = layout_copy (mp->layout);
  return r;
}

/* The index: an open-addressing table keyed by the messages' own
   context and msgid, so that indexing copies no strings.  Each slot has a
   message and a 32-bit tag, a hash of its key that is never 0 (0 marks an
   empty slot); the tags lie together, so a search reads a few of them,
   16 to a cache line, and looks at a message only when its tag matches.
   The low bits of the tag are the slot a key starts from, so the table
   grows without hashing a string again.  Probing goes by growing steps
   (1, 2, 3, ...), which visit every slot of a table whose capacity is a
   power of two, and the table is at most 7/8 full.  */
struct message_list_index
{
  uint32_t *tags = nullptr;
  message **slots = nullptr;    /* one block with the tags */
  size_t capacity = 0;          /* 0 or a power of two */
  size_t count = 0;
  ~message_list_index () { free (slots); }
};

/* 8 bytes of S at a time into H.  */
static inline uint64_t
hash_bytes (uint64_t h, const char *s, size_t n)
{
  const uint64_t k = 0x9E3779B97F4A7C15ULL;
  for (; n >= 8; s += 8, n -= 8)
    {
      uint64_t w;
      memcpy (&w, s, 8);
      h = (h ^ w) * k;
      h ^= h >> 31;
    }
  uint64_t w = n;
  memcpy (&w, s, n);
  h = (h ^ w ^ ((uint64_t) n << 59)) * k;
  return h ^ (h >> 29);
}

static uint32_t
key_tag (const char *msgctxt, const char *msgid)
{
  /* The context (or a mark of its absence) then the msgid, each with its
     length, so that no two keys run into one another.  */
  uint64_t h = 0x243F6A8885A308D3ULL;
  if (msgctxt != nullptr)
    h = hash_bytes (h, msgctxt, strlen (msgctxt));
  else
    h = hash_bytes (h ^ 1, "", 0);
  h = hash_bytes (h, msgid, strlen (msgid));
  h *= 0xD6E8FEB86659FD93ULL;
  uint32_t tag = (uint32_t) (h >> 32);
  return tag != 0 ? tag : 1;
}

static bool
key_equal (const message *mp, const char *msgctxt, const char *msgid)
{
  if (msgctxt == nullptr ? mp->msgctxt != nullptr
                         : mp->msgctxt == nullptr || strcmp (msgctxt, mp->msgctxt) != 0)
    return false;
  return strcmp (msgid, mp->msgid) == 0;
}

/* The slot that holds the key (TAG, MSGCTXT, MSGID), or the empty one
   where it belongs.  */
static size_t
index_probe (const message_list_index *index, uint32_t tag, const char *msgctxt,
             const char *msgid)
{
  size_t mask = index->capacity - 1;
  size_t j = tag & mask;
  for (size_t step = 1;; j = (j + step++) & mask)
    {
      uint32_t t = index->tags[j];
      if (t == 0 || (t == tag && key_equal (index->slots[j], msgctxt, msgid)))
        return j;
    }
}

static void
index_reserve (message_list_index *index, size_t n)
{
  size_t want = 16;
  while (want - want / 8 < n)
    want *= 2;
  if (want <= index->capacity)
    return;
  uint32_t *old_tags = index->tags;
  message **old_slots = index->slots;
  size_t old_capacity = index->capacity;
  /* The slots first: they are the more aligned.  */
  char *block = static_cast<char *> (xnmalloc (want, sizeof (message *) + sizeof (uint32_t)));
  index->slots = reinterpret_cast<message **> (block);
  index->tags = reinterpret_cast<uint32_t *> (block + want * sizeof (message *));
  memset (index->tags, 0, want * sizeof (uint32_t));
  index->capacity = want;
  size_t mask = want - 1;
  for (size_t i = 0; i < old_capacity; i++)
    if (old_tags[i] != 0)
      {
        size_t j = old_tags[i] & mask;
        for (size_t step = 1; index->tags[j] != 0; j = (j + step++) & mask)
          ;
        index->tags[j] = old_tags[i];
        index->slots[j] = old_slots[i];
      }
  free (old_slots);
}

static message *
index_find (const message_list_index *index, const char *msgctxt, const char *msgid)
{
  if (index->capacity == 0)
    return nullptr;
  size_t j = index_probe (index, key_tag (msgctxt, msgid), msgctxt, msgid);
  return index->tags[j] != 0 ? index->slots[j] : nullptr;
}

/* Indexes MP; returns the message that has its key already (MP is then
   not indexed), or none.  */
static message *
index_insert_unique (message_list *mlp, message *mp)
{
  message_list_index *index = mlp->index;
  index_reserve (index, index->count + 1);
  uint32_t tag = key_tag (mp->msgctxt, mp->msgid);
  size_t j = index_probe (index, tag, mp->msgctxt, mp->msgid);
  if (index->tags[j] != 0)
    return index->slots[j];
  index->tags[j] = tag;
  index->slots[j] = mp;
  index->count++;
  return nullptr;
}

/* Indexes MP; returns false when the key is already taken.  */
static bool
index_insert (message_list *mlp, message *mp)
{
  return index_insert_unique (mlp, mp) == nullptr;
}

message_list *
message_list_alloc (bool use_hashtable)
{
  message_list *mlp = static_cast<message_list *> (xzalloc (sizeof *mlp));
  mlp->use_hashtable = use_hashtable;
  if (use_hashtable)
    mlp->index = new message_list_index;
  return mlp;
}

void
message_list_free (message_list *mlp, int keep_messages)
{
  if (keep_messages == 0)
    for (size_t j = 0; j < mlp->nitems; j++)
      message_free (mlp->item[j]);
  free (mlp->item);
  delete mlp->index;
  free (mlp);
}

static void
grow (message_list *mlp)
{
  if (mlp->nitems >= mlp->nitems_max)
    {
      mlp->nitems_max = mlp->nitems_max * 2 + 4;
      mlp->item = static_cast<message **> (xnrealloc (mlp->item, mlp->nitems_max, sizeof (message *)));
    }
}

void
message_list_append (message_list *mlp, message *mp)
{
  grow (mlp);
  mlp->item[mlp->nitems++] = mp;
  /* A duplicate keeps the first definition findable.  */
  if (mlp->index)
    index_insert (mlp, mp);
}

message *
message_list_add_unique (message_list *mlp, message *mp)
{
  message *first = mlp->index ? index_insert_unique (mlp, mp)
                              : message_list_search (mlp, mp->msgctxt, mp->msgid);
  if (first != nullptr)
    return first;
  grow (mlp);
  mlp->item[mlp->nitems++] = mp;
  return nullptr;
}

void
message_list_prepend (message_list *mlp, message *mp)
{
  message_list_insert_at (mlp, 0, mp);
}

void
message_list_insert_at (message_list *mlp, size_t n, message *mp)
{
  grow (mlp);
  memmove (&mlp->item[n + 1], &mlp->item[n], (mlp->nitems - n) * sizeof (message *));
  mlp->item[n] = mp;
  mlp->nitems++;
  /* A duplicate placed before its first definition takes its place in
     the index, as in a search through the list.  */
  if (mlp->index && !index_insert (mlp, mp))
    message_list_msgids_changed (mlp);
}

void
message_list_delete_nth (message_list *mlp, size_t n)
{
  if (n >= mlp->nitems)
    return;
  message *mp = mlp->item[n];
  memmove (&mlp->item[n], &mlp->item[n + 1], (mlp->nitems - n - 1) * sizeof (message *));
  mlp->nitems--;
  if (mlp->index)
    message_list_msgids_changed (mlp);
  message_free (mp);
}

void
message_list_remove_if_not (message_list *mlp, message_predicate *predicate)
{
  size_t i = 0;
  bool removed = false;
  for (size_t j = 0; j < mlp->nitems; j++)
    if (predicate (mlp->item[j]))
      mlp->item[i++] = mlp->item[j];
    else
      removed = true;
  mlp->nitems = i;
  if (removed && mlp->index)
    message_list_msgids_changed (mlp);
}

void
message_list_drop_index (message_list *mlp)
{
  delete mlp->index;
  mlp->index = nullptr;
}

bool
message_list_msgids_changed (message_list *mlp)
{
  if (mlp->index == nullptr)
    return false;
  delete mlp->index;
  mlp->index = new message_list_index;
  index_reserve (mlp->index, mlp->nitems);
  bool collision = false;
  for (size_t j = 0; j < mlp->nitems; j++)
    if (!index_insert (mlp, mlp->item[j]))
      collision = true;
  return collision;
}

message *
message_list_search (message_list *mlp, const char *msgctxt, const char *msgid)
{
  if (mlp->index)
    {
      return index_find (mlp->index, msgctxt, msgid);
    }
  for (size_t j = 0; j < mlp->nitems; j++)
    {
      message *mp = mlp->item[j];
      if ((msgctxt == nullptr
           ? mp->msgctxt == nullptr
           : mp->msgctxt != nullptr && strcmp (msgctxt, mp->msgctxt) == 0)
          && strcmp (msgid, mp->msgid) == 0)
        return mp;
    }
  return nullptr;
}

message *
message_list_header (message_list *mlp)
{
  return message_list_search (mlp, nullptr, "");
}

message_list_list *
message_list_list_alloc ()
{
  return static_cast<message_list_list *> (xzalloc (sizeof (message_list_list)));
}

void
message_list_list_free (message_list_list *mllp, int keep_level)
{
  if (keep_level < 2)
    for (size_t j = 0; j < mllp->nitems; j++)
      message_list_free (mllp->item[j], keep_level);
  free (mllp->item);
  free (mllp);
}

void
message_list_list_append (message_list_list *mllp, message_list *mlp)
{
  if (mllp->nitems >= mllp->nitems_max)
    {
      mllp->nitems_max = mllp->nitems_max * 2 + 4;
      mllp->item = static_cast<message_list **> (
        xnrealloc (mllp->item, mllp->nitems_max, sizeof (message_list *)));
    }
  mllp->item[mllp->nitems++] = mlp;
}

void
message_list_list_append_list (message_list_list *mllp, message_list_list *mllp2)
{
  for (size_t j = 0; j < mllp2->nitems; j++)
    message_list_list_append (mllp, mllp2->item[j]);
}

/* Whether every form of MP's translation is empty: "" as well as the
   empty forms of an untranslated plural message.  */
static bool
all_forms_empty (const message *mp)
{
  for (size_t k = 0; k < mp->msgstr_len; k++)
    if (mp->msgstr[k] != '\0')
      return false;
  return true;
}

/* The first list's message wins, except that a translated one wins over
   an untranslated one, so that a compendium's translation is taken for a
   message that def.po holds untranslated, plural or not.  */
message *
message_list_list_search (message_list_list *mllp, const char *msgctxt, const char *msgid)
{
  message *best = nullptr;
  int best_weight = 0;
  for (size_t j = 0; j < mllp->nitems; j++)
    {
      message *mp = message_list_search (mllp->item[j], msgctxt, msgid);
      if (mp)
        {
          int weight = all_forms_empty (mp) ? 1 : 2;
          if (weight > best_weight)
            {
              best = mp;
              best_weight = weight;
            }
        }
    }
  return best;
}

msgdomain *
msgdomain_alloc (const char *domain, bool use_hashtable)
{
  msgdomain *mdp = static_cast<msgdomain *> (xmalloc (sizeof *mdp));
  mdp->domain = xstrdup (domain);
  mdp->messages = message_list_alloc (use_hashtable);
  return mdp;
}

void
msgdomain_free (msgdomain *mdp)
{
  message_list_free (mdp->messages, 0);
  free (const_cast<char *> (mdp->domain));
  free (mdp);
}

msgdomain_list *
msgdomain_list_alloc (bool use_hashtable)
{
  msgdomain_list *mdlp = static_cast<msgdomain_list *> (xzalloc (sizeof *mdlp));
  mdlp->use_hashtable = use_hashtable;
  /* Every catalog has the default domain first.  */
  msgdomain_list_append (mdlp, msgdomain_alloc (MESSAGE_DOMAIN_DEFAULT, use_hashtable));
  return mdlp;
}

void
msgdomain_list_append (msgdomain_list *mdlp, msgdomain *mdp)
{
  if (mdlp->nitems >= mdlp->nitems_max)
    {
      mdlp->nitems_max = mdlp->nitems_max * 2 + 4;
      mdlp->item = static_cast<msgdomain **> (xnrealloc (mdlp->item, mdlp->nitems_max, sizeof (msgdomain *)));
    }
  mdlp->item[mdlp->nitems++] = mdp;
}

void
msgdomain_list_append_list (msgdomain_list *mdlp, msgdomain_list *mdlp2)
{
  for (size_t j = 0; j < mdlp2->nitems; j++)
    msgdomain_list_append (mdlp, mdlp2->item[j]);
}

message_list *
msgdomain_list_sublist (msgdomain_list *mdlp, const char *domain, bool create)
{
  for (size_t j = 0; j < mdlp->nitems; j++)
    if (strcmp (mdlp->item[j]->domain, domain) == 0)
      return mdlp->item[j]->messages;
  if (!create)
    return nullptr;
  msgdomain *mdp = msgdomain_alloc (domain, mdlp->use_hashtable);
  msgdomain_list_append (mdlp, mdp);
  return mdp->messages;
}
