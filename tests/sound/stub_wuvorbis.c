/* Stand-in decoder libraries for the binding's failure paths. Every entry
 * point exists and fails, except where a variant says otherwise:
 *   STUB_missing_entry  lacks "wu_ScaleOutput", the last name bound;
 *   STUB_state_961      reports a stream state one byte over the limit;
 *   STUB_state_960      reports a state exactly at the limit;
 *   STUB_fake_decoder   opens every stream and reports it as mono at 8000 Hz
 *                       with a negative length, and its clear leaves the file
 *                       open (the caller has to close it). */
#define STUB(name) int name(void) { return -1; }

#if defined(STUB_state_961)
int Query_sizeof_OggVorbis_File(void) { return 961; }
#elif defined(STUB_state_960)
int Query_sizeof_OggVorbis_File(void) { return 960; }
#else
int Query_sizeof_OggVorbis_File(void) { return 944; }
#endif

#if defined(STUB_fake_decoder)
struct StubInfo { int version; int channels; long rate; };
static struct StubInfo stubInfo = {0, 1, 8000};
int wu_ov_open_callbacks(void) { return 0; }
struct StubInfo* wu_ov_info(void) { return &stubInfo; }
double wu_ov_time_total(void) { return -1.0; }
int wu_ov_clear(void) { return 0; }
#else
STUB(wu_ov_open_callbacks) STUB(wu_ov_info) STUB(wu_ov_time_total) STUB(wu_ov_clear)
#endif

STUB(wu_ov_test_callbacks) STUB(wu_ov_test_open)
STUB(wu_ov_bitrate) STUB(wu_ov_bitrate_instant) STUB(wu_ov_streams) STUB(wu_ov_seekable)
STUB(wu_ov_serialnumber) STUB(wu_ov_raw_total) STUB(wu_ov_pcm_total)
STUB(wu_ov_raw_seek) STUB(wu_ov_pcm_seek) STUB(wu_ov_pcm_seek_page) STUB(wu_ov_time_seek)
STUB(wu_ov_time_seek_page) STUB(wu_ov_raw_seek_lap) STUB(wu_ov_pcm_seek_lap)
STUB(wu_ov_pcm_seek_page_lap) STUB(wu_ov_time_seek_lap) STUB(wu_ov_time_seek_page_lap)
STUB(wu_ov_raw_tell) STUB(wu_ov_pcm_tell) STUB(wu_ov_time_tell)
STUB(wu_ov_comment) STUB(wu_ov_read_float) STUB(wu_ov_read) STUB(wu_ov_crosslap)
STUB(wu_ov_halfrate) STUB(wu_ov_halfrate_p)

void wu_SetCPUType(int type) { (void)type; }
int wu_DetectCPU(void) { return 0; }
#if !defined(STUB_missing_entry)
void wu_ScaleOutput(float scale) { (void)scale; }
#endif
