#include "Mp3.h"

#include <lame/lame.h>

#include <fstream>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace zorvanek::audio {
namespace {

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

int checked(int result)
{
    if (result < 0)
        throw std::runtime_error("the mp3 encoder failed");
    return result;
}

Encoder makeEncoder()
{
    static std::mutex setUp;  // LAME fills shared tables here
    const std::lock_guard lock(setUp);
    Encoder encoder(lame_init(), &lame_close);
    checked(encoder ? 0 : -1);
    lame_set_in_samplerate(encoder.get(), SAMPLE_RATE);
    lame_set_out_samplerate(encoder.get(), SAMPLE_RATE);
    lame_set_VBR(encoder.get(), vbr_default);
    lame_set_VBR_q(encoder.get(), 2);
    checked(lame_init_params(encoder.get()));
    return encoder;
}

}  // namespace

void writeMp3(const Track& track, const std::filesystem::path& file)
{
    const Encoder encoder = makeEncoder();
    const auto frames = static_cast<int>(track.left.size());
    const int room = frames + frames / 4 + 2 * 7200;  // LAME's worst case for encoding, and for flushing
    std::vector<unsigned char> bytes(room);
    int size = checked(lame_encode_buffer_ieee_float(encoder.get(), track.left.data(), track.right.data(),
                                                     frames, bytes.data(), room));
    size += checked(lame_encode_flush(encoder.get(), bytes.data() + size, room - size));
    // The tag goes over the blank first frame. It lets decoders drop the encoder's padding, which would
    // otherwise delay every note and leave a gap in every loop.
    lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());

    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), size);
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace zorvanek::audio
