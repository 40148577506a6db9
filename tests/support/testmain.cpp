// Test main: parses the GoogleTest flags, then runs the tests inside a
// QApplication so that images, widgets and OpenGL contexts can be made.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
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
