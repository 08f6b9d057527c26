#include "languages/catalogue.hpp"
#include "sound/speech.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace zr::sound {
namespace {

constexpr double kRate = 44100.0;

struct Measure {
    double seconds = 0, peak = 0, rms = 0, onset_ms = 0;
    bool finite = true;
};

Measure measure(const std::vector<float>& s)
{
    Measure m{.seconds = static_cast<double>(s.size()) / kRate};
    double energy = 0;
    for (float x : s) {
        m.finite = m.finite && std::isfinite(x);
        m.peak = std::max(m.peak, static_cast<double>(std::abs(x)));
        energy += static_cast<double>(x) * x;
    }
    m.rms = s.empty() ? 0 : std::sqrt(energy / static_cast<double>(s.size()));
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (std::abs(s[i]) > 0.02 * m.peak) {
            m.onset_ms = static_cast<double>(i) * 1000.0 / kRate;
            break;
        }
    }
    return m;
}

// One short word through each engine: Flite for English, eSpeak NG for the rest (from characters,
// from pinyin and from phonemes).
TEST(Speech, EachEngineSpeaksAShortWordPromptly)
{
    struct Case {
        std::string_view language, text;
    };
    for (const Case& c : {Case{"English", "Super!"}, Case{"German", "Prima!"}, Case{"Chinese", "zhen1 bang4"},
                          Case{"Thai", "[[k'e2N m'a:3k]]"}}) {
        SCOPED_TRACE(std::string(c.language));
        const auto samples = speak(c.language, c.text);
        const Measure m = measure(samples);
        EXPECT_TRUE(m.finite);
        EXPECT_GT(m.seconds, 0.2);
        EXPECT_LT(m.seconds, 3.0);
        EXPECT_GT(m.rms, 0.03);
        EXPECT_LE(m.peak, 0.9);
        EXPECT_LT(m.onset_ms, 15.0);
        EXPECT_LT(std::abs(samples.back()), 1e-3f);
    }
}

TEST(Speech, SameLineGivesSameSamples)
{
    const auto first = speak("French", "Bravo\u00a0!");
    const auto english = speak("English", "Well done!");
    speak("German", "Gut gemacht!");
    EXPECT_EQ(speak("French", "Bravo\u00a0!"), first);
    EXPECT_EQ(speak("English", "Well done!"), english);
}

// Neither a language without a voice nor a line that comes out silent passes as a sound.
TEST(Speech, NoVoiceOrNothingSpokenIsAnError)
{
    EXPECT_FALSE(can_speak("Klingon"));
    EXPECT_THROW(speak("Klingon", "Qapla'"), std::invalid_argument);
    EXPECT_THROW(speak("German", ""), std::runtime_error);
    EXPECT_THROW(speak("English", " "), std::runtime_error);
    EXPECT_THROW(speak("Thai", "[[]]"), std::runtime_error);  // phonemes of nothing
    for (const auto& language : languages::kLanguages) EXPECT_TRUE(can_speak(language.english));
}

// What the baker turns into the speech folders' sounds: every cheer and marker of every language is a
// clear line of 0.4 to 3 seconds, neither silent nor clipped.
TEST(Speech, EveryCheerAndMarkerIsAShortClearLine)
{
    for (const auto& language : languages::kLanguages) {
        auto check = [&](std::string_view name, std::string_view line) {
            const Measure m = measure(speak(language.english, line));
            SCOPED_TRACE(std::string(language.english) + " " + std::string(name));
            EXPECT_TRUE(m.finite);
            EXPECT_GE(m.seconds, 0.4);
            EXPECT_LE(m.seconds, 3.0);
            EXPECT_GT(m.rms, 0.05);
            EXPECT_LT(m.peak, 0.95);
        };
        check("marker", language.voice_native());
        for (const auto& cheer : language.cheers) check(cheer.name, cheer.voice_line());
    }
}

}  // namespace
}  // namespace zr::sound
