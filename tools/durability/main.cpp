// Shows that the saved progress is always the old or the new one, whatever happens during a save.

#include "common/Error.h"
#include "durability/SavingGame.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace durability {
namespace {

struct SystemCall {
    const char* name;
    std::uint32_t number;
};

// The calls of a save that can fail once its file is open. Which rename the C library uses depends on the
// machine.
constexpr SystemCall FALLIBLE_CALLS[] = {
    {"write", SYS_write},
    {"fsync", SYS_fsync},
#ifdef SYS_rename
    {"rename", SYS_rename},
#else
    {"rename", SYS_renameat},
#endif
};

/// From now on the kernel answers that call of this process with "no space left on device".
void failEvery(const SystemCall& call) {
    sock_filter steps[] = {BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
                           BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call.number, 0, 1),
                           BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSPC),
                           BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW)};
    const sock_fprog filter{std::size(steps), steps};
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter);
}

void fillDiskAfter(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}

class Trials {
public:
    explicit Trials(std::string storage) : storage_(std::move(storage)) {
        SavingGame(storage_).save(generation_);
    }

    /// Kills a process that saves without end. True when the kill fell between a rename and the save's
    /// return.
    bool kill(std::chrono::microseconds delay) {
        completed_->store(generation_);
        const pid_t child = spawn([&](SavingGame& game) {
            while (game.save(*completed_ + 1)) {
                ++*completed_;
            }
            return EXIT_FAILURE;
        });
        while (*completed_ == generation_) {
            if (waitpid(child, nullptr, WNOHANG) != 0) {
                throw common::Error("the process could not save at all");
            }
            std::this_thread::yield();
        }
        std::this_thread::sleep_for(delay);
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const auto loaded = SavingGame(storage_).loadedGeneration();
        if (loaded != *completed_ && loaded != *completed_ + 1) {
            throw common::Error(fmt::format(
                "after a kill in save {}, the progress is neither the old nor the new", *completed_ + 1));
        }
        generation_ = *loaded;
        return generation_ != *completed_;
    }

    /// Saves once in a process that `sabotage` has prepared. False when the save was reported to fail.
    bool saveDespite(const std::string& fault, const std::function<void()>& sabotage) {
        int status = 0;
        waitpid(spawn([&](SavingGame& game) {
                    sabotage();
                    return game.save(generation_ + 1) ? EXIT_SUCCESS : EXIT_FAILURE;
                }),
                &status, 0);
        const bool saved = status == 0;
        generation_ += saved ? 1 : 0;
        if (!WIFEXITED(status) || SavingGame(storage_).loadedGeneration() != generation_) {
            throw common::Error(fault + ": the progress is not what the save reported");
        }
        return saved;
    }

private:
    pid_t spawn(const std::function<int(SavingGame&)>& work) const {
        const pid_t child = fork();
        if (child < 0) {
            throw common::Error("no process can be started");
        }
        if (child == 0) {
            SavingGame game(storage_);
            _exit(work(game));
        }
        return child;
    }

    std::string storage_;
    int generation_ = 0;
    /// The last save that has returned, in memory that the children share.
    std::atomic<int>* completed_ = new (mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                                             MAP_SHARED | MAP_ANONYMOUS, -1, 0)) std::atomic<int>;
};

void run(const std::string& storage, int kills, int stride) {
    Trials trials(storage);
    platform::Random random(1);
    int late = 0;
    for (int kill = 0; kill < kills; ++kill) {
        late += trials.kill(std::chrono::microseconds(random.index(10'000))) ? 1 : 0;
    }
    fmt::print("{} kills: {} left the old progress, {} the new\n", kills, kills - late, late);

    int failures = 0;
    for (rlim_t room = 0;
         !trials.saveDespite(fmt::format("a disk full after {} bytes", room), [&] { fillDiskAfter(room); });
         room += stride) {
        ++failures;
    }
    for (const SystemCall& call : FALLIBLE_CALLS) {
        if (trials.saveDespite(call.name, [&] { failEvery(call); })) {
            throw common::Error(fmt::format("a save whose {} failed was not reported", call.name));
        }
        ++failures;
    }
    fmt::print("{} failed saves: each was reported and left the old progress\n", failures);
}

} // namespace
} // namespace durability

int main(int argc, char** argv) try {
    CLI::App commandLine("Kills a saving game at random moments, and fails each of its writes in turn.",
                         "lamplighter-durability");
    std::string storage;
    int kills = 1000;
    int stride = 1;
    commandLine.add_option("DIR", storage, "A scratch folder, on the file system to be tried")->required();
    commandLine.add_option("--kills", kills, "How many processes to kill")->capture_default_str();
    commandLine.add_option("--stride", stride, "The disk fills up after every so many bytes")
        ->check(CLI::PositiveNumber);
    CLI11_PARSE(commandLine, argc, argv);

    durability::run(storage, kills, stride);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "lamplighter-durability: {}\n", error.what());
    return EXIT_FAILURE;
}
