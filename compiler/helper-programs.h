/* What the Java and .NET writers and readers share: the verbosity level,
   the places of the helper programs and libraries, and the .NET names
   derived from locale and resource names.  */
#ifndef VOX_COMPILER_HELPER_PROGRAMS_H
#define VOX_COMPILER_HELPER_PROGRAMS_H

#include <string>

/* The verbosity level of the program (-v); positive: the compilers and
   helpers run show their commands.  */
extern int verbose;

/* The helper archive holding brenx.voxlate.DumpResource: $VOXLATEJAR when
   set and not empty, else the one of the data directory.  */
const char *voxlate_jar_path ();

/* The directory of BRENX.Voxlate.dll: $VOXLATECSHARPLIBDIR when set and
   not empty, else the library directory.  */
const char *csharp_library_directory ();

/* The path of the .NET helper PROGRAM ("voxdecompile.net"): in
   $VOXLATECSHARPEXEDIR when set and not empty, else in the library
   directory's voxlate subdirectory, with the suffix ".exe".  */
std::string csharp_helper_path (const char *program);

/* Whether LOCALE_NAME may end a generated class name: it is not empty and
   made of ASCII letters, digits and '_', and for a .NET culture
   (CULTURE_CHARS) also '-' and '@'.  */
bool is_class_name_locale (const char *locale_name, bool culture_chars);

/* The .NET culture name of the locale name LOCALE_NAME: de_AT gives
   de-AT, sr_CS gives sr-SP-Latn, ...  */
std::string csharp_culture_name (const char *locale_name);

/* RESOURCE_NAME as a C# class name: unchanged when it is made of ASCII
   letters, '_' and (not first) digits, else "__UESCAPED__" followed by
   its characters, the others than ASCII letters and digits escaped as
   _uXXXX or _UXXXXXXXX.  */
std::string construct_class_name (const char *resource_name);

/* The class of the resource RESOURCE_NAME for the culture CULTURE_NAME:
   the escaped resource name, '_' and the culture with '-' as '_'.  */
std::string csharp_class_name (const char *resource_name, const std::string &culture_name);

#endif
