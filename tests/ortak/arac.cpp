/*
 * Runs a program named in the scripts/dis-programlar.txt list with posix_spawnp, with no shell,
 * and gathers what it writes into one string. Before anything is spawned, listede_mi requires a
 * row for the program whose third field is "deneme". A pipe carries standard output back, and
 * standard error too when hatalarDahil is set; standard input reads /dev/null. A spawn that fails
 * with ENOENT throws with the packages from that row. arac_ciktisi keeps the output only when the
 * exit status is 0.
 */
#include "ortak/arac.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

// Passed to posix_spawnp so the child gets the test's environment.
extern char** environ;

namespace kolvex::deneme {
namespace {

// The literal is joined at compile time with the KOLVEX_KAYNAK_DIZINI string, so the list is read
// from that folder whatever the working directory is.
constexpr const char* kListe = KOLVEX_KAYNAK_DIZINI "/scripts/dis-programlar.txt";

// One row of the list, split on whitespace into name, packages and who. That makes paketler a
// single token with no spaces.
struct Satir {
  std::string paketler;
  std::string kim;
};

// The list's row of `program`, or none.
std::optional<Satir> listedeki(const std::string& program) {
  std::ifstream liste(kListe);
  // An unreadable list throws instead of making every program look unlisted.
  if (!liste) throw std::runtime_error(std::string(kListe) + " okunamadı");
  for (std::string satir; std::getline(liste, satir);) {
    // Only lines whose first character is '#' are skipped here. Blank rows and rows with fewer
    // than three fields fail the extraction and are passed over. The first matching row wins, so
    // "qpdf qpdf deneme" gives paketler "qpdf" and kim "deneme".
    if (satir.starts_with('#')) continue;
    std::istringstream s(satir);
    std::string ad;
    Satir r;
    if (s >> ad >> r.paketler >> r.kim && ad == program) return r;
  }
  return std::nullopt;
}

void listede_mi(const std::string& program) {
  auto r = listedeki(program);
  // A row whose third field is anything but "deneme" counts as missing for the tests.
  if (!r || r->kim != "deneme")
    throw std::runtime_error(program +
                             " scripts/dis-programlar.txt listesinde testler için (deneme) yok: önce oraya "
                             "paketiyle ekle");
}

// arac calls this only after listede_mi has accepted the program, so listedeki finds a row and the
// dereference has a value.
[[noreturn]] void kurulu_degil(const std::string& program) {
  throw std::runtime_error(program + " yok: Debian paketi " + listedeki(program)->paketler +
                           " (scripts/install-deps.sh kurar)");
}

}  // namespace

AracSonucu arac(const std::string& program, const std::vector<std::string>& argumanlar, bool hatalarDahil) {
  listede_mi(program);
  int boru[2];
  // O_CLOEXEC keeps both original ends out of the child. dup2 clears that flag on its copies, so
  // only stdout and stderr carry the write end into the spawned program.
  if (::pipe2(boru, O_CLOEXEC) != 0) throw std::runtime_error("pipe2: " + std::string(std::strerror(errno)));
  posix_spawn_file_actions_t eylemler;
  posix_spawn_file_actions_init(&eylemler);
  // With /dev/null as input, a program that reads input sees end of file at once instead of the
  // test's terminal.
  posix_spawn_file_actions_addopen(&eylemler, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&eylemler, boru[1], STDOUT_FILENO);
  if (hatalarDahil) {
    posix_spawn_file_actions_adddup2(&eylemler, boru[1], STDERR_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&eylemler, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  std::vector<std::string> hepsi{program};
  hepsi.insert(hepsi.end(), argumanlar.begin(), argumanlar.end());
  std::vector<char*> argv;
  // The pointers point into the strings of hepsi, which must outlive the spawn call. argv[0] is
  // the program name itself.
  for (std::string& a : hepsi) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid;
  // posix_spawnp searches PATH and returns the error number instead of setting errno.
  const int hata = posix_spawnp(&pid, program.c_str(), &eylemler, nullptr, argv.data(), environ);
  // The parent's write end is closed right after this. Once the child's copies close, the read
  // loop then gets end of file instead of blocking for ever.
  posix_spawn_file_actions_destroy(&eylemler);
  ::close(boru[1]);
  if (hata != 0) {
    ::close(boru[0]);
    // ENOENT means the program was not found on PATH, which is reported as a missing package.
    if (hata == ENOENT) kurulu_degil(program);
    throw std::runtime_error(program + " başlatılamadı: " + std::strerror(hata));
  }
  AracSonucu sonuc;
  char tampon[65536];
  // The output is drained before waitpid, so a child that fills the pipe cannot block. EINTR
  // retries the read; any other error stops it and keeps what arrived.
  for (ssize_t n; (n = ::read(boru[0], tampon, sizeof tampon)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    sonuc.cikti.append(tampon, static_cast<std::size_t>(n));
  }
  ::close(boru[0]);
  int durum = 0;
  while (::waitpid(pid, &durum, 0) < 0 && errno == EINTR) {
  }
  // For example, exit(3) gives 3, while a signal gives -1.
  sonuc.durum = WIFEXITED(durum) ? WEXITSTATUS(durum) : -1;
  return sonuc;
}

std::optional<std::string> arac_ciktisi(const std::string& program, const std::vector<std::string>& argumanlar) {
  auto s = arac(program, argumanlar);
  // Failures to list or spawn still throw from arac. Only a nonzero or signal exit becomes
  // nullopt, and standard error is discarded here.
  if (s.durum != 0) return std::nullopt;
  return std::move(s.cikti);
}

}  // namespace kolvex::deneme
