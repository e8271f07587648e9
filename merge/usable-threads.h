/* How many threads voxupdate's matching uses: as many as OpenMP allows,
   unless the environment sets their number, no more than the CPU time
   that the process's control group may use (a container's CPU quota) and
   than the processors that no other task is running on, and at least
   one.  */
#ifndef VOX_MERGE_USABLE_THREADS_H
#define VOX_MERGE_USABLE_THREADS_H

/* The threads that the matching would use now.  */
int merge_usable_threads ();

/* The rule itself: at most MAX_THREADS, at most QUOTA when it is above 0,
   and, when RUNNING (the tasks running on the whole machine, the caller
   among them) is above 0, at most the ONLINE processors that the others
   leave free; at least 1.  */
int usable_threads (int max_threads, long quota, long online, long running);

/* The processors that the CPU bandwidth limits of this process's control
   group and of the groups above it allow, rounded up (cgroup v2 cpu.max,
   v1 cpu.cfs_quota_us over cpu.cfs_period_us, at their usual mount
   points); 0 when none is set or none can be read.  ROOT (normally "")
   is put before every file name.  */
long cgroup_cpu_limit (const char *root);

/* The number of running tasks that ROOT/proc/loadavg reports, or 0 when
   it cannot be read.  */
long running_tasks (const char *root);

#endif
