/* In-place sorts of a catalog's message lists.  The header is pulled to
   the front before sorting the rest, whatever the ordering would say,
   because every reader expects it to be the first entry.  */
#include "catalog/catalog-sort.h"

#include <algorithm>
#include <cstring>

namespace {

/* Contexts: none sorts before any context, even the empty one.  */
int
compare_context (const char *a, const char *b)
{
  if (a == nullptr)
    return b == nullptr ? 0 : -1;
  if (b == nullptr)
    return 1;
  return strcmp (a, b);
}

bool
less_by_msgid (const message *a, const message *b)
{
  int c = compare_context (a->msgctxt, b->msgctxt);
  if (c != 0)
    return c < 0;
  return strcmp (a->msgid, b->msgid) < 0;
}

bool
less_by_filepos (const message *a, const message *b)
{
  if (a->filepos_count == 0 || b->filepos_count == 0)
    {
      if (a->filepos_count != b->filepos_count)
        return a->filepos_count == 0;
    }
  else
    {
      const filepos &pa = a->filepos_list[0];
      const filepos &pb = b->filepos_list[0];
      int c = strcmp (pa.file_name, pb.file_name);
      if (c != 0)
        return c < 0;
      /* An unknown line is (size_t)-1 and so sorts after every known one.  */
      if (pa.line_number != pb.line_number)
        return pa.line_number < pb.line_number;
    }
  int c = strcmp (a->msgid, b->msgid);
  if (c != 0)
    return c < 0;
  return compare_context (a->msgctxt, b->msgctxt) < 0;
}

void
sort_list (message_list *mlp, bool (*less) (const message *, const message *))
{
  message **begin = mlp->item;
  message **end = mlp->item + mlp->nitems;
  /* Headers (normally just one) go first, in their present order.  */
  message **rest = std::stable_partition (begin, end, [] (const message *mp) {
    return is_header (mp) && !mp->obsolete;
  });
  std::stable_sort (rest, end, less);
}

void
sort_domains (msgdomain_list *mdlp, bool (*less) (const message *, const message *))
{
  for (size_t k = 0; k < mdlp->nitems; k++)
    {
      message_list *mlp = mdlp->item[k]->messages;
      if (mlp->nitems > 0)
        sort_list (mlp, less);
    }
}

} // namespace

void
msgdomain_list_sort_by_msgid (msgdomain_list *mdlp)
{
  sort_domains (mdlp, less_by_msgid);
}

void
msgdomain_list_sort_by_filepos (msgdomain_list *mdlp)
{
  /* The positions of each entry are put in order first, so that an entry
     sorts under its earliest position and its "#:" lines read in order.  */
  for (size_t k = 0; k < mdlp->nitems; k++)
    {
      message_list *mlp = mdlp->item[k]->messages;
      for (size_t j = 0; j < mlp->nitems; j++)
        message_sort_filepos (mlp->item[j]);
    }
  sort_domains (mdlp, less_by_filepos);
}
