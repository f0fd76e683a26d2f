#include "engine/audio/sound_file.h"

#include "engine/base/errors.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <numeric>

namespace engine {
namespace {

/// A file in memory, as the codec library wants to see it.
class MemoryFile {
public:
    explicit MemoryFile(const Bytes& contents) : contents(contents) {}
    explicit MemoryFile(Bytes& output) : contents(output), output(&output) {}
    MemoryFile(const MemoryFile&) = delete;
    ~MemoryFile() { sf_close(handle); }

    SNDFILE* Open(SF_INFO& info) {
        static SF_VIRTUAL_IO functions{&Length, &Seek, &Read, &Write, &Tell};
        static std::mutex opening; // the library keeps the outcome of opening in a global
        const std::scoped_lock lock(opening);
        handle = sf_open_virtual(&functions, output ? SFM_WRITE : SFM_READ, &info, this);
        if (!handle)
            throw Error(output ? sf_strerror(nullptr) : "it is not a sound file");
        return handle;
    }

private:
    static MemoryFile& Of(void* file) { return *static_cast<MemoryFile*>(file); }
    static sf_count_t Length(void* file) { return std::ssize(Of(file).contents); }
    static sf_count_t Tell(void* file) { return Of(file).position; }

    static sf_count_t Seek(sf_count_t offset, int from, void* file) {
        const sf_count_t origin = from == SEEK_SET ? 0 : from == SEEK_CUR ? Tell(file) : Length(file);
        return Of(file).position = std::max<sf_count_t>(origin + offset, 0);
    }

    static sf_count_t Read(void* into, sf_count_t wanted, void* file) {
        const sf_count_t count = std::clamp<sf_count_t>(Length(file) - Tell(file), 0, wanted);
        if (count > 0)
            std::memcpy(into, Of(file).contents.data() + Tell(file), count);
        Of(file).position += count;
        return count;
    }

    static sf_count_t Write(const void* from, sf_count_t count, void* file) {
        Bytes& output = *Of(file).output;
        output.resize(std::max(Length(file), Tell(file) + count));
        std::copy_n(static_cast<const uint8_t*>(from), count, output.begin() + Tell(file));
        Of(file).position += count;
        return count;
    }

    const Bytes& contents;
    Bytes* output = nullptr;
    sf_count_t position = 0;
    SNDFILE* handle = nullptr;
};

class Decoder : public SampleStream {
public:
    struct Source {
        std::shared_ptr<const Bytes> bytes;
        MemoryFile file{*bytes};
        SF_INFO info{};
        SNDFILE* handle = file.Open(info);
    };

    explicit Decoder(std::unique_ptr<Source> opened)
        : SampleStream(opened->info.channels, opened->info.samplerate), source(std::move(opened)) {}

    size_t Read(std::span<float> samples) override {
        return std::max<sf_count_t>(sf_read_float(source->handle, samples.data(), std::ssize(samples)), 0);
    }
    void Seek(int64_t frame) override { sf_seek(source->handle, std::min(frame, source->info.frames), SEEK_SET); }

private:
    std::unique_ptr<Source> source;
};

uint32_t OggChecksum(ByteView page) {
    uint32_t sum = 0;
    for (const uint8_t byte : page) {
        sum ^= uint32_t{byte} << 24;
        for (int bit = 0; bit < 8; ++bit)
            sum = sum << 1 ^ (sum >> 31 ? 0x04c11db7 : 0);
    }
    return sum;
}

/// The encoder numbers each stream at random. This gives every page the same number and mends its checksum.
void FixOggSerial(std::span<uint8_t> file) {
    constexpr size_t serialAt = 14, checksumAt = 22, segmentCountAt = 26, headerSize = 27;
    while (!file.empty()) {
        const auto segments = file.subspan(headerSize, file[segmentCountAt]);
        const auto page = file.first(std::accumulate(segments.begin(), segments.end(), headerSize + segments.size()));
        const auto put = [&](size_t at, uint32_t value) {
            for (size_t i = 0; i < 4; ++i)
                page[at + i] = static_cast<uint8_t>(value >> 8 * i);
        };
        put(serialAt, 1);
        put(checksumAt, 0);
        put(checksumAt, OggChecksum(page));
        file = file.subspan(page.size());
    }
}

} // namespace

OpenedSound OpenSoundFile(std::shared_ptr<const Bytes> file) {
    auto source = std::make_unique<Decoder::Source>(std::move(file));
    const SF_INFO info = source->info;
    if (info.channels < 1 || info.channels > 2 || info.frames <= 0 || info.frames == SF_COUNT_MAX)
        throw Error("it holds no complete mono or stereo sound");
    return {std::make_unique<Decoder>(std::move(source)), info.frames};
}

Bytes EncodeSoundFile(std::span<const float> samples, int channels, int rate, SoundFormat format) {
    Bytes bytes;
    {
        const int kind =
            format == SoundFormat::Ogg ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
        SF_INFO info{.samplerate = rate, .channels = channels, .format = kind};
        MemoryFile file(bytes);
        SNDFILE* handle = file.Open(info);
        constexpr size_t piece = 8192; // the Vorbis encoder puts what it is given on the stack
        for (size_t at = 0; at < samples.size(); at += piece)
            sf_write_float(handle, &samples[at], std::min(piece, samples.size() - at));
    }
    if (format == SoundFormat::Ogg)
        FixOggSerial(bytes);
    return bytes;
}

} // namespace engine
