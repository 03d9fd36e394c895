#pragma once
// WavWriter: writes sound to a WAV file as 16-bit PCM, the format every player and sound
// tool reads. Samples arrive as floats (-1..1, interleaved) in as many pieces as the caller
// likes, so a whole run's mix streams to disk instead of waiting in memory; Close() writes
// the sizes into the header. Values beyond full scale are clipped here, the file being the
// end of the line. Failures are values: the writer says what went wrong, naming the file.
// Needs nothing but the standard library.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace engine {

class WavWriter {
public:
    // Opens (replaces) the file; Ok() tells whether that worked.
    WavWriter(std::filesystem::path path, int sampleRate, int channels);
    ~WavWriter();  // closes, if Close() was not called
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    bool Ok() const { return _error.empty(); }
    const std::string& Error() const { return _error; }

    void Write(const float* samples, std::size_t frameCount);
    // Finishes the header; false (with Error()) when the file could not be written.
    bool Close();

    std::uint64_t FramesWritten() const { return _frames; }

private:
    void Fail(const std::string& what);

    std::filesystem::path _path;
    int _sampleRate;
    int _channels;
    std::ofstream _file;
    std::uint64_t _frames = 0;
    bool _closed = false;
    std::string _error;
};

}  // namespace engine
