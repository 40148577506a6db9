// Test main: parses the GoogleTest flags, then runs the tests inside a
// QApplication so that images, widgets and OpenGL contexts can be made.
#include <QApplication>
#include <gtest/gtest.h>

#ifdef GORVANI_SANITIZE
#include <sanitizer/lsan_interface.h>
#endif

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    int rc;
    {
        QApplication app(argc, argv);
        rc = RUN_ALL_TESTS();
    }
#ifdef GORVANI_SANITIZE
    // Look for leaks now, while the toolkit's and the driver's threads are
    // idle: at exit they are being torn down while the leak checker stops
    // them, which sometimes crashes the checker itself.
    __lsan_do_leak_check();
#endif
    return rc;
}

#ifdef GORVANI_SANITIZE
// Keeps every shared object loaded until the process ends, so that the leak
// checker can still name the OpenGL driver's own allocations (and the
// suppression file can match them) after the driver has been closed.
extern "C" int dlclose(void*)
{
    return 0;
}
#endif
