#include "engine/audio/output/voice.h"

#include <AL/alext.h>

namespace engine {
namespace {

constexpr int piecesInLead = 6;

} // namespace

Voice::Voice(std::unique_ptr<SampleStream> played, float lead)
    : stream(std::move(played)), piece(static_cast<size_t>(lead * stream->rate / piecesInLead) * stream->channels) {
    alGenSources(1, &source);
    if (source)
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
}

Voice::~Voice() {
    if (!source)
        return;
    alDeleteSources(1, &source);
    alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
}

void Voice::Update(const Mix& mix) {
    if (!source)
        return;
    alSourcef(source, AL_GAIN, mix.gain);
    alSourcef(source, AL_PITCH, mix.pitch);
    alSource3f(source, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z); // it is right-handed

    // The state is read before feeding: started again with played pieces still queued, it would repeat them.
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    Feed(mix);
    if (mix.paused && state == AL_PLAYING)
        alSourcePause(source);
    else if (!mix.paused && state != AL_PLAYING && idleBuffers.size() < buffers.size())
        alSourcePlay(source);
}

void Voice::Feed(const Mix& mix) {
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played)
        alSourceUnqueueBuffers(source, 1, &idleBuffers.emplace_back());

    const auto wanted = static_cast<size_t>(piecesInLead * std::max(mix.pitch, 1.0f));
    while (buffers.size() - idleBuffers.size() < wanted) {
        const size_t count = ReadPiece(mix.loop);
        if (count == 0)
            return;
        if (idleBuffers.empty()) {
            alGenBuffers(1, &buffers.emplace_back());
            idleBuffers.push_back(buffers.back());
        }
        alBufferData(idleBuffers.back(), stream->channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
                     piece.data(), static_cast<ALsizei>(count * sizeof(float)), stream->rate);
        alSourceQueueBuffers(source, 1, &idleBuffers.back());
        idleBuffers.pop_back();
    }
}

size_t Voice::ReadPiece(bool loop) {
    size_t count = stream->Read(piece);
    for (size_t more = 1; loop && more > 0 && count < piece.size(); count += more) {
        stream->Seek(0);
        more = stream->Read(std::span(piece).subspan(count));
    }
    return count;
}

} // namespace engine
