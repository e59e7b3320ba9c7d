/*
 * Turns a score into 16-bit samples by adding up sine waves. renderScore feeds the lines in order
 * to one Performance, whose tempo, voice and time carry over from line to line, so a voice must be
 * chosen before the first note. Notes are added to one buffer of doubles, where voices and ringing
 * notes may overlap. Only at the end is that buffer folded, if the score loops, and scaled to the
 * chosen peak.
 */
#include "tools/pack/score.h"

#include <map>

#include "platform/stage/samples.h"
#include "platform/stage/text.h"
#include "tools/pack/sources.h"

namespace parlow::pack {
namespace {

// Every instrument is a handful of sine waves, so none can sound harsh.
struct Partial {
  // A multiple of the note's frequency; 2 is the octave above it.
  double ratio;
  double level;
  double fade;  // per second, exponential
};

struct Instrument {
  double attack;   // seconds
  double release;  // seconds that it rings on after the note
  std::vector<Partial> partials;
};

const std::map<std::string, Instrument, std::less<>> kInstruments = {
    {"musicbox", {0.004, 1.2, {{1, 1, 2.4}, {2, 0.22, 4}, {4, 0.07, 9}}}},
    {"harp", {0.008, 0.5, {{1, 1, 3}, {2, 0.35, 5}, {3, 0.12, 8}}}},
    {"flute", {0.07, 0.18, {{1, 1, 0.35}, {2, 0.16, 0.6}, {3, 0.04, 0.9}}}},
    {"bass", {0.015, 0.2, {{1, 1, 1.5}, {2, 0.45, 2.5}, {3, 0.14, 4}}}},
    {"wood", {0.002, 0.08, {{1, 1, 38}, {2.4, 0.4, 60}, {3.9, 0.15, 90}}}},
};

// "C4", "F#5", "Bb3".
std::optional<double> frequency(std::string_view note) {
  // A letter's index in this string is its semitone above C, with blanks for the black keys: E is
  // 4, F 5, A 9. "Bb3" gives 11 - 1 - 9 = 1, thus 440 * 2^(-1 + 1/12), about 233 Hz.
  const size_t letter = std::string_view("C D EF G A B").find(note.substr(0, 1));
  if (note.size() < 2 || letter == std::string_view::npos) return std::nullopt;
  const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
  const std::optional<int> octave = parseInt(note.substr(accidental == 0 ? 1 : 2));
  if (!octave) return std::nullopt;
  return 440 * std::exp2(*octave - 4 + (static_cast<double>(letter) + accidental - 9) / 12);
}

class Performance {
 public:
  // Whether the line is understood.
  bool play(std::string_view line) {
    std::vector<std::string_view> words = split(line.substr(0, line.find("//")), ' ');
    std::erase_if(words, [](std::string_view word) { return word.empty() || word == "|"; });
    if (words.empty()) return true;
    const double number = parseReal(words.back()).value_or(0);
    if (words[0] == "loop") return looped_ = true;
    if (words[0] == "tempo") return (tempo_ = number) > 0;
    if (words[0] == "peak") return (peak_ = number) > 0 && peak_ < 1;
    if (words[0] == "voice") return words.size() == 3 && startVoice(words[1], number);
    return instrument_ != nullptr &&
           std::ranges::all_of(words, [this](auto word) { return playChord(word); });
  }

  std::vector<int16_t> finish() {
    if (looped_) {
      // What rings past the end sounds at the start, so the seam cannot be heard.
      const size_t length = sampleAt(end_);
      // A tail longer than the loop wraps round more than once. The resize below also adds silence
      // when the score ends in rests.
      for (size_t i = length; i < mix_.size(); ++i) mix_[i % length] += mix_[i];
      mix_.resize(length);
    }
    // Not zero, so that a silent score does not divide by zero.
    double loudest = 1e-9;
    for (const double value : mix_) loudest = std::max(loudest, std::abs(value));
    std::vector<int16_t> samples;
    samples.reserve(mix_.size());
    // The loudest sample lands on the peak, 16383 for 0.5, so voice levels matter only relative to
    // one another.
    for (const double value : mix_)
      samples.push_back(static_cast<int16_t>(value / loudest * peak_ * INT16_MAX));
    return samples;
  }

 private:
  static size_t sampleAt(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

  bool startVoice(std::string_view instrument, double level) {
    const auto found = kInstruments.find(instrument);
    if (found == kInstruments.end()) return false;
    instrument_ = &found->second;
    level_ = level;
    // Each voice starts again at the beginning and sounds along with the earlier ones; end_ is
    // kept, and so marks the end of the longest.
    time_ = 0;
    return true;
  }

  // "C4+E4/2" is two notes for two beats, "-" a rest of one.
  bool playChord(std::string_view word) {
    const auto parts = split(word, '/');
    // At tempo 120, "C4+E4/2" lasts 2 * 60 / 120 = 1 second. A malformed length counts as 0 and is
    // refused.
    const double seconds = (parts.size() == 1 ? 1 : parseReal(parts[1]).value_or(0)) * 60 / tempo_;
    if (seconds <= 0) return false;
    for (const std::string_view note : split(parts[0], '+')) {
      if (note == "-") continue;
      const std::optional<double> hertz = frequency(note);
      if (!hertz) return false;
      sound(*hertz, seconds);
    }
    time_ += seconds;
    end_ = std::max(end_, time_);
    return true;
  }

  void sound(double hertz, double seconds) {
    const size_t first = sampleAt(time_);
    const size_t count = sampleAt(seconds + instrument_->release);
    mix_.resize(std::max(mix_.size(), first + count));
    for (size_t i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      const double swell = std::min(t / instrument_->attack, 1.0);
      // Stays at 1 until the note ends, then falls in a straight line to 0: with the harp's
      // release of 0.5, a note of 1 second is at half strength after 1.25.
      const double damper = std::min((seconds + instrument_->release - t) / instrument_->release, 1.0);
      for (const Partial& partial : instrument_->partials) {
        mix_[first + i] += level_ * swell * damper * partial.level * std::exp(-partial.fade * t) *
                           std::sin(2 * std::numbers::pi * hertz * partial.ratio * t);
      }
    }
  }

  bool looped_ = false;
  double tempo_ = 120;
  double peak_ = 0.5;
  const Instrument* instrument_ = nullptr;
  double level_ = 1;
  double time_ = 0;
  double end_ = 0;
  std::vector<double> mix_;
};

}  // namespace

std::vector<int16_t> renderScore(const std::string& path, std::string_view score) {
  Performance performance;
  int number = 0;
  for (const std::string_view line : split(score, '\n')) {
    ++number;
    if (!performance.play(line)) throw Refusal(path + ":" + std::to_string(number) + ": cannot be played");
  }
  return performance.finish();
}

}  // namespace parlow::pack
