// brimvale-lab: the balancing lab. Plays the campaign headless with each player model over
// a tuning and a held-out range of seeds, every seed on its own progression — level after
// level from the save its own play reached — spread over worker processes, and writes the
// difficulty curve as a CSV table and an SVG chart, then prints the curve's checks. See the
// README for the commands that produced docs/lab-*.
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "src/boot/GameContent.h"
#include "tools/lab/ArrivalCache.h"
#include "tools/lab/ArrivalKeys.h"
#include "tools/lab/LabChecks.h"
#include "tools/lab/LabReport.h"
#include "tools/lab/LevelPlay.h"
#include "tools/lab/Progression.h"

namespace {

using namespace Brimvale;

// Phase one: one seed's campaign played by a model that plays the café, which reports its own
// runs when it was asked for. Phase two: one level of one seed played from a saved arrival — a
// model that cannot get there itself (the idle player never passes level 1, so it plays from
// the skilled player's save: a player who played well, then put the phone down), or, with
// --measure, the level again with its target out of reach.
struct Campaign {
    std::uint32_t seed = 1;
    PlayerModel model;
    // False for a campaign played only so that another model finds its arrivals in the cache;
    // PlayCampaign then writes no records for it.
    bool reported = true;
};

// At least one of run and wholeClock is set, because main makes such a task only for a model that
// borrows its arrivals or under --measure. With both set, one record carries the outcome and the
// earnings.
struct FromArrival {
    std::uint32_t seed = 1;
    int levelIndex = 0;
    PlayerModel model, source;
    bool run = true;          // the model's run of the level, to report
    bool wholeClock = false;  // the whole clock's earnings, to measure
};

// A model that plays the café is its own source, so main compares the two names to tell whether a
// model reports its own campaign or needs tasks from saved arrivals.
PlayerModel ArrivalSource(const PlayerModel& model) {
    return model.playsCafe ? model : PlayerModel::Skilled();
}

// What a worker hands back to the parent process, as a line of text. A level that is both played
// in a campaign and measured comes back as two records with the same level, model and seed, which
// main joins.
struct Record {
    bool run = true;  // false: only the whole clock's earnings of the run with the same key
    int level = 0;
    std::string model;
    std::uint32_t seed = 0;
    // False when the arrival was marked as carried.
    bool reached = true;
    LabOutcome outcome;
    std::vector<float> earnedBySecond;  // --measure: the whole clock's earnings
};

// Fields are separated by spaces, so the order here must match ReadRecord exactly and a model's
// name may not hold a space. Flags go out as int because the stream reads a bool as 0 or 1, while
// fmt would print true or false.
void WriteRecord(std::ostream& out, const Record& r) {
    const LabOutcome& o = r.outcome;
    out << fmt::format("{} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {}", int(r.run), r.level, r.model,
                       r.seed, int(r.reached), int(o.won), int(o.ended), int(o.wonAfterExtra),
                       o.extraTimeBought, o.timeLeft, o.clock, o.earned, o.target, o.boardSpent, o.startGold,
                       o.attempts, int(o.passed), o.wallSeconds);
    // The count goes first so that the reader knows how many numbers belong to this record:
    // earnings of 0.5, 1 and 2 become "3 0.5 1 2", and a run that was not measured ends in 0.
    out << ' ' << r.earnedBySecond.size();
    for (const float earned : r.earnedBySecond) out << fmt::format(" {}", earned);
    out << '\n';
}

// Returns false at the end of the file as well as on a malformed line, which is how the reading
// loop in RunPool stops. The record may then be partly overwritten and must not be used.
bool ReadRecord(std::istream& in, Record& r) {
    LabOutcome& o = r.outcome;
    std::size_t seconds = 0;
    if (!(in >> r.run >> r.level >> r.model >> r.seed >> r.reached >> o.won >> o.ended >> o.wonAfterExtra >>
          o.extraTimeBought >> o.timeLeft >> o.clock >> o.earned >> o.target >> o.boardSpent >> o.startGold >>
          o.attempts >> o.passed >> o.wallSeconds >> seconds))
        return false;
    // Also drops what the previous record left behind, since RunPool reads into the same Record
    // again: after one with 90 values, a count of 0 leaves the list empty.
    r.earnedBySecond.resize(seconds);
    for (float& earned : r.earnedBySecond) in >> earned;
    // Tested after the last number, so a line cut off in the middle of its earnings is refused
    // too.
    return static_cast<bool>(in);
}

// Runs inside a worker. The cache passed on here is the one PlayFromArrival searches later, so an
// unreported campaign still has to be played in full.
void PlayCampaign(const engine::AssetDatabase& content, const Campaign& task, int firstIndex, int lastIndex,
                  const ArrivalCache& cache, const std::filesystem::path& save, std::ostream& out) {
    const std::vector<ProgressionLevel> levels =
        PlayProgression(content, task.model, task.seed, firstIndex, lastIndex, cache, save);
    if (!task.reported) return;
    for (const ProgressionLevel& level : levels)
        WriteRecord(out, {true,
                          level.levelIndex + 1,
                          std::string(task.model.name),
                          task.seed,
                          !level.arrival.carried,
                          level.outcome,
                          {}});
}

// Runs inside a worker, after the campaigns are finished. A missing arrival throws, which ends
// this worker with a failure status and makes RunPool return false.
void PlayFromArrival(engine::AssetDatabase& content, const FromArrival& task, const ArrivalCache& cache,
                     const std::filesystem::path& save, std::ostream& out) {
    const std::optional<Arrival> arrival = cache.Find(task.levelIndex, task.source.name, task.seed);
    if (!arrival)
        throw std::runtime_error(fmt::format("no {} save of seed {} at level {}", task.source.name, task.seed,
                                             task.levelIndex + 1));
    // Derived from the campaign's seed and the level, and used for both plays below, so the
    // measured play starts from the same seed and save as the reported one.
    const std::uint32_t seed = LevelSeed(task.seed, task.levelIndex);
    // With run false, main treats the record as earnings to attach to the campaign's own record
    // and then drops it.
    Record record{
        task.run, task.levelIndex + 1, std::string(task.model.name), task.seed, !arrival->carried, {}, {}};
    if (task.run)
        record.outcome =
            PlayLevel(content, task.levelIndex, task.model, seed, arrival->save, PlayUntil::FirstEnd, save)
                .outcome;
    // Comes after the ordinary run, which must meet the real target. The named object lasts to the
    // end of the block and so spans the whole play. It takes the content by mutable reference, but
    // the worker is a forked process, so a change made there does not reach the other workers or
    // the parent.
    if (task.wholeClock) {
        const TargetOutOfReach lifted(content, task.levelIndex);
        record.earnedBySecond = PlayLevel(content, task.levelIndex, task.model, seed, arrival->save,
                                          PlayUntil::FirstEnd, save, true)
                                    .earnedBySecond;
    }
    WriteRecord(out, record);
}

// Plays `count` tasks on up to `jobs` worker processes and gathers the records they write. A
// task goes to whichever worker is free (a seed that needs retries takes longer), through a
// counter the workers share. False when a worker failed.
bool RunPool(std::size_t count, int jobs, const std::filesystem::path& scratch,
             const std::function<void(std::size_t, const std::filesystem::path&, std::ostream&)>& play,
             std::vector<Record>& records) {
    // Shared memory survives fork as one counter. An ordinary variable would be copied into each
    // worker, and each of them would then play all the tasks.
    void* shared = ::mmap(nullptr, sizeof(std::atomic<std::size_t>), PROT_READ | PROT_WRITE,
                          MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::runtime_error("mmap: cannot share the task counter");
    // Constructed in place inside the mapping, so it is given back with munmap and never with
    // delete.
    auto* next = new (shared) std::atomic<std::size_t>(0);
    // No more workers than tasks: 3 tasks with 4 jobs start 3 workers. With no tasks none start
    // and the pool succeeds with nothing added, as in phase two when all models play the café and
    // --measure is off.
    const int workers = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(jobs), count));
    std::vector<pid_t> children;
    for (int w = 0; w < workers; ++w) {
        // The child gets a copy of the parent's memory, so the loaded content, the task lists and
        // the play callback are usable in it without being passed over. Results have to come back
        // through files for the same reason.
        const pid_t child = ::fork();
        if (child < 0) throw std::runtime_error("fork: cannot start a worker");
        if (child == 0) {
            // Stays a failure until the records are known to be written, so an exception caught
            // below needs no status of its own.
            int status = 1;
            try {
                // One file per worker, so lines of different workers cannot mix. The save path is
                // separate for the same reason.
                std::ofstream lines(scratch / std::to_string(w));
                const auto save = scratch / ("save-" + std::to_string(w));
                // The atomic increment returns the old value, so no index is handed out twice.
                // With 3 tasks and 2 workers, they take 0 and 1, the first one free takes 2, and
                // then each draws a number of 3 or more and stops.
                for (std::size_t i = (*next)++; i < count; i = (*next)++) play(i, save, lines);
                // Flushed before the check, because a write that fails, on a full disk for
                // example, may show up only when the buffer is emptied.
                lines.flush();
                status = lines.good() ? 0 : 1;
            } catch (const std::exception& error) {
                std::cerr << "brimvale-lab: " << error.what() << '\n';
            }
            // The child must leave here rather than run on into the parent's code. _exit skips
            // exit handlers and does not flush stdio, so that is done by hand first.
            std::fflush(nullptr);
            ::_exit(status);
        }
        children.push_back(child);
    }
    bool failed = false;
    // All workers are waited for, even after one has failed, so the files read below are no longer
    // being written.
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        // A worker killed by a signal has no exit status, so WIFEXITED is asked first.
        failed |= !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    ::munmap(shared, sizeof(std::atomic<std::size_t>));
    // Files of failed workers are read too, which lets main say how many runs are absent. The
    // order of the records depends on which worker was free, so callers have to sort them.
    for (int w = 0; w < workers; ++w) {
        std::ifstream in(scratch / std::to_string(w));
        for (Record r; ReadRecord(in, r);) records.push_back(r);
        in.close();
        std::filesystem::remove(scratch / std::to_string(w));
    }
    return !failed;
}

