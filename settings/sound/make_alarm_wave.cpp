// Makes the program's own alarm sound: three strikes of a small bell, falling a third
// and rising again, 1.4 seconds of 16-bit mono PCM at 22050 Hz. The same bytes at every
// build. Usage: make_alarm_wave <output.wav>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kLength = 1.4;  // seconds

void Put16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(char(v & 0xFF));
    out.push_back(char(v >> 8));
}

void Put32(std::vector<char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}

void Put(std::vector<char>& out, const char* four) {
    out.insert(out.end(), four, four + 4);
}

// One bell strike: a few inharmonic partials, each dying away at its own pace, with a
// short attack so the start does not click.
double Bell(double t, double pitch) {
    if (t < 0)
        return 0;
    struct Partial {
        double ratio, level, decay;
    };
    constexpr Partial partials[] = {
        {1.0, 1.0, 3.0}, {2.0, 0.45, 5.0}, {2.76, 0.3, 7.0}, {5.4, 0.12, 11.0}};
    double v = 0;
    for (const Partial& p : partials)
        v +=
            p.level * std::exp(-p.decay * t) * std::sin(2 * std::numbers::pi * pitch * p.ratio * t);
    const double attack = std::min(1.0, t / 0.004);
    return v * attack;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_alarm_wave <output.wav>\n");
        return 2;
    }
    const int samples = int(kRate * kLength);
    std::vector<std::int16_t> pcm(std::size_t(samples), 0);
    struct Strike {
        double at, pitch;
    };
    constexpr Strike strikes[] = {{0.0, 1046.5}, {0.35, 830.6}, {0.7, 1046.5}};
    for (int i = 0; i < samples; ++i) {
        const double t = double(i) / kRate;
        double v = 0;
        for (const Strike& s : strikes) v += Bell(t - s.at, s.pitch);
        // The tail fades out over the last tenth of a second.
        const double fade = std::min(1.0, (kLength - t) / 0.1);
        v *= 0.32 * fade;
        pcm[std::size_t(i)] = std::int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
    }

    const std::uint32_t dataBytes = std::uint32_t(samples) * 2;
    std::vector<char> out;
    Put(out, "RIFF");
    Put32(out, 36 + dataBytes);
    Put(out, "WAVE");
    Put(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, kRate);
    Put32(out, kRate * 2);  // bytes per second
    Put16(out, 2);          // bytes per sample frame
    Put16(out, 16);         // bits per sample
    Put(out, "data");
    Put32(out, dataBytes);
    for (std::int16_t s : pcm) Put16(out, std::uint16_t(s));

    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file.write(out.data(), std::streamsize(out.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "make_alarm_wave: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
