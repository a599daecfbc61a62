/* libwuvorbis.so: the Ogg Vorbis decoder the game loads by name at run time.
 * Every entry point has C linkage and forwards to the system's libvorbisfile;
 * the processor-type and output-scale calls have nothing to do here. */
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

/* Default visibility keeps each entry point in the library's dynamic symbol table even when the
   build hides symbols by default, so a lookup by name finds it. */
#define WU_EXPORT __attribute__((visibility("default")))

/* Gives the byte size of OggVorbis_File for the header this library was built against; every other
   entry takes a pointer to caller-provided storage that must be at least this large. */
WU_EXPORT int Query_sizeof_OggVorbis_File(void) { return (int)sizeof(OggVorbis_File); }

WU_EXPORT int wu_ov_clear(OggVorbis_File* vf) { return ov_clear(vf); }
/* The initial and ibytes arguments pass bytes already read from the data source; the result is 0
   on success or a negative OV_ error code. */
WU_EXPORT int wu_ov_open_callbacks(void* datasource, OggVorbis_File* vf, const char* initial,
                                   long ibytes, ov_callbacks callbacks) {
    return ov_open_callbacks(datasource, vf, initial, ibytes, callbacks);
}
/* Does only the first part of an open; ov_test_open must follow to finish it, or ov_clear to drop
   it. */
WU_EXPORT int wu_ov_test_callbacks(void* datasource, OggVorbis_File* vf, const char* initial,
                                   long ibytes, ov_callbacks callbacks) {
    return ov_test_callbacks(datasource, vf, initial, ibytes, callbacks);
}
WU_EXPORT int wu_ov_test_open(OggVorbis_File* vf) { return ov_test_open(vf); }

/* The link index i may be -1, which asks about the whole stream rather than one logical bitstream. */
WU_EXPORT long wu_ov_bitrate(OggVorbis_File* vf, int i) { return ov_bitrate(vf, i); }
WU_EXPORT long wu_ov_bitrate_instant(OggVorbis_File* vf) { return ov_bitrate_instant(vf); }
WU_EXPORT long wu_ov_streams(OggVorbis_File* vf) { return ov_streams(vf); }
WU_EXPORT long wu_ov_seekable(OggVorbis_File* vf) { return ov_seekable(vf); }
WU_EXPORT long wu_ov_serialnumber(OggVorbis_File* vf, int i) { return ov_serialnumber(vf, i); }

/* These totals need a seekable stream, since the library works them out from the whole file. */
WU_EXPORT ogg_int64_t wu_ov_raw_total(OggVorbis_File* vf, int i) { return ov_raw_total(vf, i); }
WU_EXPORT ogg_int64_t wu_ov_pcm_total(OggVorbis_File* vf, int i) { return ov_pcm_total(vf, i); }
WU_EXPORT double wu_ov_time_total(OggVorbis_File* vf, int i) { return ov_time_total(vf, i); }

/* Raw positions are in bytes, PCM positions in samples per channel and time positions in seconds;
   the page variants stop at the nearest page, which is faster but less exact. */
WU_EXPORT int wu_ov_raw_seek(OggVorbis_File* vf, ogg_int64_t pos) { return ov_raw_seek(vf, pos); }
WU_EXPORT int wu_ov_pcm_seek(OggVorbis_File* vf, ogg_int64_t pos) { return ov_pcm_seek(vf, pos); }
WU_EXPORT int wu_ov_pcm_seek_page(OggVorbis_File* vf, ogg_int64_t pos) { return ov_pcm_seek_page(vf, pos); }
WU_EXPORT int wu_ov_time_seek(OggVorbis_File* vf, double pos) { return ov_time_seek(vf, pos); }
WU_EXPORT int wu_ov_time_seek_page(OggVorbis_File* vf, double pos) { return ov_time_seek_page(vf, pos); }

/* The lap variants crosslap the audio from before the seek into the audio after it, so that
   playback has no click. */
WU_EXPORT int wu_ov_raw_seek_lap(OggVorbis_File* vf, ogg_int64_t pos) { return ov_raw_seek_lap(vf, pos); }
WU_EXPORT int wu_ov_pcm_seek_lap(OggVorbis_File* vf, ogg_int64_t pos) { return ov_pcm_seek_lap(vf, pos); }
WU_EXPORT int wu_ov_pcm_seek_page_lap(OggVorbis_File* vf, ogg_int64_t pos) {
    return ov_pcm_seek_page_lap(vf, pos);
}
WU_EXPORT int wu_ov_time_seek_lap(OggVorbis_File* vf, double pos) { return ov_time_seek_lap(vf, pos); }
WU_EXPORT int wu_ov_time_seek_page_lap(OggVorbis_File* vf, double pos) {
    return ov_time_seek_page_lap(vf, pos);
}

WU_EXPORT ogg_int64_t wu_ov_raw_tell(OggVorbis_File* vf) { return ov_raw_tell(vf); }
WU_EXPORT ogg_int64_t wu_ov_pcm_tell(OggVorbis_File* vf) { return ov_pcm_tell(vf); }
WU_EXPORT double wu_ov_time_tell(OggVorbis_File* vf) { return ov_time_tell(vf); }

/* A link of -1 means the bitstream currently being decoded. */
WU_EXPORT vorbis_info* wu_ov_info(OggVorbis_File* vf, int link) { return ov_info(vf, link); }
WU_EXPORT vorbis_comment* wu_ov_comment(OggVorbis_File* vf, int link) { return ov_comment(vf, link); }

/* pcm_channels gets per-channel float arrays owned by the decoder; the result is samples per
   channel, 0 at the end of the stream, or a negative error code. */
WU_EXPORT long wu_ov_read_float(OggVorbis_File* vf, float*** pcm_channels, int samples, int* bitstream) {
    return ov_read_float(vf, pcm_channels, samples, bitstream);
}
/* word is the sample width in bytes and sgned selects signed output; the result is the number of
   bytes written into buffer. */
WU_EXPORT long wu_ov_read(OggVorbis_File* vf, char* buffer, int length, int bigendianp, int word,
                          int sgned, int* bitstream) {
    return ov_read(vf, buffer, length, bigendianp, word, sgned, bitstream);
}
WU_EXPORT int wu_ov_crosslap(OggVorbis_File* vf1, OggVorbis_File* vf2) { return ov_crosslap(vf1, vf2); }

WU_EXPORT int wu_ov_halfrate(OggVorbis_File* vf, int flag) { return ov_halfrate(vf, flag); }
WU_EXPORT int wu_ov_halfrate_p(OggVorbis_File* vf) { return ov_halfrate_p(vf); }

/* The reference decoder picks its code paths itself and always writes full
 * scale, so the processor type and the output scale change nothing. */
WU_EXPORT void wu_SetCPUType(int type) { (void)type; }
/* Returns 0 every time, since no processor type is detected. */
WU_EXPORT int wu_DetectCPU(void) { return 0; }
WU_EXPORT void wu_ScaleOutput(float scale) { (void)scale; }
