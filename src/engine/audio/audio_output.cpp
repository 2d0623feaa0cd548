/*
 * Plays clips through OpenAL. AudioOutput opens a device and publishes it in currentDevice, a weak
 * pointer from which each new Voice takes a share of its own. The device holds one buffer per
 * clip, which voices of that clip have in common, and closes when the output and the last voice
 * have let go of it. With no device, Make returns null, SetVolume does nothing and Listen returns
 * silence.
 */
#include "engine/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/base/log.h"

namespace dw {

class AudioDevice {
 public:
  AudioDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    alcMakeContextCurrent(context_);
  }

  ~AudioDevice() {
    // Buffers can be deleted only while their context is current, and the context has to be
    // released before it is destroyed, so the order of these calls matters.
    for (const Upload& upload : uploads_) alDeleteBuffers(1, &upload.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  ALCdevice* Handle() const { return device_; }

  ALuint BufferOf(const AudioClipPtr& clip) {
    for (const Upload& upload : uploads_) {
      // An expired entry locks to null and so cannot match, even if a new clip has been given the
      // old one's address.
      if (upload.clip.lock() == clip) return upload.buffer;
    }
    // Buffers of dead clips are dropped when a new one is needed. None of them is still attached
    // to a source, because a Voice keeps its clip alive.
    std::erase_if(uploads_, [](const Upload& upload) {
      if (upload.clip.expired()) alDeleteBuffers(1, &upload.buffer);
      return upload.clip.expired();
    });

    const SoundData& sound = clip->Sound();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, sound.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 sound.samples.data(), sound.samples.size() * sizeof(int16_t), sound.rate);
    // alBufferData has copied the samples. Don't use `sound` below this line, as the clip may have
    // freed what it refers to.
    clip->LetSamplesGo();
    uploads_.push_back({clip, buffer});
    return buffer;
  }

 private:
  struct Upload {
    std::weak_ptr<const AudioClip> clip;
    ALuint buffer;
  };

  ALCdevice* device_;
  ALCcontext* context_;
  std::vector<Upload> uploads_;
};

namespace {

std::weak_ptr<AudioDevice> currentDevice;

// The system's sound libraries complain on the terminal about every card that they do not find.
ALCdevice* OpenSpeakersQuietly() {
  // The copy of stderr is what the second dup2 restores it from.
  const int terminal = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  dup2(terminal, STDERR_FILENO);
  close(nowhere);
  close(terminal);
  return device;
}

}  // namespace

AudioOutput::AudioOutput(Kind kind) {
  constexpr ALCint kSpeakers[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
  // A loopback device has no hardware to take a format from, so the context must be told one.
  // Listen relies on it being mono floats.
  constexpr ALCint kLoopback[] = {ALC_FORMAT_CHANNELS_SOFT,
                                  ALC_MONO_SOFT,
                                  ALC_FORMAT_TYPE_SOFT,
                                  ALC_FLOAT_SOFT,
                                  ALC_FREQUENCY,
                                  kLoopbackRate,
                                  0};
  const bool loopback = kind == Kind::Loopback;
  ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSpeakersQuietly();
  if (auto* context =
          device ? alcCreateContext(device, loopback ? kLoopback : kSpeakers) : nullptr) {
    currentDevice = device_ = std::make_shared<AudioDevice>(device, context);
    return;
  }
  // Reached with a device when its context could not be made; the game then runs as if there were
  // none.
  if (device) alcCloseDevice(device);
  LogWarning("There is no sound device, so the game is silent");
}

AudioOutput::~AudioOutput() {
  SetVolume(0);  // voices keep the device until they end
  currentDevice.reset();
}

void AudioOutput::SetVolume(float volume) {
  if (device_) alListenerf(AL_GAIN, volume);
}

std::vector<float> AudioOutput::Listen(double seconds) {
  // The samples start at zero, which is the answer when there is no device. Half a second is 22050
  // of them.
  std::vector<float> samples(std::lround(seconds * kLoopbackRate));
  if (device_) alcRenderSamplesSOFT(device_->Handle(), samples.data(), samples.size());
  return samples;
}

std::unique_ptr<Voice> Voice::Make(const AudioClipPtr& clip, double startSeconds) {
  ALuint source = 0;
  if (!currentDevice.expired()) alGenSources(1, &source);
  // The source is still 0 when there is no device, and also when alGenSources fails for want of a
  // free one.
  if (!source) return nullptr;
  std::unique_ptr<Voice> voice(new Voice(source, clip));
  alSourcef(source, AL_SEC_OFFSET, static_cast<float>(startSeconds));
  return voice;
}

// Building device_ from an expired currentDevice would throw, so Make checks that first. It must
// be set before BufferOf is called through it.
Voice::Voice(unsigned source, AudioClipPtr clip)
    : device_(currentDevice), clip_(std::move(clip)), source_(source) {
  alSourcei(source_, AL_BUFFER, device_->BufferOf(clip_));
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);  // stereo stays as mixed
}

// This runs before the members are released, so the context still exists, and the source is gone
// before its buffer can be deleted.
Voice::~Voice() { alDeleteSources(1, &source_); }

void Voice::Set(float volume, bool loops, bool running) {
  alSourcef(source_, AL_GAIN, volume);
  alSourcei(source_, AL_LOOPING, loops);
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  // A stopped source has played to its end and is not started again, or every later call would
  // replay it.
  if (running && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source_);
  if (!running && state == AL_PLAYING) alSourcePause(source_);
}

}  // namespace dw
