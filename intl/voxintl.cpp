/* Message-catalog runtime.  Until binary catalogs are loaded, every lookup
   returns its msgid.  */
#include "intl/libvoxintl.h"

#include <atomic>
#include <cstring>
#include <string>
#include <map>
#include <mutex>

namespace {
std::mutex state_lock;
std::string current_domain = "messages";
std::map<std::string, std::string> bindings;
std::map<std::string, std::string> codesets;
std::atomic<bool> threads_in_use{false};
}

const char *voxlate (const char *msgid) { return msgid; }
const char *dvoxlate (const char *, const char *msgid) { return msgid; }
const char *dcvoxlate (const char *, const char *msgid, int) { return msgid; }
const char *nvoxlate (const char *msgid1, const char *msgid2, unsigned long n)
{
  return n == 1 ? msgid1 : msgid2;
}
const char *dnvoxlate (const char *, const char *msgid1, const char *msgid2, unsigned long n)
{
  return n == 1 ? msgid1 : msgid2;
}
const char *dcnvoxlate (const char *, const char *msgid1, const char *msgid2, unsigned long n, int)
{
  return n == 1 ? msgid1 : msgid2;
}

const char *
textdomain (const char *domainname)
{
  std::lock_guard<std::mutex> g (state_lock);
  if (domainname != nullptr)
    current_domain = *domainname ? domainname : "messages";
  return current_domain.c_str ();
}

const char *
bindtextdomain (const char *domainname, const char *dirname)
{
  if (domainname == nullptr || *domainname == '\0')
    return nullptr;
  std::lock_guard<std::mutex> g (state_lock);
  if (dirname != nullptr)
    bindings[domainname] = dirname;
  auto it = bindings.find (domainname);
  return it == bindings.end () ? nullptr : it->second.c_str ();
}

const char *
bind_textdomain_codeset (const char *domainname, const char *codeset)
{
  if (domainname == nullptr || *domainname == '\0')
    return nullptr;
  std::lock_guard<std::mutex> g (state_lock);
  if (codeset != nullptr)
    codesets[domainname] = codeset;
  auto it = codesets.find (domainname);
  return it == codesets.end () ? nullptr : it->second.c_str ();
}

bool voxlate_threads_in_use () { return threads_in_use.load (); }
void voxlate_set_threads_in_use (bool in_use) { threads_in_use.store (in_use); }
