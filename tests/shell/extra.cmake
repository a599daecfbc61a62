# The end-to-end test drives the real program under Xvfb through Xlib and XTest.
find_package(X11 REQUIRED)
target_link_libraries(shell_tests PRIVATE X11::X11 X11::Xtst)
