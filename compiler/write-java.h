/* The Java writer of the compiler: one domain as a subclass of
   java.util.ResourceBundle, either filling a Hashtable at class load time
   or (Java 2 layout) holding a precomputed open-addressing hash table,
   with the header's plural formula translated into a method.  The source
   is written as it is (--source) or compiled into class files.  */
#ifndef VOX_COMPILER_WRITE_JAVA_H
#define VOX_COMPILER_WRITE_JAVA_H

#include "catalog/message.h"
#include "intl/plural-exp.h"

#include <cstdio>
#include <vector>

/* Writes MESSAGES (in CANON_ENCODING, or the charset of their header when
   none) as the class RESOURCE_NAME (default "Messages"), suffixed by "_"
   and LOCALE_NAME when given, under DIRECTORY.  0 on success or when there
   is nothing to write, 1 after a report.  */
int msgdomain_write_java (message_list *messages, const char *canon_encoding,
                          const char *resource_name, const char *locale_name,
                          const char *directory, bool assume_java2,
                          bool output_source);

/* The number of dots of NAME when it is a valid Java class name (dotted
   identifiers of ASCII letters, digits, '$' and '_', none starting with a
   digit), else -1.  */
int check_resource_name (const char *name);

/* Java's String.hashCode of the UTF-16 form of the UTF-8 string S, made
   non-negative.  */
unsigned int string_hashcode (const char *s);

/* The hash table size of the Java 2 layout for the hash codes CODES (at
   least one), and whether some key needs probing.  */
unsigned int compute_hashsize (const std::vector<unsigned int> &codes, bool *collisionsp);

/* The plural formula E as an expression of the Java and C# languages over
   n: an integer expression, or a boolean one when AS_BOOLEAN.  */
void write_java_expression (FILE *stream, const expression *e, bool as_boolean);

#endif
