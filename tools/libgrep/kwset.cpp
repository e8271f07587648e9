/* Keyword-set search.  The keywords are stored reversed in a trie, so that a
   window of text is checked from its last byte backwards; each trie node
   keeps its children in an AVL tree ordered by label.  A single keyword
   (without case folding) is searched with Boyer-Moore over a forward copy;
   anything else with Commentz-Walter, whose shifts come from the trie's
   failure links.  Every node lives in one pool that is released at once.  */
#include "tools/libgrep/kwset.h"
#include "support/nls.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

/* A simple arena: chunks from malloc, handed out front to back, released
   together.  */
struct pool_chunk
{
  pool_chunk *prev;
  size_t size;
  size_t used;
};

struct kw_pool
{
  pool_chunk *chunk;
};

constexpr size_t POOL_ALIGN = alignof (max_align_t);
constexpr size_t POOL_HEADER = (sizeof (pool_chunk) + POOL_ALIGN - 1) / POOL_ALIGN * POOL_ALIGN;
constexpr size_t POOL_CHUNK_SIZE = 16384;

void *
pool_alloc (kw_pool *pool, size_t n)
{
  n = (n + POOL_ALIGN - 1) / POOL_ALIGN * POOL_ALIGN;
  pool_chunk *c = pool->chunk;
  if (c == nullptr || c->size - c->used < n)
    {
      size_t size = n > POOL_CHUNK_SIZE - POOL_HEADER ? n : POOL_CHUNK_SIZE - POOL_HEADER;
      if (size > SIZE_MAX - POOL_HEADER)
        return nullptr;
      c = static_cast<pool_chunk *> (malloc (POOL_HEADER + size));
      if (c == nullptr)
        return nullptr;
      c->prev = pool->chunk;
      c->size = size;
      c->used = 0;
      pool->chunk = c;
    }
  void *p = reinterpret_cast<char *> (c) + POOL_HEADER + c->used;
  c->used += n;
  return p;
}

void
pool_free (kw_pool *pool)
{
  for (pool_chunk *c = pool->chunk; c != nullptr;)
    {
      pool_chunk *prev = c->prev;
      free (c);
      c = prev;
    }
  pool->chunk = nullptr;
}

struct trie;

/* One link from a trie node to a child: a node of the AVL tree of links.  */
struct tree
{
  tree *left;
  tree *right;
  trie *child;
  unsigned char label;
  signed char balance;
};

struct trie
{
  size_t accept_code;   /* 0, or 2 * index of the first keyword ending here + 1 */
  tree *children;
  trie *parent;
  trie *bfs_next;
  trie *failure;
  int depth;
  int shift;
  int max_shift;
  /* A flat copy of the link tree made by kwsprep for the search: the
     labels in increasing order, the child tries in the same order, and
     for nodes with many links an index from label to position.  */
  int link_count;
  const unsigned char *link_labels;
  trie *const *link_kids;
  const unsigned char *link_index;
};

/* Nodes with more links than this get an index; smaller ones are
   scanned.  */
constexpr int LINK_SCAN_MAX = 8;

/* Labels are bytes, so a link tree holds at most 256 nodes and its height
   stays below 12.  */
constexpr int TREE_PATH_MAX = 16;

} // namespace

struct kwset
{
  kw_pool pool;
  size_t keyword_count;
  trie *root;
  int min_length;
  int max_length;
  unsigned char shift_table[256];
  trie *root_links[256];
  unsigned char *single_keyword;
  int second_shift;
  const unsigned char *fold_table;
};

kwset *
kwsalloc (const unsigned char *fold_table)
{
  kwset *kws = static_cast<kwset *> (malloc (sizeof (kwset)));
  if (kws == nullptr)
    return nullptr;
  memset (kws, 0, sizeof *kws);
  kws->root = static_cast<trie *> (pool_alloc (&kws->pool, sizeof (trie)));
  if (kws->root == nullptr)
    {
      kwsfree (kws);
      return nullptr;
    }
  memset (kws->root, 0, sizeof (trie));
  kws->keyword_count = 0;
  kws->min_length = INT_MAX;
  kws->max_length = -1;
  kws->single_keyword = nullptr;
  kws->fold_table = fold_table;
  return kws;
}

/* Restores the balance of the subtree topped by A, whose balance is +2 or
   -2 after an insertion; returns the new top.  */
