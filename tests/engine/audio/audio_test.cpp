/*
 * Checks a single audio source, with and without an output device, and the reading of WAV data.
 * Without a device the tests step the time and read the source's position; with a loopback device
 * they listen to the samples that come out. Most use the same one-second chime, whose silent first
 * half and sounding second half show which part is being played.
 */
#include "engine/audio/audio_source.h"
#include "engine/base/clock.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "support/support.h"

namespace dw {
namespace {

using test::StepSeconds;

// Half a second of silence, then half a second of a tone.
std::string Chime() {
  // 22050 samples at 22050 per second last one second. The tone peaks at 0.5, well above the 0.2
  // that the tests ask for.
  std::vector<float> samples(22050);
  for (size_t i = samples.size() / 2; i < samples.size(); ++i) samples[i] = std::sin(i * 0.1f) / 2;
  return WriteWav(SoundData::FromFloats(samples, 1, 22050));
}

AudioSource& SourceOf(std::string wav) {
  test::AddResources({{"Test/sound.wav", std::move(wav)}});
  return Template::FromText(R"({"components": {"AudioSource": {"clip": "Test/sound"}}})")
      .Instantiate()
      .Require<AudioSource>();
}

TEST(AudioSource, KeepsRealTimeWithoutADevice) {
  AudioSource& source = SourceOf(Chime());
  Time::SetScale(0);
  source.Play(0.5f);
  EXPECT_TRUE(source.IsPlaying());
  StepSeconds(1.25);
  // Of the 1.25 s, the first 0.5 s is the delay asked of Play, even though the time scale is zero.
  EXPECT_NEAR(source.Position(), 0.75f, 0.02f);

  // A paused source still counts as playing but does not move. It resumes at 0.75 s, and 0.3 s
  // more takes it past its end at 1 s.
  AudioSource::SetAllPaused(true);
  StepSeconds(1);
  EXPECT_TRUE(source.IsPlaying());
  AudioSource::SetAllPaused(false);
  StepSeconds(0.3);
  EXPECT_FALSE(source.IsPlaying());

  source.SetLoops(true);
  source.Play();
  source.SetPosition(0.9f);
  // 0.9 + 2.2 = 3.1 s, which is 0.1 s into a later round of the loop.
  StepSeconds(2.2);
  EXPECT_NEAR(source.Position(), 0.1f, 0.02f);
  source.Play();
  EXPECT_EQ(source.Position(), 0);

  source.GetNode().SetActive(false);
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, IsHeardAsItsControlsSay) {
  AudioOutput output(AudioOutput::Kind::Loopback);
  ASSERT_TRUE(output.IsOpen());
  const auto loudness = [&] {
    output.Listen(0.03);  // changes are faded in
    return std::ranges::max(output.Listen(0.02));
  };
  AudioSource& source = SourceOf(Chime());
  source.Play();
  EXPECT_LT(loudness(), 0.001f);
  source.SetPosition(0.5f);
  const float full = loudness();
  EXPECT_GT(full, 0.2f);
  source.SetVolume(0.5f);
  EXPECT_NEAR(loudness(), full / 2, 0.02f);

  for (const auto hold : {AudioSource::SetAllPaused, Scene::SendBackground}) {
    hold(true);
    // A second is more than what remains of the chime, so a source that ran on while held would
    // have ended by now.
    output.Listen(1);
    EXPECT_LT(loudness(), 0.001f);
    hold(false);
    EXPECT_NEAR(loudness(), full / 2, 0.02f) << "it goes on from where it was";
  }

  // The delay still holds after the position is moved into the tone: silence at first, and sound
  // once 0.25 s have passed.
  source.Play(0.2f);
  source.SetPosition(0.5f);
  EXPECT_LT(loudness(), 0.01f);
  StepSeconds(0.25);
  EXPECT_GT(loudness(), 0.1f);
  Destroy(source.GetNode());
  EXPECT_LT(loudness(), 0.01f);
}

// The device keeps the samples that it is given, and the clip lets its own go: a later device is
// given them again from the file.
TEST(AudioSource, IsHeardOnEveryDeviceThatPlaysIt) {
  AudioSource& source = SourceOf(Chime());
  for (int device = 0; device < 2; ++device) {
    AudioOutput output(AudioOutput::Kind::Loopback);
    ASSERT_TRUE(output.IsOpen());
    source.Play();
    source.SetPosition(0.5f);
    output.Listen(0.03);
    EXPECT_GT(std::ranges::max(output.Listen(0.02)), 0.2f) << device;
    // The length must stay known although the clip has let its samples go.
    EXPECT_NEAR(source.Clip()->Seconds(), 1, 1e-3);
    source.Stop();
  }
}

TEST(AudioSource, ReadsItsFileOnlyWhenPlayedAndADamagedOneIsOneFault) {
  test::LogCapture log;
  // The first 100 bytes keep the header, which promises far more samples than follow.
  AudioSource& source = SourceOf(Chime().substr(0, 100));
  EXPECT_FALSE(log.Has("FAULT"));
  test::ExpectFaults(1);
  // Opened only now, after the check that loading the source alone reported nothing. The two calls
  // to Play must log one fault between them.
  const AudioOutput output(AudioOutput::Kind::Loopback);
  source.Play();
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(log.Has("Test/sound.wav") && log.Has("cut short"));
}

TEST(Wav, SkipsUnknownChunksAndRefusesOtherEncodings) {
  const float samples[] = {0, 2, -2, 0.5f};
  std::string wav = WriteWav(SoundData::FromFloats(samples, 2, 8000));
  // The inserted chunk has a four-letter name, a length of 1, one byte of data and a padding byte
  // to keep chunks even, ten bytes in all. The length is passed because the text contains zeros.
  const SoundData sound = ReadWav(std::string(wav).insert(12, std::string("note\1\0\0\0x\0", 10)));
  // Samples beyond full scale are clamped, so 2 becomes 32767, and 0.5 * 32767 = 16383.5 is
  // rounded to 16384.
  EXPECT_THAT(sound, testing::FieldsAre(2, 8000, testing::ElementsAre(0, 32767, -32767, 16384)));
  // Byte 34 of a plain WAV header holds the bits per sample, so this claims 24-bit data.
  wav[34] = 24;
  EXPECT_THAT(test::ErrorOf([&] { ReadWav(wav); }), testing::HasSubstr("16-bit"));
}

}  // namespace
}  // namespace dw
