/*
 * Runs sox as a child process and exchanges raw 32-bit float samples with it through temporary
 * files on its standard streams. The three public functions differ only in the formats and effects
 * they hand to Run, which waits for the child to end before it reads the output. Failures come out
 * as std::runtime_error.
 */
#include "tools/bake/sound/Sox.h"

#include <cstring>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tools/bake/core/Text.h"

namespace Bake::Sox {
namespace {

/// A nameless file for one of the child's standard streams. Unlike a pipe it never fills up.
class Scratch {
public:
    explicit Scratch(std::span<const std::byte> bytes = {}) : mFile(std::tmpfile()) {
        // Writing nothing is skipped, because fwrite would then return 0 and look like a failure.
        if (!mFile || (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, mFile.get()) != 1)) {
            throw std::runtime_error("cannot write a temporary file");
        }
        // Flushes the buffered bytes to the descriptor and puts the offset the child inherits back
        // at the start.
        std::rewind(mFile.get());
    }

    int Descriptor() const { return fileno(mFile.get()); }

    std::string Contents() const {
        // Asks the descriptor for the size, since the child wrote past this process's FILE buffer.
        std::string bytes(static_cast<size_t>(lseek(Descriptor(), 0, SEEK_END)), '\0');
        if (pread(Descriptor(), bytes.data(), bytes.size(), 0) != std::ssize(bytes)) {
            throw std::runtime_error("cannot read a temporary file");
        }
        return bytes;
    }

private:
    struct Close {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::unique_ptr<std::FILE, Close> mFile;
};

std::string Run(const std::string& files, const Effects& effects, std::span<const Frame> frames) {
    std::vector<std::string> words = SplitWords("sox -R --no-dither " + files);
    words.insert(words.end(), effects.begin(), effects.end());
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    // The pointers lead into words, which must not change until the child is started. The list
    // ends with a null, as exec requires.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const Scratch input(std::as_bytes(frames));
    const Scratch output;
    const Scratch errors;
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_adddup2(&streams, input.Descriptor(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&streams, output.Descriptor(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&streams, errors.Descriptor(), STDERR_FILENO);
    pid_t child = 0;
    // Returns the error number itself and does not report through errno.
    const int failure = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (failure != 0) throw std::runtime_error(fmt::format("cannot run sox: {}", std::strerror(failure)));

    int status = 0;
    const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
    const std::string complaint(Trim(errors.Contents(), "\n"));
    // Any output on stderr counts as failure, even with exit status 0, so a mere warning stops the
    // bake of that sound.
    if (!succeeded || !complaint.empty()) throw std::runtime_error(complaint.empty() ? "sox failed" : complaint);
    return output.Contents();
}

std::string RawStream(int channels) {
    // The final dash means a standard stream: stdin where this describes the input, stdout where
    // it describes the output.
    return fmt::format(" -t f32 -r {} -c {} - ", kSampleRate, channels);
}

template <class Sample>
std::vector<Sample> ToSamples(const std::string& bytes) {
    std::vector<Sample> samples(bytes.size() / sizeof(Sample));
    if (samples.empty()) throw std::runtime_error("sox made no sound");
    // A Frame is two floats, left then right, which is how sox interleaves stereo.
    std::memcpy(static_cast<void*>(samples.data()), bytes.data(), samples.size() * sizeof(Sample));
    return samples;
}

}  // namespace

std::vector<float> Synthesise(const Effects& effects) {
    // The input is --null, so the synth effect makes the sound and stdin stays empty.
    return ToSamples<float>(Run(fmt::format("-r {} -c 1 --null", kSampleRate) + RawStream(1), effects, {}));
}

Audio Process(const Audio& audio, const Effects& effects) {
    return Audio(ToSamples<Frame>(Run(RawStream(2) + RawStream(2), effects, audio.Frames())));
}

std::string EncodeOgg(const Audio& audio) {
    return Run(RawStream(2) + "-t ogg --compression 5 -", {}, audio.Frames());
}

}  // namespace Bake::Sox
