// soundgen: synthesises the game's sound clips from text recipes.
//
//   soundgen --root RECIPES --out DIR [--depfile FILE] [--report] [-j N] [RECIPE...]
//
// Each recipe ROOT/<path>.sound becomes DIR/<path>.wav (an effect) or
// DIR/<path>.ogg (music and ambience, Ogg Vorbis). Without RECIPE
// arguments every recipe under ROOT is made. --report prints levels and
// spectral numbers for each clip; --stems adds the loudness of each
// instrument within its mix; --notes lists the notes a recipe plays.
// Without --out nothing is written.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "soundgen/Analysis.h"
#include "soundgen/Recipe.h"
#include "soundgen/Render.h"
#include "soundgen/Ogg.h"
#include "soundgen/Wav.h"

namespace fs = std::filesystem;
using namespace ll::sound;

namespace {

// One recipe's work order and its results. main fills in the paths and the clip name, then a
// single worker thread fills in the rest through run; the other code reads the results only after
// the threads are joined.
struct Job {
  fs::path recipe;
  std::string clip;  // e.g. SE/talkSound
  // Empty without --out. Its extension is provisional until run knows the recipe's kind.
  fs::path out;
  bool ok = false;
  std::string error;
  Kind kind = Kind::Effect;
  bool loop = false;
  std::string detail;
  // Filled only when a report is asked for; otherwise it keeps its defaults.
  Analysis analysis;
  std::vector<std::pair<std::string, double>> stems;  // instrument, LUFS within the mix
  int clamped = 0;
  double ms = 0;
};

const char* kindName(Kind k) {
  switch (k) {
    case Kind::Effect: return "effect";
    case Kind::Music: return "music";
    case Kind::Ambience: return "ambience";
  }
  return "?";
}

std::string depEscape(const std::string& s) {
  std::string o;
  for (char c : s) {
    if (c == ' ' || c == '#' || c == '\\') o += '\\';
    if (c == '$') o += '$';
    o += c;
  }
  return o;
}

// Takes one job from recipe to finished clip. It touches no shared state but its own job, which
// lets several threads call it at once. A std::exception ends up in job.error instead of leaving
// the thread, where it would terminate the program; ok is set last, so it is true only if every
// requested step succeeded.
void run(Job& job, bool write, bool report, bool stems) {
  auto t0 = std::chrono::steady_clock::now();
  try {
    Recipe r = loadRecipe(job.recipe);
    job.kind = r.kind;
    // Effects count as not looping here whatever their recipe says, so the analysis and the seam
    // column treat them as one-shots.
    job.loop = r.loop.mode != Looping::Mode::None && r.kind != Kind::Effect;
    if (r.kind == Kind::Music) {
      std::ostringstream d;
      d << r.key << ", " << r.tempo << " bpm, " << r.meterNum << "/" << r.meterDen << ", " << r.totalBars()
        << " bars";
      job.detail = d.str();
    }
    double gain = 1;
    Audio a = render(r, {}, &gain);
    std::vector<int16_t> pcm = toPcm16(a, &job.clamped);
    // Each instrument is rendered alone with the gain the full mix received. Levelling each solo
    // by itself would hide how loud the instruments are against one another. A silent instrument
    // has no finite loudness and is left out.
    if (stems)
      for (size_t i = 0; i < r.instruments.size(); ++i) {
        RenderOptions o;
        o.solo = int(i);
        o.fixedGain = gain;
        double lu = loudness(render(r, o));
        if (std::isfinite(lu)) job.stems.push_back({r.instruments[i].name, lu});
      }
    // Effects stay WAV, decoded once and kept; music and ambience are long
    // and go out as Ogg Vorbis. The report measures what ships.
    const bool ogg = r.kind != Kind::Effect;
    std::string encoded;
    // Encoding is skipped when nothing is written or measured, as with plain --root; the recipe is
    // still loaded and rendered, so its errors show.
    if (ogg && (write || report)) encoded = encodeOgg(a);
    if (write) {
      fs::path other = job.out;
      // The change is kept in the job because the dependency file later names this path as its
      // target.
      job.out.replace_extension(ogg ? ".ogg" : ".wav");
      other.replace_extension(ogg ? ".wav" : ".ogg");
      // A clip that changed format must not leave its old file to be found first.
      std::error_code ec;
      // The error_code overload keeps a failed removal from throwing; usually there is no such
      // file.
      fs::remove(other, ec);
      if (ogg) writeFile(job.out, encoded);
      else writeWav(job.out, pcm, 2, kRate);
    }
    if (report) job.analysis = analyse(ogg ? decodeOgg(encoded) : fromPcm16(pcm), job.loop);
    job.ok = true;
  } catch (const std::exception& e) {
    job.error = e.what();
  }
  job.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Prints the level table, then the music details, the stems and a summary. It expects jobs that
// run has finished with reporting on, since the numbers come from their analysis.
void printReport(const std::vector<Job>& jobs, double wallMs, int threads) {
  std::printf("%-22s %-8s %6s %7s %7s %7s %8s %7s %5s %7s %5s %6s %7s\n", "clip", "kind", "sec", "peak", "rms",
              "LUFS", "DC", "ZCR/s", "flat", "cent", "side", "seam", "ms");
  std::printf("%-22s %-8s %6s %7s %7s %7s %8s %7s %5s %7s %5s %6s %7s\n", "", "", "", "dBFS", "dBFS", "", "", "",
              "", "Hz", "/mid", "", "");
  // Sums each job's own elapsed time. Four threads busy for 2 s each give about 8 s here against 2
  // s of wall time.
  double cpu = 0;
  for (const Job& j : jobs) {
    cpu += j.ms;
    if (!j.ok) continue;
    const Analysis& a = j.analysis;
    // Formatted apart from the row because a clip that does not loop shows a dash in place of a
    // number.
    char seam[16];
    if (j.loop) std::snprintf(seam, sizeof seam, "%.2f", a.seam);
    else std::snprintf(seam, sizeof seam, "-");
    std::printf("%-22s %-8s %6.2f %7.2f %7.2f %7.2f %8.1e %7.0f %5.3f %7.0f %5.2f %6s %7.0f%s\n", j.clip.c_str(),
                kindName(j.kind), a.seconds, a.peakDb, a.rmsDb, a.lufs, a.dc, a.zcr, a.flatness, a.centroid, a.width,
                seam, j.ms, j.clamped ? "  CLAMPED" : "");
  }
  bool anyMusic = false;
  for (const Job& j : jobs)
    if (j.ok && !j.detail.empty()) {
      if (!anyMusic) std::printf("\n");
      anyMusic = true;
      std::printf("%-22s %s\n", j.clip.c_str(), j.detail.c_str());
    }
  for (const Job& j : jobs)
    if (j.ok && !j.stems.empty()) {
      std::printf("\n%s stems (LUFS):", j.clip.c_str());
      for (const auto& [name, lu] : j.stems) std::printf(" %s %.1f", name.c_str(), lu);
      std::printf("\n");
    }
  // The lambda is called on the spot to total the clip lengths inside the argument list.
  std::printf("\n%zu clips, %.1f s of sound; %.2f s wall with %d threads (%.2f s of synthesis)\n", jobs.size(),
              [&] {
                double s = 0;
                for (const Job& j : jobs) s += j.analysis.seconds;
                return s;
              }(),
              wallMs / 1000, threads, cpu / 1000);
}

// Names the nearest semitone, with MIDI 60 as C4: 60 % 12 picks C and 60 / 12 - 1 gives 4. A
// detuned 68.7 rounds to 69 and prints as A4. The second modulo keeps the table index within 0 to
// 11 for negative pitches too.
std::string noteName(double midi) {
  static const char* names[12] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
  int m = int(std::lround(midi));
  return std::string(names[(m % 12 + 12) % 12]) + std::to_string(m / 12 - 1);
}

int usage() {
  std::fprintf(stderr,
               "usage: soundgen --root RECIPES [--out DIR] [--depfile FILE] [--report] [--stems] [--notes] [-j N] [RECIPE...]\n");
  return 2;
}

}  // namespace

// Parses the options, turns recipes into jobs, then either lists notes or renders on a pool of
// threads. Returns 0 on success, 1 when a recipe fails and 2 for bad usage.
int main(int argc, char** argv) {
  fs::path root, out, depfile;
  bool report = false, stems = false, notes = false;
  int threads = 1;
  std::vector<fs::path> recipes;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the argument after the current option and advances i, so the loop does not read it
    // again as an option or a recipe.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "soundgen: %s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    // The exact "-j" is tested before the joined form, so "-j 4" and "-j4" both give 4. Text that
    // is not a number parses as 0 and is raised to one thread.
    if (a == "--root") root = value();
    else if (a == "--out") out = value();
    else if (a == "--depfile") depfile = value();
    else if (a == "--report") report = true;
    else if (a == "--stems") report = stems = true;
    else if (a == "--notes") notes = true;
    else if (a == "-j") threads = std::max(1, std::atoi(value().c_str()));
    else if (a.rfind("-j", 0) == 0 && a.size() > 2) threads = std::max(1, std::atoi(a.c_str() + 2));
    else if (a == "-h" || a == "--help") return usage();
    else if (!a.empty() && a[0] == '-') return usage();
    else recipes.push_back(a);
  }
  if (root.empty()) return usage();
  // Made absolute and normalised like the recipe paths below, because the comparison between them
  // is purely textual.
  root = fs::absolute(root).lexically_normal();
  if (recipes.empty()) {
    for (const auto& e : fs::recursive_directory_iterator(root))
      if (e.is_regular_file() && e.path().extension() == ".sound") recipes.push_back(e.path());
    // Directory iteration has no specified order; sorting keeps the job and report order the same
    // from run to run.
    std::sort(recipes.begin(), recipes.end());
  }
  if (!depfile.empty() && recipes.size() != 1) {
    std::fprintf(stderr, "soundgen: --depfile needs exactly one recipe\n");
    return 2;
  }