static tree *
avl_rotate (tree *a)
{
  if (a->balance > 0)
    {
      tree *r = a->right;
      if (r->balance > 0)
        {
          a->right = r->left;
          r->left = a;
          a->balance = r->balance = 0;
          return r;
        }
      tree *m = r->left;
      r->left = m->right;
      a->right = m->left;
      m->left = a;
      m->right = r;
      a->balance = m->balance > 0 ? -1 : 0;
      r->balance = m->balance < 0 ? 1 : 0;
      m->balance = 0;
      return m;
    }
  tree *l = a->left;
  if (l->balance < 0)
    {
      a->left = l->right;
      l->right = a;
      a->balance = l->balance = 0;
      return l;
    }
  tree *m = l->right;
  l->right = m->left;
  a->left = m->right;
  m->left = l;
  m->right = a;
  a->balance = m->balance < 0 ? 1 : 0;
  l->balance = m->balance > 0 ? -1 : 0;
  m->balance = 0;
  return m;
}

const char *
kwsincr (kwset *kws, const char *text, size_t length)
{
  /* Depths are ints; a keyword that long could not be stored anyway.  */
  if (length > INT_MAX)
    return _("memory exhausted");

  const unsigned char *trans = kws->fold_table;
  const unsigned char *start = reinterpret_cast<const unsigned char *> (text);
  const unsigned char *p = start + length;
  trie *node = kws->root;
  while (p > start)
    {
      --p;
      unsigned char label = trans ? trans[*p] : *p;

      tree *path[TREE_PATH_MAX];
      signed char dirs[TREE_PATH_MAX];
      int n = 0;
      tree *link = node->children;
      while (link != nullptr && link->label != label)
        {
          path[n] = link;
          dirs[n] = label < link->label ? -1 : 1;
          link = dirs[n] < 0 ? link->left : link->right;
          n++;
        }

      if (link == nullptr)
        {
          link = static_cast<tree *> (pool_alloc (&kws->pool, sizeof (tree)));
          trie *child = static_cast<trie *> (pool_alloc (&kws->pool, sizeof (trie)));
          if (link == nullptr || child == nullptr)
            return _("memory exhausted");
          memset (child, 0, sizeof *child);
          child->parent = node;
          child->depth = node->depth + 1;
          link->left = link->right = nullptr;
          link->child = child;
          link->label = label;
          link->balance = 0;

          if (n == 0)
            node->children = link;
          else if (dirs[n - 1] < 0)
            path[n - 1]->left = link;
          else
            path[n - 1]->right = link;

          /* Adjust balances upwards until a subtree's height is unchanged;
             a node that reaches +-2 is rotated and the walk ends.  */
          for (int i = n - 1; i >= 0; i--)
            {
              tree *a = path[i];
              a->balance += dirs[i];
              if (a->balance == 0)
                break;
              if (a->balance == 1 || a->balance == -1)
                continue;
              tree *top = avl_rotate (a);
              if (i == 0)
                node->children = top;
              else if (dirs[i - 1] < 0)
                path[i - 1]->left = top;
              else
                path[i - 1]->right = top;
              break;
            }
        }
      node = link->child;
    }

  if (node->accept_code == 0)
    node->accept_code = 2 * kws->keyword_count + 1;
  kws->keyword_count++;
  if (node->depth < kws->min_length)
    kws->min_length = node->depth;
  if (node->depth > kws->max_length)
    kws->max_length = node->depth;
  return nullptr;
}

/* Appends every child trie of TREE to the breadth-first list ending at
   *LAST.  */
static void
enqueue (tree *t, trie **last)
{
  if (t == nullptr)
    return;
  enqueue (t->left, last);
  enqueue (t->right, last);
  (*last)->bfs_next = t->child;
  *last = t->child;
}

/* Sets the failure link of every child in TREE: the child on the same label
   of the first node along the failure chain from FAIL that has one, else
   ROOT.  */
static void
treefails (tree *t, trie *fail, trie *root)
{
  if (t == nullptr)
    return;
  treefails (t->left, fail, root);
  treefails (t->right, fail, root);
  for (; fail != nullptr; fail = fail->failure)
    {
      tree *link = fail->children;
      while (link != nullptr && link->label != t->label)
        link = t->label < link->label ? link->left : link->right;
      if (link != nullptr)
        {
          t->child->failure = link->child;
          return;
        }
    }
  t->child->failure = root;
}

/* Lowers the shift of every label in TREE to DEPTH.  */
static void
treedelta (const tree *t, int depth, unsigned char *delta)
{
  if (t == nullptr)
    return;
  treedelta (t->left, depth, delta);
  treedelta (t->right, depth, delta);
  if (depth < delta[t->label])
    delta[t->label] = static_cast<unsigned char> (depth);
}

