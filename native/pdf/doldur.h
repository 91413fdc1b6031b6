// The filler: turns a composed file that still holds skeleton placeholders (iskelet.h) into the
// final PDF. Every object of the composed file is written again with its own number and
// generation; each placeholder gets the real, still encoded data of the source object it names,
// copied straight from the source file. Memory stays that of a few buffers whatever the sizes.
//
//   std::vector<pdf::Kaynak> kaynaklar;  // in the order of the placeholders' source numbers
//   kaynaklar.push_back(std::move(*pdf::Kaynak::dosyadan(kaynakYolu)));
//   auto bilesik = pdf::Kaynak::bellekten(std::move(bilesikBaytlar));
//   std::string pdf;
//   pdf::SinirliYazici cikti(pdf);                  // or DosyayaYazici over an open Dosya
//   auto rapor = pdf::doldur_ayarla(*bilesik, kaynaklar, cikti, {});
//   if (!rapor) ...                                 // pdf::DolumHatasi: one of three kinds
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <variant>

#include "common/sonuc.h"
#include "pdf/hata.h"
#include "pdf/kaynak.h"
#include "pdf/yazici.h"

namespace kolvex::pdf {

// The image recompression pass: where it keeps processed image data, how many worker threads it
// runs (0: as many as the machine suits), and whether it runs at all.
struct GecisAyari {
  std::optional<std::filesystem::path> geciciKlasor;
  unsigned isciSayisi = 0;
  bool acik = false;
};

struct DoldurRaporu {
  std::uint64_t nesne = 0;          // objects written
  std::uint64_t doldurulan = 0;     // placeholders filled
  std::uint64_t kaynaktanBayt = 0;  // source bytes copied into placeholders as they were
  std::uint64_t toplamBayt = 0;     // bytes written
  // What the image pass did; zero and empty when it did not run.
  std::uint64_t kucultulen = 0;
  std::uint64_t kucultKazanc = 0;
  std::uint64_t sikistirilan = 0;
  std::uint64_t sikistirmaKazanc = 0;
  std::map<std::string, std::uint64_t> atlanan;  // skip reason → count
};

// How a fill fails, each worded differently for the user: the output refused bytes (a system error;
// a SinirliYazici past its allowance among them); a reader error of the composed file or a
// source; or the composed file does not fit its sources (a placeholder that does not match,
// stream data that runs short), with the filler's text.
struct CiktiHatasi {
  std::error_code kod;
};
struct Uyusmazlik {
  std::string metin;
};
using DolumHatasi = std::variant<CiktiHatasi, Hata, Uyusmazlik>;

// Fills `bilesik` into `cikti`. `kaynaklar[i]` is the source that placeholders of source number i
// name. The output is complete only on success; after a failure the caller discards it.
common::Sonuc<DoldurRaporu, DolumHatasi> doldur_ayarla(Kaynak& bilesik, std::span<Kaynak> kaynaklar, Yazici& cikti,
                                                       const GecisAyari& gecis);

// Checks one placeholder of `bilesik` (object `nesneNo` with dictionary `sozluk` and data at `yer`,
// marked /KVIskelet [kaynakNo kaynakNesneNo …]) against the source object it names, and returns
// where that object's data lies in its source. Used by the filler and the image pass.
common::Sonuc<AkisYeri, DolumHatasi> kaynak_akisi(Kaynak& bilesik, std::span<Kaynak> kaynaklar, std::uint32_t nesneNo,
                                                  const Sozluk& sozluk, AkisYeri yer, std::int64_t kaynakNo,
                                                  std::int64_t kaynakNesneNo);

}  // namespace kolvex::pdf
