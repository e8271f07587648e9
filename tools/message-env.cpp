/* Exporting a message's ids into the environment of a child program.  */
#include "tools/message-env.h"
#include "support/xalloc.h"
#include "support/xsetenv.h"

#include <cstdlib>
#include <string>

namespace {

/* Sets PREFIX SUFFIX to VALUE, or removes it when VALUE is none.  */
void
set_or_unset (const char *prefix, const char *suffix, const char *value)
{
  std::string name = std::string (prefix) + suffix;
  // Null and empty differ here: an empty string still defines the variable, with no text. The
  // removal matters because the environment outlives one call, so a message without a context
  // would otherwise show the previous message's.
  if (value != nullptr)
    xsetenv (name.c_str (), value, 1);
  else
    unsetenv (name.c_str ());
}

} // namespace

void
message_env_export (const char *prefix, const message *mp)
{
  set_or_unset (prefix, "MSGCTXT", mp->msgctxt);
  set_or_unset (prefix, "MSGID", mp->msgid);
  set_or_unset (prefix, "MSGID_PLURAL", mp->msgid_plural);
  char *location = xasprintf ("%s:%ld",
                              mp->position.file_name ? mp->position.file_name : "",
                              (long) mp->position.line_number);
  set_or_unset (prefix, "LOCATION", location);
  free (location);
  set_or_unset (prefix, "PREV_MSGCTXT", mp->previous_msgctxt);
  set_or_unset (prefix, "PREV_MSGID", mp->previous_msgid);
  set_or_unset (prefix, "PREV_MSGID_PLURAL", mp->previous_msgid_plural);
}

void
message_env_export_plural_form (const char *prefix, const message *mp,
                                size_t index)
{
  // A plural form left by an earlier message is cleared here once a message without a plural
  // follows.
  if (mp->msgid_plural != nullptr)
    {
      char *value = xasprintf ("%lu", (unsigned long) index);
      set_or_unset (prefix, "PLURAL_FORM", value);
      free (value);
    }
  else
    set_or_unset (prefix, "PLURAL_FORM", nullptr);
}
