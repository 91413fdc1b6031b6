// The job library: every stored job, its PDF in the source store under the job's id, its images
// and undo history, and the small "kolvex-…" entries, on the data folder's database.
//
// A job's full record is written when its PDF is (new jobs, copies, a new source); a change of
// settings alone writes only its light record, which is merged in whenever both are read. The
// page never holds a PDF: a stored source is always in the disk store ("diskte"), its size
// checked at every full write.
//
// Every job row carries a revision (`surum`) raised by each write. A save that names the revision
// its copy was based on is refused, with the newer stored job, when someone else (another window)
// wrote meanwhile; nothing is overwritten without the user knowing.
//
// Writes, copies and deletions of one job's PDF run one after another (a lock per job id);
// reading a job's record waits for them. Locks are always taken in that order: job, database.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/sonuc.h"
#include "workspace/gecmis.h"
#include "workspace/veritabani.h"

namespace kolvex::workspace {

using nlohmann::json;

inline constexpr const char* kKaydiYok = " işinin kaydı bulunamadı.";
inline constexpr const char* kPdfDepodaDegil = "İşin PDF’i depoda değil.";

// A save's outcome: the job's new revision, or the newer stored job it did not overwrite.
struct Yazim {
  std::int64_t surum = 0;
  std::optional<json> cakisan;  // the stored job, merged as a listing shows it
  std::string ileti;            // with `cakisan`: the sentence for the user
};

// The revision a save was based on; absent: write whatever is stored.
using Temel = std::optional<std::int64_t>;

struct Gorsel {
  std::string key, name, kind, bytes;
  std::uint64_t boyut = 0;
};
enum class Baytlar { Evet, Hayir };

class Kutuphane {
 public:
  explicit Kutuphane(fs::path veri);

  const fs::path& depo() const { return depo_; }
  Veritabani& vt() { return vt_; }

  // Every job for the list, newest change first, each with its revision `surum`.
  common::Sonuc<std::vector<json>> listJobs();
  // The full record (the PDF must be in the store); `zaman` is the time of the change.
  common::Sonuc<Yazim> saveJob(const json& is, std::int64_t zaman, Temel temel);
  // The light record only: a change of settings or information.
  common::Sonuc<Yazim> saveJobRecordOnly(const json& is, std::int64_t zaman, Temel temel);
  // A job whose PDF was just stored; numbered when it has no number of its own. Returns the
  // stored job.
  common::Sonuc<json> saveNewJob(const json& is, std::int64_t zaman);
  // The stored job merged with the page's copy (`taze`: the page's fields win), its PDF checked
  // in the store and its page geometries read again when they were made by older rules.
  common::Sonuc<json> loadJobPdf(const json& is, bool taze);
  common::Sonuc<json> readJobRecord(const json& is, bool taze);
  // The stored job as the list shows it (the full record merged with its light record).
  common::Sonuc<json> isi_oku(std::string_view id);
  // The job's stored revision; nothing when there is no such job.
  common::Sonuc<std::optional<std::int64_t>> surum_oku(std::string_view id);
  // "disk" or nothing.
  common::Sonuc<std::optional<std::string>> whereIsPdf(std::string_view id);
  // The original's PDF copied under the new job's id, then the new job stored (numbered).
  common::Sonuc<json> copyJob(std::string_view kaynakId, const json& yeniIs, std::int64_t zaman);
  // The records and the undo history go at once; the PDF after them, and at the next start when it
  // could not.
  common::Sonuc<void> removeJob(std::string_view id);

  common::Sonuc<std::vector<Gorsel>> jobImages(std::string_view id, Baytlar baytlar);
  common::Sonuc<std::optional<std::string>> jobImage(std::string_view id, std::string_view key);
  common::Sonuc<void> putJobImages(std::string_view id, const std::vector<Gorsel>& gorseller);
  common::Sonuc<void> removeJobImages(std::string_view id);
  common::Sonuc<void> gorselleri_kopyala(std::string_view kaynakId, std::string_view hedefId);

  // The job's stored undo history (gecmis_deposu.h); nothing when there is none or it is unreadable.
  common::Sonuc<std::optional<GecmisPenceresi>> gecmis_oku(std::string_view id);
  common::Sonuc<void> gecmis_yaz(std::string_view id, const GecmisPenceresi& pencere);
  // An edit of an open editor: the job's settings `ayarlar` (its light record, like
  // saveJobRecordOnly) and its history in one transaction, so the two never disagree. Refused with
  // the newer stored job when another window wrote other settings since revision `temel`; a newer
  // revision whose settings still equal `onceki` (the editor's before this edit: the name or the
  // job information changed) is no conflict.
  common::Sonuc<Yazim> ayarlari_kaydet(std::string_view id, const json& ayarlar, const json& onceki,
                                       const GecmisPenceresi& pencere, std::int64_t zaman, Temel temel);

  // Several jobs changed at once by `degistir` (their name, pin, delivered state, information) in
  // one transaction: each job's light record is rewritten with `updated` = `zaman` and its revision
  // raised. Returns the changed jobs as a listing shows them; ids without a job are passed over.
  common::Sonuc<std::vector<json>> kayitlari_degistir(const std::vector<std::string>& idler,
                                                      const std::function<void(json&)>& degistir, std::int64_t zaman);
  // The jobs list's rows of jobs stored before the list kept them (is_listesi.h) are written.
  common::Sonuc<void> liste_satirlarini_tamamla();

  // Stored "kolvex-…" entries: any JSON value.
  common::Sonuc<std::optional<json>> deger_oku(std::string_view anahtar);
  common::Sonuc<void> deger_yaz(std::string_view anahtar, const json& deger);
  common::Sonuc<void> deger_sil(std::string_view anahtar);

  // Start-up: jobs without a valid or with a repeated number get one, stored again with their
  // `updated` unchanged; the counter is written when a number was issued.
  common::Sonuc<void> numarala(std::vector<json>& isler);
  // Start-up: the store files of removed jobs that could not be deleted then (their ids kept in
  // `silinecek_pdfler` by the removal's own transaction) are removed; errors are ignored. A file
  // that merely has no record is never touched: after a damaged database was set aside, every
  // stored PDF is such a file. Nothing is removed in a start that set a database aside.
  void yetim_pdfleri_temizle();

  // The lock of one job's PDF.
  std::shared_ptr<std::mutex> is_kilidi(std::string_view id);

 private:
  common::Sonuc<json> tam_oku(const json& is, bool taze, bool pdfIle);
  common::Sonuc<json> tam_yaz(const json& is, std::int64_t an, Temel temel, Yazim* yazim);

  fs::path depo_;
  Veritabani vt_;
  std::mutex kilitlerKilidi_;
  std::map<std::string, std::weak_ptr<std::mutex>, std::less<>> kilitler_;
};

// "kolvex-" followed by lower-case letters and digits in hyphenated words.
bool gecerli_anahtar(std::string_view anahtar);

}  // namespace kolvex::workspace