/* True when every label of tree B occurs in tree A.  */
static bool
hasevery (const tree *a, const tree *b)
{
  if (b == nullptr)
    return true;
  if (!hasevery (a, b->left) || !hasevery (a, b->right))
    return false;
  while (a != nullptr && a->label != b->label)
    a = b->label < a->label ? a->left : a->right;
  return a != nullptr;
}

/* Stores each child trie of TREE under its label.  */
static void
treenext (const tree *t, trie **next)
{
  if (t == nullptr)
    return;
  treenext (t->left, next);
  treenext (t->right, next);
  next[t->label] = t->child;
}

/* Counts the links of tree T.  */
static int
tree_count (const tree *t)
{
  return t == nullptr ? 0 : 1 + tree_count (t->left) + tree_count (t->right);
}

/* Stores the labels and children of tree T in label order from *POS on.  */
static void
tree_flatten (const tree *t, unsigned char *labels, trie **kids, int *pos)
{
  if (t == nullptr)
    return;
  tree_flatten (t->left, labels, kids, pos);
  labels[*pos] = t->label;
  kids[*pos] = t->child;
  ++*pos;
  tree_flatten (t->right, labels, kids, pos);
}

/* Gives every node of the trie its flat link arrays, taken from the pool
   in breadth-first order so that the nodes a search visits together lie
   close together.  */
static bool
flatten_links (kwset *kws)
{
  for (trie *curr = kws->root; curr != nullptr; curr = curr->bfs_next)
    {
      int n = tree_count (curr->children);
      curr->link_count = n;
      if (n == 0)
        continue;
      trie **kids = static_cast<trie **> (pool_alloc (&kws->pool, n * sizeof (trie *)));
      size_t label_bytes = n > LINK_SCAN_MAX ? n + 256 : n;
      unsigned char *labels = static_cast<unsigned char *> (pool_alloc (&kws->pool, label_bytes));
      if (kids == nullptr || labels == nullptr)
        return false;
      int pos = 0;
      tree_flatten (curr->children, labels, kids, &pos);
      curr->link_labels = labels;
      curr->link_kids = kids;
      if (n > LINK_SCAN_MAX)
        {
          /* Every label points at position 0 unless present; the search
             confirms a hit by comparing the label found there.  */
          unsigned char *index = labels + n;
          memset (index, 0, 256);
          for (int i = 0; i < n; i++)
            index[labels[i]] = static_cast<unsigned char> (i);
          curr->link_index = index;
        }
    }
  return true;
}

/* The child of NODE on label C, or none.  */
static inline const trie *
link_find (const trie *node, unsigned char c)
{
  int n = node->link_count;
  const unsigned char *labels = node->link_labels;
  if (n > LINK_SCAN_MAX)
    {
      unsigned char i = node->link_index[c];
      return labels[i] == c ? node->link_kids[i] : nullptr;
    }
  for (int i = 0; i < n; i++)
    if (labels[i] == c)
      return node->link_kids[i];
  return nullptr;
}

