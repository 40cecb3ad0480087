#pragma once

// FFmpeg's libraries, opened the first time that anything decodes, encodes, converts or transforms. The player links
// none of them: with every codec, container and protocol of the system's build they bring some ninety further shared
// libraries, whose loading took a third of the player's start-up, while most contents never touch a video. Every call
// goes through `Lib()`, so a call that bypasses it fails to link. Included only by this module's files and the sound
// history's.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libavutil/tx.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "platform/base/shared_library.h"

namespace quorva::ffmpeg {

// The functions that the player calls, each after the library that holds it.
#define QUORVA_FFMPEG_FUNCTIONS(X)            \
  X(avcodec, av_packet_alloc)                 \
  X(avcodec, av_packet_free)                  \
  X(avcodec, av_packet_rescale_ts)            \
  X(avcodec, av_packet_unref)                 \
  X(avcodec, avcodec_alloc_context3)          \
  X(avcodec, avcodec_find_encoder_by_name)    \
  X(avcodec, avcodec_flush_buffers)           \
  X(avcodec, avcodec_free_context)            \
  X(avcodec, avcodec_get_name)                \
  X(avcodec, avcodec_open2)                   \
  X(avcodec, avcodec_parameters_from_context) \
  X(avcodec, avcodec_parameters_to_context)   \
  X(avcodec, avcodec_receive_frame)           \
  X(avcodec, avcodec_receive_packet)          \
  X(avcodec, avcodec_send_frame)              \
  X(avcodec, avcodec_send_packet)             \
  X(avformat, av_find_best_stream)            \
  X(avformat, av_guess_frame_rate)            \
  X(avformat, av_read_frame)                  \
  X(avformat, av_seek_frame)                  \
  X(avformat, av_write_frame)                 \
  X(avformat, av_write_trailer)               \
  X(avformat, avformat_alloc_context)         \
  X(avformat, avformat_alloc_output_context2) \
  X(avformat, avformat_close_input)           \
  X(avformat, avformat_find_stream_info)      \
  X(avformat, avformat_free_context)          \
  X(avformat, avformat_new_stream)            \
  X(avformat, avformat_open_input)            \
  X(avformat, avformat_write_header)          \
  X(avformat, avio_alloc_context)             \
  X(avformat, avio_context_free)              \
  X(avutil, av_buffer_create)                 \
  X(avutil, av_channel_layout_copy)           \
  X(avutil, av_channel_layout_default)        \
  X(avutil, av_channel_layout_uninit)         \
  X(avutil, av_frame_alloc)                   \
  X(avutil, av_frame_clone)                   \
  X(avutil, av_frame_free)                    \
  X(avutil, av_frame_get_buffer)              \
  X(avutil, av_frame_make_writable)           \
  X(avutil, av_frame_ref)                     \
  X(avutil, av_frame_unref)                   \
  X(avutil, av_freep)                         \
  X(avutil, av_log_set_level)                 \
  X(avutil, av_malloc)                        \
  X(avutil, av_opt_set)                       \
  X(avutil, av_opt_set_int)                   \
  X(avutil, av_opt_set_pixel_fmt)             \
  X(avutil, av_rescale)                       \
  X(avutil, av_rescale_q)                     \
  X(avutil, av_strerror)                      \
  X(avutil, av_tx_init)                       \
  X(avutil, av_tx_uninit)                     \
  X(swresample, swr_alloc)                    \
  X(swresample, swr_alloc_set_opts2)          \
  X(swresample, swr_close)                    \
  X(swresample, swr_convert)                  \
  X(swresample, swr_convert_frame)            \
  X(swresample, swr_free)                     \
  X(swresample, swr_get_out_samples)          \
  X(swresample, swr_init)                     \
  X(swscale, sws_alloc_context)               \
  X(swscale, sws_freeContext)                 \
  X(swscale, sws_getCoefficients)             \
  X(swscale, sws_init_context)                \
  X(swscale, sws_scale_frame)                 \
  X(swscale, sws_setColorspaceDetails)

/// The functions, under the libraries' own names and with their own types.
struct Library {
#define QUORVA_FFMPEG_POINTER(library, function) QUORVA_LIBRARY_POINTER(function)
  QUORVA_FFMPEG_FUNCTIONS(QUORVA_FFMPEG_POINTER)
#undef QUORVA_FFMPEG_POINTER
};

/// Opens the libraries on the first call, from whichever thread makes it, and silences their own messages: we report
/// their failures through exceptions. Throws when a library or one of its functions cannot be found, and the next call
/// tries again.
const Library& Lib();

}  // namespace quorva::ffmpeg