// The date is in UTC, not local time. Ten characters and the terminating zero fit the buffer.
std::string Today() {
    const std::time_t now = std::time(nullptr);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", std::gmtime(&now));
    return text;
}

// Expects the records after main has joined the measurements to their runs, so one line holds
// both.
void WriteRuns(const std::string& file, const std::vector<Record>& records,
               const std::vector<SeedRange>& ranges) {
    std::ofstream runs(file);
    runs << "range,level,model,seed,reached,won,ended,won_after_extra_time,extra_time_bought,attempts,passed,"
            "time_left,clock,earned,gold_target,start_gold,board_spent,wall_seconds,earned_whole_clock,"
            "earned_by_second\n";
    for (const Record& r : records) {
        const LabOutcome& o = r.outcome;
        // The result is dereferenced unchecked: main takes all seeds from these ranges, and it
        // refuses ranges that overlap, so exactly one range holds a seed.
        const auto range =
            std::find_if(ranges.begin(), ranges.end(), [&](const SeedRange& s) { return s.Holds(r.seed); });
        // Joined with semicolons so that the list stays one CSV field: 1.5 and 2 become "1.5;2".
        std::string bySecond;
        for (const float earned : r.earnedBySecond) {
            if (!bySecond.empty()) bySecond += ';';
            bySecond += fmt::format("{}", earned);
        }
        // The whole clock's figure is the last entry of the per-second list. Both columns stay
        // blank for a run that was not measured.
        runs << fmt::format("{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{:.3f},{},{}\n", range->name,
                            r.level, r.model, r.seed, int(r.reached), int(o.won), int(o.ended),
                            int(o.wonAfterExtra), o.extraTimeBought, o.attempts, int(o.passed), o.timeLeft,
                            o.clock, o.earned, o.target, o.startGold, o.boardSpent, o.wallSeconds,
                            r.earnedBySecond.empty() ? "" : fmt::format("{}", r.earnedBySecond.back()),
                            bySecond);
    }
}

}  // namespace

