# The application tests run the real game on the demo data: the generator
# writes it, and the sound system binds the decoder library.
add_dependencies(${area}_tests vorn_datagen wuvorbis)
