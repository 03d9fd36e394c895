// brimvale-lab: the balancing lab. Plays every level of the campaign headless with each
// player model and many seeds, spread over worker processes, and writes the difficulty
// curve as lab.csv and lab.svg. See the README for the command that produced docs/lab-*.
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "src/boot/GameContent.h"
#include "tools/lab/LabReport.h"
#include "tools/lab/LabRun.h"

namespace {

using Brimvale::LabCell;
using Brimvale::LabOutcome;
using Brimvale::PlayerModel;

// One run to play. Its index in the job list identifies it across processes: workers write it in
// front of each result, and the parent uses it to put the result back in place.
struct Job {
    // 0-based, unlike the command line and the report, which count levels from 1.
    int levelIndex = 0;
    PlayerModel model;
    std::uint32_t seed = 1;
};

// One worker process: plays its share of the jobs and writes one line per job.
int Work(const engine::AssetDatabase& content, const std::vector<Job>& jobs, int worker, int workers,
         const std::filesystem::path& out) {
    std::ofstream lines(out);
    // The process id gives each worker its own save folder. PlayLabRun empties the folder before
    // and after a run, so sharing one would wipe another worker's game.
    const auto save = std::filesystem::temp_directory_path() / ("brimvale-lab-" + std::to_string(::getpid()));
    // Workers take every `workers`-th job: with 4 workers, worker 1 plays 1, 5, 9 and so on. Seeds
    // vary fastest in the list, so 20 seeds give each worker 5 runs of every level and model,
    // which spreads slow combinations evenly.
    for (std::size_t i = static_cast<std::size_t>(worker); i < jobs.size();
         i += static_cast<std::size_t>(workers)) {
        const Job& job = jobs[i];
        const LabOutcome o = Brimvale::PlayLabRun(content, job.levelIndex, job.model, job.seed, save);
        // Fields are separated by spaces, with bools as 0 or 1. Their order must match the reading
        // loop in main.
        lines << i << ' ' << o.won << ' ' << o.wonAfterExtra << ' ' << o.extraTimeBought << ' ' << o.timeLeft
              << ' ' << o.earned << ' ' << o.target << ' ' << o.boardSpent << ' ' << o.startGold << ' '
              << o.wallSeconds << '\n';
    }
    return lines.good() ? 0 : 1;
}

std::string Today() {
    // The date is in UTC, so it does not depend on the machine's time zone. Its ten characters and
    // the terminator fit in the buffer.
    const std::time_t now = std::time(nullptr);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", std::gmtime(&now));
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    std::string contentDir = BRIMVALE_DEFAULT_CONTENT, outDir = ".", modelList = "skilled,casual,idle",
                prefix = "lab", runsFile;
    // Zero for `lastLevel` means that --to was not given; the option's own check refuses zero, so
    // the two cannot be confused.
    int seeds = 20, jobsAtOnce = 4, firstLevel = 1, lastLevel = 0;
    std::uint32_t firstSeed = 1;
    CLI::App cli{"Brimvale balancing lab: every level, played by player models over many seeds.",
                 "brimvale-lab"};
    cli.add_option("--seeds", seeds, "Seeds per level and model")->check(CLI::PositiveNumber);
    cli.add_option("--first-seed", firstSeed, "The first seed; the others follow it");
    cli.add_option("--models", modelList,
                   std::string("Comma-separated player models: ") + std::string(PlayerModel::kNames));
    cli.add_option("--jobs", jobsAtOnce, "Worker processes playing at once")->check(CLI::Range(1, 64));
    cli.add_option("--from", firstLevel, "First level to play (1-based)")->check(CLI::PositiveNumber);
    cli.add_option("--to", lastLevel, "Last level to play (default: the last template)")
        ->check(CLI::PositiveNumber);
    cli.add_option("--content", contentDir, "Folder of the game's content files")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--out", outDir, "Folder for the CSV and the SVG chart");
    cli.add_option("--name", prefix, "File name of the CSV and SVG, without extension");
    cli.add_option("--runs", runsFile, "Also write every single run as a line of this CSV file");
    // Returns from main by itself after --help or on a bad option.
    CLI11_PARSE(cli, argc, argv);

    std::vector<PlayerModel> models;
    std::stringstream names(modelList);
    // Names are looked up exactly as they stand between the commas, spaces included. One unknown
    // name stops the lab before any content is loaded.
    for (std::string name; std::getline(names, name, ',');) {
        const auto model = PlayerModel::Named(name);
        if (!model) {
            std::cerr << "brimvale-lab: --models: no player model '" << name << "' (" << PlayerModel::kNames
                      << ")\n";
            return 2;
        }
        models.push_back(*model);
    }

    // Thousands of levels say a lot; only errors are worth reading.
    engine::Log::SetEchoToStderr(false);
    engine::Log::AddSink([](const engine::LogLine& line) {
        if (line.level == engine::LogLevel::Error) std::cerr << "error: " << line.message << '\n';
    });
    // Loaded once, before the fork, so each worker starts with the content already in memory
    // instead of reading the folder again.
    engine::AssetDatabase content;
    Brimvale::RegisterGameTypes(content);
    const engine::LoadReport report = content.LoadDirectory(contentDir);
    if (!report.Ok()) return engine::ReportContentErrors(report, std::cerr);
    engine::Resources::Binding contentBinding(content);
    const int templates = static_cast<int>(Brimvale::CampaignLevels(content).size());
    // A --to beyond the last template is let through: PlayLabRun takes its brief modulo the level
    // count, so with 10 templates level 12 uses the second one's.
    if (lastLevel == 0) lastLevel = templates;
    if (firstLevel > lastLevel) {
        std::cerr << "brimvale-lab: --from " << firstLevel << " is past --to " << lastLevel << '\n';
        return 2;
    }

    std::vector<Job> jobs;
    // Every model gets the same seeds at every level, so models are compared on equal terms:
    // --first-seed 5 with 3 seeds plays 5, 6 and 7.
    for (int level = firstLevel; level <= lastLevel; ++level)
        for (const PlayerModel& model : models)
            for (int s = 0; s < seeds; ++s)
                jobs.push_back({level - 1, model, firstSeed + static_cast<std::uint32_t>(s)});
    // With fewer jobs than --jobs, the extra workers would have nothing to play.
    const int workers = std::min<int>(jobsAtOnce, static_cast<int>(jobs.size()));
    // The `endl` matters: text still buffered at the fork would be copied into each child and
    // printed again by its flush.
    std::cout << "brimvale-lab: " << jobs.size() << " runs (levels " << firstLevel << "-" << lastLevel << ", "
              << models.size() << " models, " << seeds << " seeds) on " << workers << " processes"
              << std::endl;

    const auto started = std::chrono::steady_clock::now();
    // Named after the parent's process id, so two labs running at once keep their results apart.
    const auto scratch =
        std::filesystem::temp_directory_path() / ("brimvale-lab-out-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch);
    std::vector<pid_t> children;
    for (int w = 0; w < workers; ++w) {
        const pid_t child = ::fork();
        if (child < 0) {
            std::perror("brimvale-lab: fork");
            return 1;
        }
        if (child == 0) {
            // Stays 1 if Work throws, so the parent learns of the failure through the exit status.
            int status = 1;
            try {
                status = Work(content, jobs, w, workers, scratch / std::to_string(w));
            } catch (const std::exception& error) {
                std::cerr << "brimvale-lab: " << error.what() << '\n';
            }
            // `_exit` skips the destructors and exit handlers inherited from the parent, and with
            // them the usual stdio flush, so that is done by hand. Work's own file was closed when
            // it returned.
            std::fflush(nullptr);
            ::_exit(status);
        }
        children.push_back(child);
    }
    bool failed = false;
    // All children must have ended before their files are read. Waiting in start order is fine, as
    // a child that ends early keeps its status until asked.
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child killed by a signal has no exit status, so it is counted as failed before
        // WEXITSTATUS is looked at.
        failed |= !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    // Filled by job index, so the report does not depend on which worker finished first, and
    // models keep the order given in --models.
    std::vector<LabCell> cells(jobs.size());
    std::vector<bool> seen(jobs.size(), false);
    double runSeconds = 0.0, slowest = 0.0;
    for (int w = 0; w < workers; ++w) {
        std::ifstream in(scratch / std::to_string(w));
        std::size_t i = 0;
        LabOutcome o;
        // Stops at the end of the file or at the first line that does not parse; runs not read by
        // then stay unseen and are counted as missing below.
        while (in >> i >> o.won >> o.wonAfterExtra >> o.extraTimeBought >> o.timeLeft >> o.earned >>
               o.target >> o.boardSpent >> o.startGold >> o.wallSeconds) {
            if (i >= jobs.size()) continue;
            cells[i] = {jobs[i].levelIndex + 1, std::string(jobs[i].model.name), o};
            seen[i] = true;
            runSeconds += o.wallSeconds;
            slowest = std::max(slowest, o.wallSeconds);
        }
    }
    std::filesystem::remove_all(scratch);
    const auto missing = std::count(seen.begin(), seen.end(), false);
    // An incomplete set gives no report at all, since medians and rates over the runs that
    // happened to finish would be skewed.
    if (failed || missing > 0) {
        std::cerr << "brimvale-lab: " << missing << " of " << jobs.size() << " runs did not finish\n";
        return 1;
    }

    const Brimvale::LabReport lab(cells);
    lab.PrintTable(std::cout);
    std::filesystem::create_directories(outDir);
    const auto csv = std::filesystem::path(outDir) / (prefix + ".csv"),
               svg = std::filesystem::path(outDir) / (prefix + ".svg");
    // The lambda builds the whole table as one string; the temporary stream closes the file at the
    // end of this statement.
    std::ofstream(csv) << [&] {
        std::ostringstream text;
        lab.WriteCsv(text);
        return text.str();
    }();
    std::ofstream svgOut(svg);
    lab.WriteSvg(svgOut, "Brimvale Café difficulty curve, " + std::to_string(seeds) +
                             " seeds per level and model (" + Today() + ")");
    if (!runsFile.empty()) {
        std::ofstream runs(runsFile);
        runs << "level,model,seed,won,won_after_extra_time,time_left,earned,gold_target,start_gold,board_"
                "spent,wall_seconds\n";
        // `cells` and `jobs` share their indexes, which is how the seed, absent from LabOutcome,
        // gets into the line. Start gold comes before board spending here, the reverse of the
        // workers' lines.
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const LabOutcome& o = cells[i].outcome;
            runs << cells[i].level << ',' << cells[i].model << ',' << jobs[i].seed << ',' << o.won << ','
                 << o.wonAfterExtra << ',' << o.timeLeft << ',' << o.earned << ',' << o.target << ','
                 << o.startGold << ',' << o.boardSpent << ',' << o.wallSeconds << '\n';
        }
    }
    // The average adds up time inside the runs, not wall time: 100 runs of 2 s on 4 processes take
    // about 50 s but still average 2.00 s.
    std::printf("wall time %.1f s for %zu runs on %d processes; per run %.2f s on average, %.2f s at most\n",
                wall, jobs.size(), workers, runSeconds / static_cast<double>(jobs.size()), slowest);
    std::cout << "wrote " << csv.string() << " and " << svg.string() << std::endl;
    return 0;
}
