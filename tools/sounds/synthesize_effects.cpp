// Synthesizes the game's sound effects from their parameter files into 16-bit mono WAV files.
//
// Usage: synthesize_effects SOURCE_FOLDER OUTPUT_FOLDER
// Every NAME.txt in the source folder becomes NAME.wav. An effect is a sum of layers; each layer
// is an oscillator or noise source with a pitch glide, a chain of swept filters, an amplitude
// envelope and optional modulation, and can repeat (clicks, gulps, chimes).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

#include "parameters.h"

namespace {

// Every time in seconds becomes a sample count by multiplying by this rate, and the WAV header
// records it as the playback rate.
constexpr int kSampleRate = 44100;
// ReadEffect holds the effect length to these bounds; at 44100 Hz they are 2205 and 132300
// samples.
constexpr double kShortest = 0.05;
constexpr double kLongest = 3.0;
// Every effect opens and closes with these fades so it never starts or stops with a click.
constexpr double kFadeIn = 0.003;
// Truncated to whole samples in Synthesize: the fade-in is 132 samples (from 132.3) and the
// fade-out 661 (from 661.5).
constexpr double kFadeOut = 0.015;

// kBrown is leaky integrated noise, kClicks a three-sample pulse each period, and kModal a sum of
// decaying partials; only the first four use the pulse width or a plain phase shape.
enum class Wave { kSine, kTriangle, kSquare, kSaw, kNoise, kBrown, kClicks, kModal };

struct WaveName {
  const char* name;
  Wave wave;
};

// Looked up by name when a layer's "wave" line is read.
constexpr WaveName kWaves[] = {{"sine", Wave::kSine},     {"triangle", Wave::kTriangle},
                               {"square", Wave::kSquare}, {"saw", Wave::kSaw},
                               {"noise", Wave::kNoise},   {"brown", Wave::kBrown},
                               {"clicks", Wave::kClicks}, {"modal", Wave::kModal}};

enum class FilterKind { kLowpass, kHighpass, kBandpass };

struct FilterName {
  const char* name;
  FilterKind kind;
};

constexpr FilterName kFilters[] = {{"lowpass", FilterKind::kLowpass},
                                   {"highpass", FilterKind::kHighpass},
                                   {"bandpass", FilterKind::kBandpass}};

// A filter stage whose cutoff moves through the given points, evenly spread over the layer.
struct FilterStage {
  // Resonance is the Q; RunFilter uses k = 1 / resonance, so the default 0.707 gives a flat
  // response with no peak at the cutoff.
  FilterKind kind = FilterKind::kLowpass;
  std::vector<double> cutoffs;
  double resonance = 0.707;
};

struct Layer {
  // The defaults make a 0.2 second 440 Hz sine that sounds once at the start of the effect.
  Wave wave = Wave::kSine;
  // Frequency points in Hz, spread evenly over `glide` seconds (the whole layer when 0) and
  // joined exponentially, as the ear hears pitch.
  std::vector<double> frequencies{440.0};
  double glide = 0.0;
  double start = 0.0;
  double length = 0.2;
  double attack = 0.002;
  // Exponential decay time after the attack; 0 holds the level until the release.
  double decay = 0.0;
  double release = 0.01;
  // When above 0, the envelope is a hump peaking at this fraction of the layer instead.
  double swell = 0.0;
  double gain = 1.0;
  // Only the square wave reads this: the fraction of each period spent at +1.
  double pulseWidth = 0.5;
  double vibratoRate = 0.0, vibratoDepth = 0.0;
  double tremoloRate = 0.0, tremoloDepth = 0.0;
  // Smoothed random movement of loudness (rough) and of pitch (warble): rate in Hz, depth.
  double roughRate = 0.0, roughDepth = 0.0;
  double warbleRate = 0.0, warbleDepth = 0.0;
  // Above 0, the wave goes through a tanh saturator; larger values clip harder.
  double drive = 0.0;
  // Partials are frequency ratios for the modal wave; a partial past the end of partialGains gets
  // 0.5, and one past the end of partialDecays takes the last decay.
  std::vector<double> partials{1.0};
  std::vector<double> partialGains{1.0};
  std::vector<double> partialDecays{1.0};
  std::vector<FilterStage> filters;
  // Repeat sets the count of soundings, interval the seconds between onsets, and intervalGrowth
  // multiplies the interval after each one.
  int repeat = 1;
  double interval = 0.1;
  double intervalGrowth = 1.0;
  double jitter = 0.0;
  double repeatGain = 1.0;
  // Semitone offsets, cycled over the repeats.
  std::vector<double> steps{0.0};
  // Fraction of random detune applied to each sounding's pitch.
  double spread = 0.0;
};

struct Effect {
  double length = 0.5;
  // The peak amplitude of the finished mix after normalizing, not a gain.
  double level = 0.7;
  std::uint64_t seed = 1;
  std::vector<Layer> layers;
};

// Value of a point list spread evenly over `span` seconds, joined exponentially.
double Sweep(const std::vector<double>& points, double t, double span) {
  // A single point, or no span, gives a constant. Otherwise, with points {100, 400}, t = 0.05 and
  // span 0.1, position is 0.5, index 0, fraction 0.5, and the value is 100 * 4^0.5 = 200. Capping
  // the index at size - 2 keeps index + 1 valid once t reaches the span.
  if (points.size() == 1 || span <= 0.0) return points.front();
  const double position = std::clamp(t / span, 0.0, 1.0) * static_cast<double>(points.size() - 1);
  const std::size_t index = std::min(static_cast<std::size_t>(position), points.size() - 2);
  const double fraction = position - static_cast<double>(index);
  return points[index] * std::pow(points[index + 1] / points[index], fraction);
}

// Reads every value from index `from` to the end of the line; when `positive` is set, each one
// must be above 0.
std::vector<double> Numbers(const std::filesystem::path& file, const ParameterLine& line,
                            std::size_t from, bool positive) {
  std::vector<double> numbers;
  for (std::size_t i = from; i < line.values.size(); ++i) {
    numbers.push_back(ParameterNumber(file, line, i));
    if (positive && numbers.back() <= 0.0) RejectParameter(file, line, "must be above 0");
  }
  if (numbers.empty()) RejectParameter(file, line, "missing value");
  return numbers;
}

// Applies one "key values..." line to a layer; returns false when the key is not a layer key.
bool SetLayerValue(const std::filesystem::path& file, const ParameterLine& line, Layer& layer) {
  // Keys with two values read the rate first and the depth second.
  auto number = [&](std::size_t i) { return ParameterNumber(file, line, i); };
  const std::string& key = line.key;
  if (key == "wave") {
    layer.wave = FindNamed(file, line, kWaves, "wave").wave;
  } else if (key == "freq") {
    layer.frequencies = Numbers(file, line, 0, true);
  } else if (key == "glide") {
    layer.glide = number(0);
  } else if (key == "start") {
    layer.start = number(0);
  } else if (key == "length") {
    layer.length = number(0);
  } else if (key == "attack") {
    layer.attack = number(0);
  } else if (key == "decay") {
    layer.decay = number(0);
  } else if (key == "release") {
    layer.release = number(0);
  } else if (key == "swell") {
    layer.swell = number(0);
  } else if (key == "gain") {
    layer.gain = number(0);
  } else if (key == "width") {
    layer.pulseWidth = number(0);
  } else if (key == "vibrato") {
    layer.vibratoRate = number(0);
    layer.vibratoDepth = number(1);
  } else if (key == "tremolo") {
    layer.tremoloRate = number(0);
    layer.tremoloDepth = number(1);
  } else if (key == "rough") {
    layer.roughRate = number(0);
    layer.roughDepth = number(1);
  } else if (key == "warble") {
    layer.warbleRate = number(0);
    layer.warbleDepth = number(1);
  } else if (key == "drive") {
    layer.drive = number(0);
  } else if (key == "partials") {
    layer.partials = Numbers(file, line, 0, true);
  } else if (key == "partgains") {
    layer.partialGains = Numbers(file, line, 0, false);
  } else if (key == "partdecays") {
    layer.partialDecays = Numbers(file, line, 0, true);
  } else if (key == "repeat") {
    layer.repeat = ParameterInteger(file, line, 0);
    layer.interval = number(1);
    // The growth is an optional third value; without it the interval stays the same.
    if (line.values.size() > 2) layer.intervalGrowth = number(2);
  } else if (key == "jitter") {
    layer.jitter = number(0);
  } else if (key == "repeatgain") {
    layer.repeatGain = number(0);
  } else if (key == "steps") {
    layer.steps = Numbers(file, line, 0, false);
  } else if (key == "spread") {
    layer.spread = number(0);
  } else {
    // Any other key must name a filter kind; each such line appends one more stage, so filters
    // chain in the order they appear in the file.
    const auto found = std::find_if(std::begin(kFilters), std::end(kFilters),
                                    [&](const FilterName& f) { return key == f.name; });
    if (found == std::end(kFilters)) return false;
    FilterStage stage;
    stage.kind = found->kind;
    // "q N" after the cutoffs sets the resonance.
    std::size_t count = line.values.size();
    // For "lowpass 8000 500 q 4", count starts at 4, the resonance becomes 4, count drops to 2 and
    // the cutoffs are {8000, 500}.
    if (count >= 2 && line.values[count - 2] == "q") {
      stage.resonance = number(count - 1);
      count -= 2;
    }
    for (std::size_t i = 0; i < count; ++i) stage.cutoffs.push_back(number(i));
    if (stage.cutoffs.empty()) RejectParameter(file, line, "missing cutoff");
    layer.filters.push_back(stage);
  }
  return true;
}

Effect ReadEffect(const std::filesystem::path& file) {
  Effect effect;
  for (const ParameterLine& line : ReadParameterFile(file)) {
    // A "layer" line opens a new layer, and every later line belongs to it. Effect keys are read
    // only before the first layer, so a "length" after one sets the layer's length.
    if (line.key == "layer") {
      effect.layers.emplace_back();
    } else if (!effect.layers.empty()) {
      if (!SetLayerValue(file, line, effect.layers.back())) {
        RejectParameter(file, line, "unknown layer setting");
      }
    } else if (line.key == "length") {
      effect.length = ParameterNumber(file, line, 0);
      if (effect.length < kShortest || effect.length > kLongest) {
        RejectParameter(file, line, "an effect lasts 0.05 to 3 seconds");
      }
    } else if (line.key == "level") {
      effect.level = ParameterNumber(file, line, 0);
      if (effect.level <= 0.0 || effect.level > 0.95) RejectParameter(file, line, "0..0.95");
    } else if (line.key == "seed") {
      effect.seed = static_cast<std::uint64_t>(ParameterInteger(file, line, 0));
    } else {
      RejectParameter(file, line, "unknown setting");
    }
  }
  // An effect with no layer prints its path and ends the program with status 1.
  if (effect.layers.empty()) {
    std::cerr << file.string() << ": no layers\n";
    std::exit(1);
  }
  return effect;
}

// A state-variable filter in the trapezoidal form, stable while its cutoff sweeps.
struct FilterState {
  double ic1 = 0.0, ic2 = 0.0;
};

double RunFilter(const FilterStage& stage, FilterState& state, double input, double cutoff) {
  // The cutoff is capped at 0.45 of the sample rate (19845 Hz) to keep tan away from its pole at
  // half the rate. The coefficients are recomputed each sample because the cutoff may sweep.
  const double g = std::tan(std::numbers::pi * std::min(cutoff, 0.45 * kSampleRate) / kSampleRate);
  const double k = 1.0 / stage.resonance;
  const double a1 = 1.0 / (1.0 + g * (g + k));
  const double a2 = g * a1;
  const double a3 = g * a2;
  const double v3 = input - state.ic2;
  const double v1 = a1 * state.ic1 + a2 * v3;
  const double v2 = state.ic2 + a2 * state.ic1 + a3 * v3;
  // Each integrator state is updated trapezoidally; v2 is the lowpass output, v1 the bandpass, and
  // the highpass is what remains of the input.
  state.ic1 = 2.0 * v1 - state.ic1;
  state.ic2 = 2.0 * v2 - state.ic2;
  switch (stage.kind) {
    case FilterKind::kLowpass:
      return v2;
    case FilterKind::kHighpass:
      return input - k * v1 - v2;
    case FilterKind::kBandpass:
      // Scaling by k gives the bandpass unity gain at its centre, whatever the resonance.
      return v1 * k;
  }
  return v2;
}

// Smoothed noise: a new random target every 1/rate seconds, approached along a cosine curve.
struct Wander {
  double from = 0.0, to = 0.0, position = 1.0;
};

double NextWander(Wander& wander, double rate, ToolRandom& random) {
  // Position advances rate / 44100 per sample, so at 10 Hz a new target comes every 4410 samples.
  // The initial position of 1.0 draws the first target on the first call, starting from 0.
  wander.position += rate / kSampleRate;
  if (wander.position >= 1.0) {
    wander.position -= std::floor(wander.position);
    wander.from = wander.to;
    wander.to = ToolRandomSigned(random);
  }
  // The half-cosine blend makes each move start and end with zero slope.
  const double blend = 0.5 - 0.5 * std::cos(std::numbers::pi * wander.position);
  return wander.from + (wander.to - wander.from) * blend;
}

double Envelope(const Layer& layer, double t) {
  if (layer.swell > 0.0) {
    // With swell 0.25 and length 0.4, the peak falls at 0.1 s; at t = 0.05, x is 0.5 and the level
    // is sin(pi/4), about 0.707.
    const double peak = layer.swell * layer.length;
    const double x = t < peak ? t / peak : (layer.length - t) / (layer.length - peak);
    return std::sin(0.5 * std::numbers::pi * std::clamp(x, 0.0, 1.0));
  }
  // Otherwise the level rises linearly over the attack, decays exponentially after it, and falls
  // linearly to 0 over the final `release` seconds.
  double amplitude = layer.attack > 0.0 ? std::min(1.0, t / layer.attack) : 1.0;
  if (layer.decay > 0.0 && t > layer.attack)
    amplitude *= std::exp(-(t - layer.attack) / layer.decay);
  const double left = layer.length - t;
  if (layer.release > 0.0 && left < layer.release) amplitude *= std::max(0.0, left / layer.release);
  return amplitude;
}

// Adds one sounding of a layer, pitched by `pitch` and scaled by `gain`, from sample `offset`.
void RenderLayer(const Layer& layer, double pitch, double gain, long offset,
                 std::vector<double>& mix, ToolRandom& random) {
  // Samples before the mix start are skipped and rendering stops at the mix end, so a layer longer
  // than the effect is cut off.
  const long count = static_cast<long>(layer.length * kSampleRate);
  std::vector<FilterState> states(layer.filters.size());
  Wander rough, warble;
  double phase = 0.0, brown = 0.0, vibratoPhase = 0.0, tremoloPhase = 0.0;
  std::vector<double> partialPhases(layer.partials.size(), 0.0);
  // A glide of 0 spreads the frequency points over the whole layer.
  const double glide = layer.glide > 0.0 ? layer.glide : layer.length;
  for (long n = 0; n < count; ++n) {
    const long at = offset + n;
    if (at < 0) continue;
    if (at >= static_cast<long>(mix.size())) break;
    const double t = static_cast<double>(n) / kSampleRate;
    double frequency = Sweep(layer.frequencies, t, glide) * pitch;
    if (layer.vibratoDepth > 0.0) {
      vibratoPhase += layer.vibratoRate / kSampleRate;
      frequency *= 1.0 + layer.vibratoDepth * std::sin(2.0 * std::numbers::pi * vibratoPhase);
    }
    if (layer.warbleDepth > 0.0) {
      frequency *= 1.0 + layer.warbleDepth * NextWander(warble, layer.warbleRate, random);
    }
    // The step is the phase increment per sample; the click pulse uses 3 * step so it lasts three
    // samples at any pitch.
    const double step = frequency / kSampleRate;
    phase += step;
    phase -= std::floor(phase);
    double value = 0.0;
    switch (layer.wave) {
      case Wave::kSine:
        value = std::sin(2.0 * std::numbers::pi * phase);
        break;
      case Wave::kTriangle:
        // Rises from -1 at phase 0 to +1 at phase 0.5, then falls back to -1.
        value = 1.0 - 4.0 * std::abs(phase - 0.5);
        break;
      case Wave::kSquare:
        value = phase < layer.pulseWidth ? 1.0 : -1.0;
        break;
      case Wave::kSaw:
        value = 2.0 * phase - 1.0;
        break;
      case Wave::kNoise:
        value = ToolRandomSigned(random);
        break;
      case Wave::kBrown:
        // The 0.995 leak pulls the sum back toward 0 so the brown noise does not drift without
        // bound.
        brown = brown * 0.995 + ToolRandomSigned(random) * 0.1;
        value = brown;
        break;
      case Wave::kClicks:
        // A narrow pulse each period: the stick-slip of a hinge or the teeth of a zipper.
        value = phase < step * 3.0 ? 1.0 : 0.0;
        break;
      case Wave::kModal:
        for (std::size_t p = 0; p < layer.partials.size(); ++p) {
          const double ratio = layer.partials[p];
          const double partGain = p < layer.partialGains.size() ? layer.partialGains[p] : 0.5;
          const double partDecay =
              p < layer.partialDecays.size() ? layer.partialDecays[p] : layer.partialDecays.back();
          // A partial at or above 0.45 of the rate is skipped for that sample, which stops it from
          // aliasing when vibrato or a glide pushes it high.
          if (frequency * ratio >= 0.45 * kSampleRate) continue;
          partialPhases[p] += frequency * ratio / kSampleRate;
          partialPhases[p] -= std::floor(partialPhases[p]);
          value += partGain * std::exp(-t / partDecay) *
                   std::sin(2.0 * std::numbers::pi * partialPhases[p]);
        }
        break;
    }
    for (std::size_t f = 0; f < layer.filters.size(); ++f) {
      // The cutoffs always sweep over the whole layer length, unlike the frequencies, which follow
      // `glide`.
      value = RunFilter(layer.filters[f], states[f], value,
                        Sweep(layer.filters[f].cutoffs, t, layer.length));
    }
    // Dividing by tanh(drive) keeps a full-scale input at 1 after saturation.
    if (layer.drive > 0.0) value = std::tanh(value * layer.drive) / std::tanh(layer.drive);
    double amplitude = Envelope(layer, t) * gain * layer.gain;
    if (layer.tremoloDepth > 0.0) {
      tremoloPhase += layer.tremoloRate / kSampleRate;
      // The tremolo swings the amplitude between 1 and 1 - depth.
      amplitude *=
          1.0 - layer.tremoloDepth * (0.5 + 0.5 * std::sin(2.0 * std::numbers::pi * tremoloPhase));
    }
    if (layer.roughDepth > 0.0) {
      amplitude *=
          std::max(0.0, 1.0 + layer.roughDepth * NextWander(rough, layer.roughRate, random));
    }
    mix[static_cast<std::size_t>(at)] += value * amplitude;
  }
}

// One generator, seeded from the effect, serves every layer in order, so the same file always
// gives the same sound; changing an earlier layer changes the random draws of later ones.
std::vector<double> Synthesize(const Effect& effect) {
  std::vector<double> mix(static_cast<std::size_t>(effect.length * kSampleRate), 0.0);
  ToolRandom random;
  SeedToolRandom(random, effect.seed);
  for (const Layer& layer : effect.layers) {
    // With start 0, interval 0.1, growth 0.5 and repeat 3, the onsets are 0, 0.1 and 0.15 s.
    double at = layer.start, interval = layer.interval, gain = 1.0;
    for (int i = 0; i < layer.repeat; ++i) {
      const double shift = layer.jitter * ToolRandomSigned(random);
      const double detune = layer.spread * ToolRandomSigned(random);
      const double semitones = layer.steps[static_cast<std::size_t>(i) % layer.steps.size()];
      // A step of 12 doubles the pitch; the detune then scales it by up to plus or minus `spread`.
      const double pitch = std::pow(2.0, semitones / 12.0) * (1.0 + detune);
      // Jitter that would move an onset before 0 is clamped to the start.
      RenderLayer(layer, pitch, gain, std::lround(std::max(0.0, at + shift) * kSampleRate), mix,
                  random);
      at += interval;
      interval *= layer.intervalGrowth;
      gain *= layer.repeatGain;
    }
  }
  // Take out any offset the noise or asymmetric waves left, then set the peak and fade the ends.
  double previousIn = 0.0, previousOut = 0.0;
  // The pole of a one-pole highpass near 20 Hz, about 0.99715, used as a DC blocker.
  const double pole = std::exp(-2.0 * std::numbers::pi * 20.0 / kSampleRate);
  for (double& sample : mix) {
    const double out = sample - previousIn + pole * previousOut;
    previousIn = sample;
    previousOut = out;
    sample = out;
  }
  double peak = 0.0;
  for (double sample : mix) peak = std::max(peak, std::abs(sample));
  // A silent mix keeps a scale of 0 rather than dividing by zero.
  const double scale = peak > 0.0 ? effect.level / peak : 0.0;
  const std::size_t fadeIn = static_cast<std::size_t>(kFadeIn * kSampleRate);
  const std::size_t fadeOut = static_cast<std::size_t>(kFadeOut * kSampleRate);
  for (std::size_t n = 0; n < mix.size(); ++n) {
    double fade = 1.0;
    // The fade is squared for a gentler curve; the last sample has 0 left, so it ends at exactly
    // 0.
    if (n < fadeIn) fade = static_cast<double>(n) / fadeIn;
    const std::size_t left = mix.size() - 1 - n;
    if (left < fadeOut) fade = std::min(fade, static_cast<double>(left) / fadeOut);
    mix[n] *= scale * fade * fade;
  }
  return mix;
}

void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
  // Writes the low byte first, as WAV requires.
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::vector<std::uint8_t> WaveFileBytes(const std::vector<double>& samples) {
  // Two bytes per 16-bit mono sample.
  const std::uint32_t dataSize = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<std::uint8_t> bytes;
  bytes.reserve(44 + dataSize);
  auto tag = [&](const char* text) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(text[i]));
  };
  tag("RIFF");
  // The RIFF size counts everything after its first 8 bytes: 36 header bytes plus the data.
  PutLittleEndian(bytes, 36 + dataSize, 4);
  tag("WAVE");
  tag("fmt ");
  PutLittleEndian(bytes, 16, 4);
  PutLittleEndian(bytes, 1, 2);  // PCM
  PutLittleEndian(bytes, 1, 2);  // mono
  PutLittleEndian(bytes, kSampleRate, 4);
  // The byte rate is the rate times 2 bytes, and each frame (block align) is 2 bytes.
  PutLittleEndian(bytes, kSampleRate * 2, 4);
  PutLittleEndian(bytes, 2, 2);
  PutLittleEndian(bytes, 16, 2);
  tag("data");
  PutLittleEndian(bytes, dataSize, 4);
  for (double sample : samples) {
    // A level of 0.7 puts the peak near 22937, well inside the clamp.
    const long value = std::clamp(std::lround(sample * 32767.0), -32000L, 32000L);
    // The cast through int16_t writes negative samples as their two's-complement bits.
    PutLittleEndian(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(value)), 2);
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  return GenerateFiles(argc, argv, "synthesize_effects", ".wav",
                       [](const std::filesystem::path& file) {
                         // Each source file is read, synthesized and encoded as WAV bytes.
                         return WaveFileBytes(Synthesize(ReadEffect(file)));
                       });
}
