/* Running a program as a filter: this program feeds its standard input
   and collects its standard output at the same time, so that neither side
   blocks the other however much data flows.  */
#ifndef VOX_SUPPORT_PIPE_FILTER_H
#define VOX_SUPPORT_PIPE_FILTER_H

#include <cstddef>

/* Gives the next bytes to send and their count in *NUM_BYTES_P, or none
   (or a count of 0) when all input has been sent (the child's standard input is then
   closed).  Called again only after done_write.  */
typedef const void *(*prepare_write_fn) (size_t *num_bytes_p,
                                         void *private_data);
/* Reports that NUM_BYTES_WRITTEN bytes from DATA_WRITTEN (at least one)
   have been sent.  */
typedef void (*done_write_fn) (void *data_written, size_t num_bytes_written,
                               void *private_data);
/* Gives a buffer for the child's next output and its size (at least one
   byte) in *NUM_BYTES_P.  */
typedef void *(*prepare_read_fn) (size_t *num_bytes_p, void *private_data);
/* Reports that NUM_BYTES_READ bytes (at least one) were stored at
   DATA_READ.  */
typedef void (*done_read_fn) (void *data_read, size_t num_bytes_read,
                              void *private_data);

/* Starts PROG_PATH with PROG_ARGV (its standard error to the null device
   when NULL_STDERR), sends it what prepare_write offers and hands its
   output to prepare_read/done_read until all input is sent and its output
   has ended, then waits for it.  A child that stops reading early only
   loses the rest of its input.  Gives 0 on success; otherwise the child's
   non-zero exit status, 127 (not startable or killed by a signal), or -1
   with errno after an I/O error.  With EXIT_ON_ERROR every failure is
   reported with PROGNAME and ends the program.  */
int pipe_filter_ii_execute (const char *progname, const char *prog_path,
                            const char * const *prog_argv,
                            bool null_stderr, bool exit_on_error,
                            prepare_write_fn prepare_write,
                            done_write_fn done_write,
                            prepare_read_fn prepare_read,
                            done_read_fn done_read,
                            void *private_data);

#endif