const char *
kwsprep (kwset *kws)
{
  unsigned char delta[256];
  memset (delta, kws->min_length < 256 ? kws->min_length : 255, sizeof delta);

  if (kws->keyword_count == 1 && kws->fold_table == nullptr)
    {
      /* Boyer-Moore: a forward copy of the keyword and its shifts.  */
      int len = kws->min_length;
      kws->single_keyword = static_cast<unsigned char *> (pool_alloc (&kws->pool, len > 0 ? len : 1));
      if (kws->single_keyword == nullptr)
        return _("memory exhausted");
      trie *node = kws->root;
      for (int i = len - 1; i >= 0; --i)
        {
          kws->single_keyword[i] = node->children->label;
          node = node->children->child;
        }
      for (int i = 0; i < len; ++i)
        {
          int d = len - (i + 1);
          delta[kws->single_keyword[i]] = static_cast<unsigned char> (d < 255 ? d : 255);
        }
      kws->second_shift = len;
      for (int i = 0; i < len - 1; ++i)
        if (kws->single_keyword[i] == kws->single_keyword[len - 1])
          kws->second_shift = len - (i + 1);
    }
  else
    {
      /* Commentz-Walter: visit the trie level by level, computing the
         shift table, the failure links and the shifts together.  */
      trie *last = kws->root;
      for (trie *curr = kws->root; curr != nullptr; curr = curr->bfs_next)
        {
          enqueue (curr->children, &last);
          curr->shift = kws->min_length;
          curr->max_shift = kws->min_length;
          treedelta (curr->children, curr->depth, delta);
          treefails (curr->children, curr->failure, kws->root);

          for (trie *fail = curr->failure; fail != nullptr; fail = fail->failure)
            {
              int diff = curr->depth - fail->depth;
              /* A label this node has and the failure node lacks limits
                 how far a window may move from the failure node.  */
              if (!hasevery (fail->children, curr->children) && diff < fail->shift)
                fail->shift = diff;
              /* So does a keyword ending here, for the failure node and
                 everything below it.  */
              if (curr->accept_code != 0 && diff < fail->max_shift)
                fail->max_shift = diff;
            }
        }

      for (trie *curr = kws->root->bfs_next; curr != nullptr; curr = curr->bfs_next)
        {
          if (curr->max_shift > curr->parent->max_shift)
            curr->max_shift = curr->parent->max_shift;
          if (curr->shift > curr->max_shift)
            curr->shift = curr->max_shift;
        }

      if (!flatten_links (kws))
        return _("memory exhausted");

      trie *next[256] = {};
      treenext (kws->root->children, next);
      for (int c = 0; c < 256; c++)
        kws->root_links[c] = next[kws->fold_table ? kws->fold_table[c] : c];
    }

  for (int c = 0; c < 256; c++)
    kws->shift_table[c] = delta[kws->fold_table ? kws->fold_table[c] : c];
  return nullptr;
}

/* Boyer-Moore search for the single keyword.  */
static size_t
bmexec (const kwset *kws, const unsigned char *text, size_t size)
{
  size_t len = kws->min_length;
  if (len == 0)
    return 0;
  if (len > size)
    return SIZE_MAX;
  const unsigned char *kw = kws->single_keyword;
  if (len == 1)
    {
      const void *p = memchr (text, kw[0], size);
      return p ? static_cast<const unsigned char *> (p) - text : SIZE_MAX;
    }

  const unsigned char *d1 = kws->shift_table;
  const unsigned char *sp = kw + len;
  unsigned char gc = sp[-2];
  size_t md2 = kws->second_shift;
  const unsigned char *tp = text + len;
  size_t d;

  /* The unrolled loop moves at most ten shifts plus one second shift per
     round, so it runs only while that stays inside the text.  */
  if (size > 12 * len)
    {
      const unsigned char *ep = text + size - 11 * len;
      for (;;)
        {
          while (tp <= ep)
            {
              d = d1[tp[-1]], tp += d;
              d = d1[tp[-1]], tp += d;
              if (d == 0)
                goto found;
              d = d1[tp[-1]], tp += d;
              d = d1[tp[-1]], tp += d;
              d = d1[tp[-1]], tp += d;
              if (d == 0)
                goto found;
              d = d1[tp[-1]], tp += d;
              d = d1[tp[-1]], tp += d;
              d = d1[tp[-1]], tp += d;
              if (d == 0)
                goto found;
              d = d1[tp[-1]], tp += d;
              d = d1[tp[-1]], tp += d;
            }
          break;
        found:
          if (tp[-2] == gc)
            {
              size_t i;
              for (i = 3; i <= len && tp[-i] == sp[-i]; ++i)
                ;
              if (i > len)
                return tp - len - text;
            }
          tp += md2;
        }
    }

  /* The rest, one shift at a time, never forming a position past the
     end.  */
  const unsigned char *ep = text + size;
  d = d1[tp[-1]];
  while (d <= static_cast<size_t> (ep - tp))
    {
      tp += d;
      d = d1[tp[-1]];
      if (d != 0)
        continue;
      if (tp[-2] == gc)
        {
          size_t i;
          for (i = 3; i <= len && tp[-i] == sp[-i]; ++i)
            ;
          if (i > len)
            return tp - len - text;
        }
      d = md2;
    }
  return SIZE_MAX;
}

/* Walks the trie backwards from NODE, the root's child for the byte at
   END - 1, recording in *MCH and *ACCEPT every accepting node passed whose
   keyword starts at or before LIMIT (anywhere unless LIMITED); the last
   one recorded is the longest.  Returns the shift of the last node
   reached.  */
