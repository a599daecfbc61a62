# The end-to-end test drives the real program under Xvfb through Xlib and XTest.
find_package(X11 REQUIRED)
target_link_libraries(shell_tests PRIVATE X11::X11 X11::Xtst)
# The tests that run the real game share the demo data of the whole ctest run.
list(APPEND area_env "VORN_DEMO_DATA=${VORN_TEST_DEMO_DATA}")
set(area_fixtures DemoData)
add_dependencies(${area}_tests vorn_datagen VORN_TRIAL wuvorbis)