// Checks the options, loads the content once, then plays in two phases on forked workers, joins
// and counts their records and writes the reports. Options refused here return 2; a failure while
// playing or an incomplete set of runs returns 1, before any report is written.
int main(int argc, char** argv) {
    std::string contentDir = BRIMVALE_DEFAULT_CONTENT, outDir = ".", modelList = "skilled,casual,idle",
                prefix = "lab", runsFile, cacheDir;
    // A zero in holdoutSeeds or lastLevel means the option was not given. The positive-number
    // checks below keep a user from passing that value.
    int seeds = 20, holdoutSeeds = 0, jobsAtOnce = 4, firstLevel = 1, lastLevel = 0;
    std::uint32_t firstSeed = 1, holdoutFirst = 0;
    bool measure = false, noCache = false;
    CLI::App cli{
        "Brimvale balancing lab: the campaign played by player models over many seeds, each seed on its own "
        "progression.",
        "brimvale-lab"};
    cli.add_option("--seeds", seeds, "Tuning seeds per model")->check(CLI::PositiveNumber);
    cli.add_option("--first-seed", firstSeed, "The first tuning seed; the others follow it");
    auto* holdout =
        cli.add_option("--holdout-first-seed", holdoutFirst,
                       "Also play a held-out range of seeds from this one, reported beside the tuning range");
    cli.add_option("--holdout-seeds", holdoutSeeds, "Held-out seeds per model (default: as many as --seeds)")
        ->check(CLI::PositiveNumber)
        ->needs(holdout);
    cli.add_option("--models", modelList,
                   std::string("Comma-separated player models: ") + std::string(PlayerModel::kNames));
    cli.add_option("--jobs", jobsAtOnce, "Worker processes playing at once")->check(CLI::Range(1, 64));
    cli.add_option("--from", firstLevel, "First level to report (1-based)")->check(CLI::PositiveNumber);
    cli.add_option("--to", lastLevel, "Last level to report (default: the last template)")
        ->check(CLI::PositiveNumber);
    cli.add_option("--content", contentDir, "Folder of the game's content files")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--out", outDir, "Folder for the CSV and the SVG chart");
    cli.add_option("--name", prefix, "File name of the CSV and SVG, without extension");
    cli.add_option("--runs", runsFile, "Also write every single run as a line of this CSV file");
    cli.add_flag(
        "--measure", measure,
        "Also play every reported level with its target out of reach and write what each run earns over "
        "the whole clock to --runs (for tools/levels/tune_targets.py)");
    cli.add_option("--cache", cacheDir,
                   "Folder of the cached arrival saves (default: ~/.cache/brimvale/lab)");
    cli.add_flag("--no-cache", noCache, "Keep arrival saves only for this run");
    CLI11_PARSE(cli, argc, argv);

    std::vector<PlayerModel> models;
    std::stringstream names(modelList);
    // Names are looked up exactly as split, so in "skilled, idle" the second name starts with a
    // space.
    for (std::string name; std::getline(names, name, ',');) {
        const auto model = PlayerModel::Named(name);
        if (!model) {
            std::cerr << "brimvale-lab: --models: no player model '" << name << "' (" << PlayerModel::kNames
                      << ")\n";
            return 2;
        }
        models.push_back(*model);
    }
    // Catches a bad pair before the content is loaded. Without --to the last level is not known
    // yet, so the test is repeated once the templates are counted.
    if (lastLevel != 0 && firstLevel > lastLevel) {
        std::cerr << "brimvale-lab: --from " << firstLevel << " is past --to " << lastLevel << '\n';
        return 2;
    }
    if (measure && runsFile.empty()) {
        std::cerr << "brimvale-lab: --measure writes its figures to --runs FILE; name one\n";
        return 2;
    }
    // The tuning range stays at index 0 and the held-out one at index 1; the overlap test, the
    // expected count and the cells rely on these positions.
    std::vector<SeedRange> ranges{{"tuning", firstSeed, seeds}};
    // Asks whether the option was given rather than looking at its value, since 0 is also a seed
    // that can be asked for.
    if (holdout->count() > 0) {
        ranges.push_back({"held-out", holdoutFirst, holdoutSeeds > 0 ? holdoutSeeds : seeds});
        // Two ranges overlap when each starts no later than the other ends: 1-20 and 20-39 do,
        // 1-20 and 21-40 do not. A record carries only its seed, so a shared seed could not be
        // assigned to one range.
        if (ranges[1].first <= ranges[0].Last() && ranges[0].first <= ranges[1].Last()) {
            std::cerr << "brimvale-lab: the held-out seeds " << ranges[1].first << "-" << ranges[1].Last()
                      << " overlap the tuning seeds " << ranges[0].first << "-" << ranges[0].Last() << '\n';
            return 2;
        }
    }

    // Thousands of levels say a lot; only errors are worth reading.
    engine::Log::SetEchoToStderr(false);
    engine::Log::AddSink([](const engine::LogLine& line) {
        if (line.level == engine::LogLevel::Error) std::cerr << "error: " << line.message << '\n';
    });
    engine::AssetDatabase content;
    RegisterGameTypes(content);
    const engine::LoadReport report = content.LoadDirectory(contentDir);
    if (!report.Ok()) return engine::ReportContentErrors(report, std::cerr);
    // Named so that it lasts until main returns; the forked workers start with it in place.
    engine::Resources::Binding contentBinding(content);
    const int templates = static_cast<int>(CampaignLevels(content).size());
    if (lastLevel == 0) lastLevel = templates;
    if (firstLevel > lastLevel) {
        std::cerr << "brimvale-lab: --from " << firstLevel << " is past --to " << lastLevel << '\n';
        return 2;
    }
    // Options, records and reports count levels from 1, while tasks and the play functions count
    // from 0.
    const int firstIndex = firstLevel - 1, lastIndex = lastLevel - 1;

    // The process id keeps two labs running at once out of each other's files.
    const auto scratch =
        std::filesystem::temp_directory_path() / ("brimvale-lab-out-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch);
    // Whatever stops the lab here (an unreadable content file, a cache folder it cannot
    // write, a worker it cannot start) is said in one line.
    const auto started = std::chrono::steady_clock::now();
    std::vector<Record> records;
    bool finished = false;
    try {
        const std::uint64_t build = BuildHash();
        // --no-cache wins over --cache. Its folder lies inside the scratch folder and is deleted
        // with it, yet lasts through both phases, as phase two reads the arrivals of phase one.
        const ArrivalCache cache(noCache            ? scratch / "cache"
                                 : cacheDir.empty() ? ArrivalCache::DefaultRoot()
                                                    : std::filesystem::path(cacheDir),
                                 build, ArrivalKeys(contentDir, content, lastLevel + 1, build));
        cache.Prune();

        std::vector<Campaign> campaigns;
        std::vector<FromArrival> fromArrivals;
        // For "skilled,idle" and levels 1 to 3, each seed gives one skilled campaign and three
        // idle tasks that start from its arrivals. With "idle" alone the skilled campaign is still
        // played, but not reported.
        for (const SeedRange& range : ranges)
            for (int s = 0; s < range.count; ++s) {
                const std::uint32_t seed = range.first + static_cast<std::uint32_t>(s);
                for (const PlayerModel& model : models) {
                    const PlayerModel source = ArrivalSource(model);
                    const bool own = source.name == model.name;
                    // One campaign per seed and source is enough, however many models start from
                    // its arrivals.
                    const auto campaign = std::find_if(
                        campaigns.begin(), campaigns.end(),
                        [&](const Campaign& c) { return c.seed == seed && c.model.name == source.name; });
                    // The order of the models must not matter: for "idle,skilled" the idle player
                    // adds the skilled campaign unreported, and the skilled player then finds it
                    // and switches its reporting on.
                    if (campaign == campaigns.end())
                        campaigns.push_back({seed, source, own});
                    else
                        campaign->reported |= own;
                    // A model with its own campaign needs these tasks only to be measured; a
                    // borrowing model needs them for its runs as well.
                    if (!own || measure)
                        for (int level = firstIndex; level <= lastIndex; ++level)
                            fromArrivals.push_back({seed, level, model, source, !own, measure});
                }
            }
        // The endl matters: text still in the buffer at fork would be copied into the workers and
        // printed again when they flush.
        std::cout << fmt::format(
                         "brimvale-lab: levels {}-{}, {} models, {} on {} processes; arrival saves in {}",
                         firstLevel, lastLevel, models.size(),
                         ranges.size() > 1 ? ranges[0].Label() + " and " + ranges[1].Label()
                                           : ranges[0].Label(),
                         jobsAtOnce,
                         noCache ? std::string("a temporary folder") : cache.BuildFolder().string())
                  << std::endl;

        // The campaigns finish completely before phase two starts, since its tasks look up
        // arrivals in the cache.
        finished = RunPool(
            campaigns.size(), jobsAtOnce, scratch,
            [&](std::size_t i, const std::filesystem::path& save, std::ostream& out) {
                PlayCampaign(content, campaigns[i], firstIndex, lastIndex, cache, save, out);
            },
            records);
        // Skipped when a campaign worker failed, as arrivals could be absent.
        finished = finished && RunPool(
                                   fromArrivals.size(), jobsAtOnce, scratch,
                                   [&](std::size_t i, const std::filesystem::path& save, std::ostream& out) {
                                       PlayFromArrival(content, fromArrivals[i], cache, save, out);
                                   },
                                   records);
    } catch (const std::exception& error) {
        std::cerr << "brimvale-lab: " << error.what() << '\n';
        std::filesystem::remove_all(scratch);
        return 1;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::filesystem::remove_all(scratch);

    // A whole clock's earnings join the run they measured.
    const auto key = [](const Record& r) { return std::tie(r.level, r.model, r.seed); };
    // Puts a run directly before the measurement with the same key, because true sorts ahead of
    // false here. The join below looks only at neighbours.
    std::sort(records.begin(), records.end(), [&](const Record& a, const Record& b) {
        return key(a) != key(b) ? key(a) < key(b) : a.run > b.run;
    });
    // Written as i + 1 < size because size - 1 would wrap around on an empty list.
    for (std::size_t i = 0; i + 1 < records.size(); ++i)
        if (records[i].run && !records[i + 1].run && key(records[i]) == key(records[i + 1]))
            records[i].earnedBySecond = records[i + 1].earnedBySecond;
    // Must follow the join, which reads these records, and precede the count, which expects one
    // record per run.
    std::erase_if(records, [](const Record& r) { return !r.run; });
    // For example, 3 models over 10 levels with 20 tuning and 20 held-out seeds make 3 * 10 * 40 =
    // 1200 runs.
    const std::size_t expected =
        models.size() * static_cast<std::size_t>(lastLevel - firstLevel + 1) *
        static_cast<std::size_t>(ranges[0].count + (ranges.size() > 1 ? ranges[1].count : 0));
    if (!finished || records.size() != expected) {
        // The min keeps the unsigned difference from wrapping when there are more records than
        // expected.
        std::cerr << "brimvale-lab: " << expected - std::min(expected, records.size()) << " of " << expected
                  << " runs did not finish\n";
        return 1;
    }

    std::vector<LabCell> cells;
    double runSeconds = 0.0;
    for (const Record& r : records) {
        const auto range =
            std::find_if(ranges.begin(), ranges.end(), [&](const SeedRange& s) { return s.Holds(r.seed); });
        cells.push_back(
            {static_cast<int>(range - ranges.begin()), r.level, r.model, r.seed, r.reached, r.outcome});
        // Summed over workers that play in parallel, so it can exceed the wall time.
        runSeconds += r.outcome.wallSeconds;
    }
    // The models' order as asked, not as the records sorted them.
    std::stable_sort(cells.begin(), cells.end(), [&](const LabCell& a, const LabCell& b) {
        const auto order = [&](const std::string& name) {
            return std::find_if(models.begin(), models.end(),
                                [&](const PlayerModel& m) { return m.name == name; }) -
                   models.begin();
        };
        return order(a.model) < order(b.model);
    });
    const LabReport lab(cells, ranges);
    lab.PrintTable(std::cout);
    std::cout << '\n';
    // The checks are only printed; their results do not change the exit status.
    PrintChecks(lab, CheckCurve(lab, templates), std::cout);

    std::filesystem::create_directories(outDir);
    const auto csv = std::filesystem::path(outDir) / (prefix + ".csv"),
               svg = std::filesystem::path(outDir) / (prefix + ".svg");
    {
        std::ofstream out(csv);
        lab.WriteCsv(out);
    }
    {
        std::ofstream out(svg);
        lab.WriteSvg(out, fmt::format("Brimvale Café difficulty curve, {} seeds per range, each on its own "
                                      "progression ({})",
                                      seeds, Today()));
    }
    if (!runsFile.empty()) WriteRuns(runsFile, records, ranges);
    std::printf("\nwall time %.1f s on %d processes for %zu measured runs; %.1f s of level play in all\n",
                wall, jobsAtOnce, records.size(), runSeconds);
    std::cout << "wrote " << csv.string() << " and " << svg.string() << std::endl;
    return 0;
}
