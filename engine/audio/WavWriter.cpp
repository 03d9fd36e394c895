/*
 * Puts down a 44-byte header that claims no data, appends converted samples behind it, and at the
 * end rewrites the header in place from the running frame count. Both headers come from the same
 * function, so the second covers the first exactly. Once an error is recorded, later writes do
 * nothing.
 */
#include "engine/audio/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace engine {

namespace {

// WAV is little-endian whatever the machine.
void PutLittleEndian(std::vector<char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

std::vector<char> Header(int sampleRate, int channels, std::uint64_t frames) {
    const auto blockAlign = static_cast<std::uint32_t>(channels * 2);
    // Capped so that the 36 added for the RIFF size still fits in 32 bits; past that point the
    // header states the cap, not the real length.
    const auto dataBytes = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(frames * blockAlign, std::numeric_limits<std::uint32_t>::max() - 36u));
    // Sized once: growing the vector four bytes at a time trips GCC 12's
    // -O3 stringop-overflow false positive.
    constexpr std::size_t kHeaderBytes = 44;
    std::vector<char> out;
    out.reserve(kHeaderBytes);
    const auto text = [&out](const char* four) { out.insert(out.end(), four, four + 4); };
    text("RIFF");
    PutLittleEndian(out, 36u + dataBytes, 4);
    text("WAVE");
    text("fmt ");
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);  // PCM
    PutLittleEndian(out, static_cast<std::uint32_t>(channels), 2);
    PutLittleEndian(out, static_cast<std::uint32_t>(sampleRate), 4);
    // Bytes per second: 44100 Hz stereo gives 44100 * 4 = 176400.
    PutLittleEndian(out, static_cast<std::uint32_t>(sampleRate) * blockAlign, 4);
    PutLittleEndian(out, blockAlign, 2);
    PutLittleEndian(out, 16, 2);
    text("data");
    PutLittleEndian(out, dataBytes, 4);
    return out;
}

}  // namespace

WavWriter::WavWriter(std::filesystem::path path, int sampleRate, int channels)
    : _path(std::move(path)), _sampleRate(sampleRate), _channels(channels) {
    if (sampleRate <= 0 || channels <= 0 || channels > 8) {
        Fail("a WAV file needs a positive sample rate and 1 to 8 channels");
        return;
    }
    _file.open(_path, std::ios::binary | std::ios::trunc);
    if (!_file) {
        Fail("cannot be opened for writing");
        return;
    }
    const std::vector<char> header = Header(_sampleRate, _channels, 0);
    _file.write(header.data(), static_cast<std::streamsize>(header.size()));
    if (!_file) Fail("cannot be written");
}

WavWriter::~WavWriter() {
    if (!_closed) Close();
}

void WavWriter::Fail(const std::string& what) {
    // The first failure is kept, so a later one cannot hide its cause.
    if (_error.empty()) _error = _path.string() + ": " + what;
}

void WavWriter::Write(const float* samples, std::size_t frameCount) {
    if (!Ok() || _closed) return;
    const std::size_t count = frameCount * static_cast<std::size_t>(_channels);
    std::vector<char> bytes;
    bytes.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        // Clamped before scaling, since 2.0 would become 65534 and not fit 16 bits; full scale
        // maps to 32767 and -32767.
        const float clipped = std::clamp(samples[i], -1.0f, 1.0f);
        const auto value = static_cast<std::int16_t>(std::lround(clipped * 32767.0f));
        PutLittleEndian(bytes, static_cast<std::uint16_t>(value), 2);
    }
    _file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!_file) {
        Fail("cannot be written (is the disk full?)");
        return;
    }
    // Counted only once the stream has accepted the whole block.
    _frames += frameCount;
}

bool WavWriter::Close() {
    if (_closed) return Ok();
    // Set before the error check, so that a second call or the destructor does not repeat the work
    // even after a failure.
    _closed = true;
    if (!Ok()) return false;
    const std::vector<char> header = Header(_sampleRate, _channels, _frames);
    _file.seekp(0);
    _file.write(header.data(), static_cast<std::streamsize>(header.size()));
    // Closing flushes what is still buffered, so a write error may show up only here; hence the
    // test comes after it.
    _file.close();
    if (!_file) Fail("cannot be finished (is the disk full?)");
    return Ok();
}

}  // namespace engine
