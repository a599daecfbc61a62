# Stand-in decoder libraries, each named libwuvorbis.so in its own folder below
# bin/stubs/, for the binding's failure paths.
foreach(stub IN ITEMS missing_entry state_961 state_960 fake_decoder)
  add_library(wuvorbis_stub_${stub} SHARED ${area_dir}/stub_wuvorbis.c)
  target_compile_definitions(wuvorbis_stub_${stub} PRIVATE STUB_${stub})
  set_target_properties(wuvorbis_stub_${stub} PROPERTIES
    OUTPUT_NAME wuvorbis
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/stubs/${stub})
  add_dependencies(${area}_tests wuvorbis_stub_${stub})
endforeach()
add_dependencies(${area}_tests wuvorbis)

# The tests write their own sound files with the data generator's writers.
target_link_libraries(${area}_tests PRIVATE vorn_datagen_sound)
# And read the files the generator ships.
add_dependencies(${area}_tests vorn_datagen)
# The shipped-sound tests read the demo data of the whole ctest run rather
# than writing a copy each.
list(APPEND area_env "VORN_DEMO_DATA=${VORN_TEST_DEMO_DATA}")
set(area_fixtures DemoData)