  std::vector<Job> jobs;
  for (const auto& r : recipes) {
    Job j;
    // A recipe is named from here or from the root.
    j.recipe = fs::absolute(!fs::exists(r) && fs::exists(root / r) ? root / r : r).lexically_normal();
    // With root /r, the recipe /r/SE/talkSound.sound gives SE/talkSound.sound, hence the clip
    // SE/talkSound. A path outside the root starts with ".." and is refused.
    fs::path rel = j.recipe.lexically_relative(root);
    if (rel.empty() || *rel.begin() == "..") {
      std::fprintf(stderr, "soundgen: %s is not under %s\n", j.recipe.c_str(), root.c_str());
      return 2;
    }
    if (rel.extension() != ".sound") {
      std::fprintf(stderr, "soundgen: %s is not a .sound recipe\n", j.recipe.c_str());
      return 2;
    }
    rel.replace_extension();
    j.clip = rel.generic_string();
    // Appending an extension gives run one to replace; without it, a clip named a.b would lose its
    // .b.
    if (!out.empty()) j.out = out / (j.clip + ".wav");
    jobs.push_back(j);
  }

  // Listing notes returns before any rendering, so --out, --report and --depfile have no effect
  // with it. The first recipe that fails ends the listing.
  if (notes) {
    for (const Job& j : jobs) {
      try {
        Recipe r = loadRecipe(j.recipe);
        for (const Voice& v : expandVoices(r))
          std::printf("%8.3f %-10s %-4s %5.2f vel %.2f\n", v.time, r.instruments[size_t(v.instrument)].name.c_str(),
                      noteName(v.pitch).c_str(), v.dur, v.vel);
      } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
      }
    }
    return 0;
  }

  auto t0 = std::chrono::steady_clock::now();
  std::atomic<size_t> next{0};
  auto worker = [&] {
    // The atomic increment hands each index to exactly one thread, and a free thread takes the
    // next job, so long recipes do not hold up the others.
    for (size_t k; (k = next++) < jobs.size();) run(jobs[k], !out.empty(), report, stems);
  };
  std::vector<std::thread> pool;
  // Counting starts at 1 because the main thread works too: -j 8 with three jobs starts two extra
  // threads.
  for (int t = 1; t < std::min<int>(threads, int(jobs.size())); ++t) pool.emplace_back(worker);
  worker();
  for (auto& t : pool) t.join();
  double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();

  // Errors are printed after all jobs have ended, in job order. Any failure skips the dependency
  // file and the report, though clips that succeeded are already written.
  int failed = 0;
  for (const Job& j : jobs)
    if (!j.ok) {
      std::fprintf(stderr, "%s\n", j.error.c_str());
      ++failed;
    }
  if (failed) return 1;

  if (!depfile.empty()) {
    // The recipe is loaded again for its list of includes, as run keeps its own copy local.
    Recipe r = loadRecipe(jobs[0].recipe);
    fs::create_directories(fs::absolute(depfile).parent_path());
    std::ofstream d(depfile);
    // Without --out there is no file to name, so the clip name stands as the target.
    d << depEscape(jobs[0].out.empty() ? jobs[0].clip : jobs[0].out.string()) << ":";
    d << " " << depEscape(jobs[0].recipe.string());
    for (const auto& inc : r.includes) d << " " << depEscape(fs::absolute(inc).lexically_normal().string());
    d << "\n";
  }
  if (report) printReport(jobs, wallMs, threads);
  return 0;
}
