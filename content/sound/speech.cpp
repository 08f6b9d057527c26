#include "sound/speech.hpp"

extern "C" {
#include <flite/flite.h>
cst_voice* register_cmu_us_slt(const char* voxdir);
}

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>

namespace zr::sound {
namespace {

constexpr int kRate = 44100;

enum class Engine { flite, espeak };

// One language's voice. eSpeak's pitch, range and rate are its own 0-100 and words-a-minute scales; the
// female variant and a raised, wider pitch give the warm, lively voice of someone talking to a small child.
struct Voice {
    std::string_view language;
    Engine engine;
    std::string_view name;
    int pitch = 62;
    int range = 80;
    int rate = 150;
};

constexpr std::array kVoices{
    Voice{.language = "English", .engine = Engine::flite},
    Voice{.language = "English(UK)", .engine = Engine::flite},
    Voice{.language = "Afrikaans", .engine = Engine::espeak, .name = "af+f2"},
    Voice{.language = "Arabic", .engine = Engine::espeak, .name = "ar+f2", .pitch = 74, .rate = 140},
    Voice{.language = "Bengali", .engine = Engine::espeak, .name = "bn+f2"},
    Voice{.language = "Chinese", .engine = Engine::espeak, .name = "cmn-latn-pinyin+f2", .rate = 140},
    Voice{.language = "Danish", .engine = Engine::espeak, .name = "da+f2"},
    Voice{.language = "Dutch", .engine = Engine::espeak, .name = "nl+f2"},
    Voice{.language = "Filipino", .engine = Engine::espeak, .name = "id+f2"},
    Voice{.language = "Finnish", .engine = Engine::espeak, .name = "fi+f2"},
    Voice{.language = "French", .engine = Engine::espeak, .name = "fr+f2"},
    Voice{.language = "German", .engine = Engine::espeak, .name = "de+f2"},
    Voice{.language = "Greek", .engine = Engine::espeak, .name = "el+f2"},
    Voice{.language = "Hindi", .engine = Engine::espeak, .name = "hi+f2"},
    Voice{.language = "Indonesian", .engine = Engine::espeak, .name = "id+f2"},
    Voice{.language = "Italian", .engine = Engine::espeak, .name = "it+f2"},
    Voice{.language = "Japanese", .engine = Engine::espeak, .name = "ja+f2", .rate = 140},
    Voice{.language = "Korean", .engine = Engine::espeak, .name = "ko+f2", .rate = 140},
    Voice{.language = "Macedonian", .engine = Engine::espeak, .name = "mk+f2"},
    Voice{.language = "Malay", .engine = Engine::espeak, .name = "ms+f2"},
    Voice{.language = "Norwegian", .engine = Engine::espeak, .name = "nb+f2"},
    Voice{.language = "Polish", .engine = Engine::espeak, .name = "pl+f2"},
    Voice{.language = "Portuguese", .engine = Engine::espeak, .name = "pt-br+f2"},
    Voice{.language = "Russian", .engine = Engine::espeak, .name = "ru+f2"},
    Voice{.language = "Serbian", .engine = Engine::espeak, .name = "sr+f2"},
    Voice{.language = "Spanish", .engine = Engine::espeak, .name = "es+f2"},
    Voice{.language = "Swedish", .engine = Engine::espeak, .name = "sv+f2"},
    Voice{.language = "Thai", .engine = Engine::espeak, .name = "th+f2", .rate = 140},
    Voice{.language = "Turkish", .engine = Engine::espeak, .name = "tr+f2"},
    Voice{.language = "Ukrainian", .engine = Engine::espeak, .name = "uk+f2"},
    Voice{.language = "Vietnamese", .engine = Engine::espeak, .name = "vi+f2", .rate = 140},
};

const Voice* find_voice(std::string_view language)
{
    auto it = std::ranges::find(kVoices, language, &Voice::language);
    return it == kVoices.end() ? nullptr : &*it;
}

struct Recording {
    std::vector<float> samples;
    int rate = 0;
};

// Flite keeps global state, so its calls are serialised: the baker speaks from several threads at once.
std::mutex& flite_lock()
{
    static std::mutex lock;
    return lock;
}

// An owned file descriptor.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd& operator=(Fd&& other) noexcept
    {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Fd()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

// eSpeak NG carries state from one line to the next (the phase of its pitch flutter, among others), so each
// line is spoken by a fresh engine: its command-line program, started without a shell. A child made by
// fork() alone may hang on a lock another bake thread held, so the program is spawned and exec'd at once.
Recording speak_espeak(const Voice& voice, std::string_view text)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("speech: no pipe for eSpeak NG");
    Fd from_child(ends[0]), to_parent(ends[1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, to_parent.get(), STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string name(voice.name), rate = std::to_string(voice.rate),
                                        pitch = std::to_string(voice.pitch);
    const std::string line(text);
    std::vector<char*> argv{const_cast<char*>("espeak-ng"),
                            const_cast<char*>("-v"),
                            const_cast<char*>(name.c_str()),
                            const_cast<char*>("-s"),
                            const_cast<char*>(rate.c_str()),
                            const_cast<char*>("-p"),
                            const_cast<char*>(pitch.c_str()),
                            const_cast<char*>("--stdout"),
                            const_cast<char*>("--"),
                            const_cast<char*>(line.c_str()),
                            nullptr};
    pid_t child = 0;
    const int spawned = ::posix_spawnp(&child, "espeak-ng", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("speech: could not start eSpeak NG");
    to_parent = Fd();

    std::vector<char> bytes;
    char chunk[1 << 14];
    for (;;) {
        const ssize_t n = ::read(from_child.get(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A WAV: the rate at byte 24, the samples after the 44-byte header.
    constexpr std::size_t kHeader = 44;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || bytes.size() <= kHeader)
        throw std::runtime_error("speech: eSpeak NG failed with the voice " + std::string(voice.name));

    Recording out;
    std::int32_t rate_field = 0;
    std::memcpy(&rate_field, bytes.data() + 24, sizeof rate_field);
    out.rate = rate_field;
    const size_t count = (bytes.size() - kHeader) / sizeof(short);
    out.samples.resize(count);
    for (size_t i = 0; i < count; ++i) {
        short v;
        std::memcpy(&v, bytes.data() + kHeader + i * sizeof(short), sizeof v);
        out.samples[i] = static_cast<float>(v) / 32768.0f;
    }
    return out;
}

cst_voice* flite_voice()
{
    static cst_voice* voice = [] {
        flite_init();
        cst_voice* v = register_cmu_us_slt(nullptr);
        if (!v) throw std::runtime_error("speech: Flite's voice did not load");
        // Raised and widened pitch and a touch slower: bright but never squeaky.
        feat_set_float(v->features, "int_f0_target_mean", 222.0f);
        feat_set_float(v->features, "int_f0_target_stddev", 42.0f);
        feat_set_float(v->features, "duration_stretch", 1.08f);
        return v;
    }();
    return voice;
}

Recording speak_flite(std::string_view text)
{
    std::lock_guard hold(flite_lock());
    const std::string line(text);
    // Flite's excitation noise draws on the C random source: a fixed seed gives the same line each time.
    std::srand(1);
    cst_wave* wave = flite_text_to_wave(line.c_str(), flite_voice());
    Recording out;
    if (!wave) return out;
    out.rate = wave->sample_rate;
    out.samples.reserve(static_cast<size_t>(wave->num_samples));
    for (int i = 0; i < wave->num_samples; ++i) out.samples.push_back(wave->samples[i] / 32768.0f);
    delete_wave(wave);
    return out;
}

// Band-limited resampling with a Blackman-windowed sinc; the engines speak at 16 and 22.05 kHz.
std::vector<float> resample(const Recording& in)
{
    if (in.rate == kRate) return in.samples;
    constexpr int kHalfWidth = 16;
    const double step = static_cast<double>(in.rate) / kRate;
    // A little under the source's Nyquist frequency, so that the window's transition band leaves no images.
    const double cutoff = 0.92 * std::min(1.0, 1.0 / step);
    const auto n_in = static_cast<long>(in.samples.size());
    const auto n_out = static_cast<long>(std::floor(static_cast<double>(n_in) / step));
    std::vector<float> out(static_cast<size_t>(std::max(0L, n_out)));
    for (long n = 0; n < n_out; ++n) {
        const double t = static_cast<double>(n) * step;
        const long centre = static_cast<long>(std::floor(t));
        double sum = 0.0;
        for (long k = centre - kHalfWidth + 1; k <= centre + kHalfWidth; ++k) {
            if (k < 0 || k >= n_in) continue;
            const double x = t - static_cast<double>(k);
            const double w = 0.42 + 0.5 * std::cos(std::numbers::pi * x / kHalfWidth) +
                             0.08 * std::cos(2.0 * std::numbers::pi * x / kHalfWidth);
            const double px = std::numbers::pi * x * cutoff;
            const double sinc = std::abs(px) < 1e-9 ? 1.0 : std::sin(px) / px;
            sum += in.samples[static_cast<size_t>(k)] * cutoff * sinc * w;
        }
        out[static_cast<size_t>(n)] = static_cast<float>(sum);
    }
    return out;
}

// Removes any DC offset with a gentle high-pass (about 40 Hz), below every voice's fundamental.
void block_dc(std::vector<float>& s)
{
    constexpr float kPole = 0.9943f;
    float prev_in = 0.0f, prev_out = 0.0f;
    for (float& x : s) {
        const float y = x - prev_in + kPole * prev_out;
        prev_in = x;
        prev_out = y;
        x = y;
    }
}

// Cuts silence before the first and after the last sound above -40 dB of the peak, keeping a short breath
// of room at both ends so that no consonant is clipped.
void trim(std::vector<float>& s)
{
    float peak = 0.0f;
    for (float x : s) peak = std::max(peak, std::abs(x));
    if (peak <= 0.0f) return;
    const float gate = peak * 0.01f;
    auto loud = [gate](float x) { return std::abs(x) > gate; };
    const auto first = std::ranges::find_if(s, loud) - s.begin();
    const auto last = s.rend() - std::ranges::find_if(s.rbegin(), s.rend(), loud);
    constexpr long kLead = kRate * 4 / 1000, kTail = kRate * 60 / 1000;
    const long begin = std::max(0L, static_cast<long>(first) - kLead);
    const long end = std::min(static_cast<long>(s.size()), static_cast<long>(last) + kTail);
    s = std::vector<float>(s.begin() + begin, s.begin() + end);
}

// Brings speech to an even loudness (RMS of the voiced part about -17 dBFS), with peaks kept under -1 dBFS.
void normalise(std::vector<float>& s)
{
    constexpr double kTargetRms = 0.14, kPeakCeiling = 0.89;
    float peak = 0.0f;
    for (float x : s) peak = std::max(peak, std::abs(x));
    if (peak <= 0.0f) return;
    double energy = 0.0;
    long voiced = 0;
    for (float x : s) {
        if (std::abs(x) < peak * 0.05f) continue;
        energy += static_cast<double>(x) * x;
        ++voiced;
    }
    const double rms = voiced ? std::sqrt(energy / static_cast<double>(voiced)) : peak;
    const double gain = std::min(kTargetRms / rms, kPeakCeiling / peak);
    for (float& x : s) x = static_cast<float>(x * gain);
}

void fade(std::vector<float>& s)
{
    const size_t in = std::min(s.size() / 4, static_cast<size_t>(kRate * 3 / 1000));
    const size_t out = std::min(s.size() / 4, static_cast<size_t>(kRate * 25 / 1000));
    for (size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

}  // namespace

bool can_speak(std::string_view language)
{
    return find_voice(language) != nullptr;
}

std::vector<float> speak(std::string_view language, std::string_view text)
{
    const Voice* voice = find_voice(language);
    if (!voice) throw std::invalid_argument("speech: no voice for the language " + std::string(language));
    if (text.find_first_not_of(" \t\n") == std::string_view::npos)
        throw std::runtime_error("speech: nothing to say in " + std::string(language));
    const Recording raw = voice->engine == Engine::flite ? speak_flite(text) : speak_espeak(*voice, text);
    std::vector<float> s = resample(raw);
    block_dc(s);
    trim(s);
    // Anything below -40 dBFS is engine noise, not a word.
    const bool silent = std::ranges::none_of(s, [](float x) { return std::abs(x) > 0.01f; });
    if (silent)
        throw std::runtime_error("speech: nothing was spoken for \"" + std::string(text) + "\" in " +
                                 std::string(language));
    normalise(s);
    fade(s);
    return s;
}

}  // namespace zr::sound
