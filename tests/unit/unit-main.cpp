/* The main of every unit-test program: runs the tests and ends with status
   77 when some were skipped and none failed, the status that CTest reports
   as a skip, so that a test which could not run never counts as passed.  */
#include <gtest/gtest.h>

int
main (int argc, char **argv)
{
  testing::InitGoogleTest (&argc, argv);
  int status = RUN_ALL_TESTS ();
  if (status == 0 && testing::UnitTest::GetInstance ()->skipped_test_count () > 0)
    return 77;
  return status;
}