template <bool FOLD, bool LIMITED>
static int
walk_back (const kwset *kws, const trie *node, const unsigned char *end,
           const unsigned char *text, const unsigned char *limit,
           const unsigned char **mch, const trie **accept)
{
  const unsigned char *trans = kws->fold_table;
  const unsigned char *beg = end - 1;
  if (node->accept_code != 0 && (!LIMITED || beg <= limit))
    {
      *mch = beg;
      *accept = node;
    }
  int d = node->shift;
  while (beg > text)
    {
      --beg;
      unsigned char c = FOLD ? trans[*beg] : *beg;
      const trie *child = link_find (node, c);
      if (child == nullptr)
        break;
      node = child;
      if (node->accept_code != 0 && (!LIMITED || beg <= limit))
        {
          *mch = beg;
          *accept = node;
        }
      d = node->shift;
    }
  return d;
}

/* walk_back with the folding decided once per search.  */
template <bool LIMITED>
static inline int
walk_back_any (const kwset *kws, const trie *node, const unsigned char *end,
               const unsigned char *text, const unsigned char *limit,
               const unsigned char **mch, const trie **accept)
{
  return kws->fold_table != nullptr
           ? walk_back<true, LIMITED> (kws, node, end, text, limit, mch, accept)
           : walk_back<false, LIMITED> (kws, node, end, text, limit, mch, accept);
}

/* Commentz-Walter search: the leftmost match, and there the longest.  */
static size_t
cwexec (const kwset *kws, const unsigned char *text, size_t len, keyword_match *match)
{
  if (len < static_cast<size_t> (kws->min_length))
    return SIZE_MAX;

  const unsigned char *delta = kws->shift_table;
  const unsigned char *lim = text + len;
  const unsigned char *end = text;
  const unsigned char *mch = nullptr;
  const trie *accept = nullptr;
  ptrdiff_t d = kws->min_length;

  if (d == 0)
    {
      mch = text;
      accept = kws->root;
    }
  else
    {
      const unsigned char *qlim = len >= 4 * static_cast<size_t> (kws->min_length)
                                    ? lim - 4 * kws->min_length : nullptr;
      while (lim - end >= d)
        {
          unsigned char c;
          if (qlim != nullptr && end <= qlim)
            {
              /* Three shifts per round; a zero shift stays put, so only
                 the first of them needs a test.  */
              end += d - 1;
              while ((d = delta[c = *end]) != 0 && end < qlim)
                {
                  end += d;
                  end += delta[*end];
                  end += delta[*end];
                }
              ++end;
            }
          else
            {
              end += d;
              c = end[-1];
              d = delta[c];
            }
          if (d != 0)
            continue;
          d = walk_back_any<false> (kws, kws->root_links[c], end, text, nullptr, &mch, &accept);
          if (mch != nullptr)
            break;
        }
      if (mch == nullptr)
        return SIZE_MAX;
    }

  /* A keyword that ends later may start at or before the match found:
     look on as far as the longest keyword reaches.  */
  for (;;)
    {
      if (lim - mch > kws->max_length)
        lim = mch + kws->max_length;
      const unsigned char *lmch = nullptr;
      d = 1;
      while (lim - end >= d)
        {
          end += d;
          unsigned char c = end[-1];
          d = delta[c];
          if (d != 0)
            continue;
          const trie *node = kws->root_links[c];
          if (node == nullptr)
            {
              d = 1;
              continue;
            }
          d = walk_back_any<true> (kws, node, end, text, mch, &lmch, &accept);
          if (lmch != nullptr)
            break;
          if (d == 0)
            d = 1;
        }
      if (lmch == nullptr)
        break;
      mch = lmch;
    }

  if (match != nullptr)
    {
      match->keyword_index = accept->accept_code / 2;
      match->match_offset = mch - text;
      match->match_length = accept->depth;
    }
  return mch - text;
}

size_t
kwsexec (kwset *kws, const char *text, size_t length, keyword_match *match)
{
  if (kws->keyword_count == 0)
    return SIZE_MAX;
  const unsigned char *t = reinterpret_cast<const unsigned char *> (text);
  if (kws->keyword_count == 1 && kws->fold_table == nullptr)
    {
      size_t offset = bmexec (kws, t, length);
      if (offset != SIZE_MAX && match != nullptr)
        {
          match->keyword_index = 0;
          match->match_offset = offset;
          match->match_length = kws->min_length;
        }
      return offset;
    }
  return cwexec (kws, t, length, match);
}

void
kwsfree (kwset *kws)
{
  if (kws == nullptr)
    return;
  pool_free (&kws->pool);
  free (kws);
}
